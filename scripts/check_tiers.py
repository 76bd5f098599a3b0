#!/usr/bin/env python3
"""Checks that the includes of src/ are written from src/ and never point up the tiers."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
TIERS = [["engine"], ["framework"], ["data", "services"], ["level"], ["screens", "meta"], ["app"]]
RANK = {folder: rank for rank, folders in enumerate(TIERS) for folder in folders}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def faults(file):
    own = file.relative_to(SRC).parts[0]
    if own not in RANK:
        yield 1, f"{own} is not a tier"
        return
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        other = include[1].split("/")[0]
        if other not in RANK or ".." in include[1]:
            yield number, f"{include[1]} is not written from src/"
        elif RANK[other] > RANK[own]:
            yield number, f"{own} may not include {include[1]}"


def main():
    files = sorted(file for file in SRC.rglob("*") if file.suffix in (".h", ".cpp"))
    found = [f"{file}:{number}: {fault}" for file in files for number, fault in faults(file)]
    return "\n".join(found) or None


if __name__ == "__main__":
    sys.exit(main())
