#!/usr/bin/env python3
"""Checks that the includes of src/ are written from src/ and never point up the tiers, nor, inside
the engine, up its folders' order."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
TIERS = [["engine"], ["framework"], ["data", "services"], ["level"], ["screens", "meta"], ["app"]]
RANK = {folder: rank for rank, folders in enumerate(TIERS) for folder in folders}
# Each folder of the engine builds on those before it only, so that none of them is part of a cycle.
ENGINE = ["core", "storage", "device", "scene", "physics", "resources", "render", "input", "ui",
          "audio", "host"]
ENGINE_RANK = {folder: rank for rank, folder in enumerate(ENGINE)}
INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def engine_fault(own, include):
    """What is wrong with an include from one engine folder of another, if anything."""
    other = include.split("/")[1] if include.count("/") > 1 else ""
    if other not in ENGINE_RANK:
        return f"{include} is in no folder of the engine's order"
    if ENGINE_RANK[other] > ENGINE_RANK[own]:
        return f"engine/{own} may not include {include}, which comes after it"
    return None


def faults(file):
    parts = file.relative_to(SRC).parts
    own = parts[0]
    if own not in RANK:
        yield 1, f"{own} is not a tier"
        return
    if own == "engine" and (len(parts) < 3 or parts[1] not in ENGINE_RANK):
        yield 1, "it lies in no folder of the engine's order"
        return
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        other = include[1].split("/")[0]
        if other not in RANK or ".." in include[1]:
            yield number, f"{include[1]} is not written from src/"
        elif RANK[other] > RANK[own]:
            yield number, f"{own} may not include {include[1]}"
        elif own == other == "engine" and (fault := engine_fault(parts[1], include[1])):
            yield number, fault


def main():
    files = sorted(file for file in SRC.rglob("*") if file.suffix in (".h", ".cpp"))
    found = [f"{file}:{number}: {fault}" for file in files for number, fault in faults(file)]
    return "\n".join(found) or None


if __name__ == "__main__":
    sys.exit(main())
