#!/usr/bin/env python3
"""Runs clang-tidy on the sources in the given files and folders, or on all of them.

Sources are checked in batches. A source that has passed is not checked again until it, one of our
headers that it includes, or the configuration changes.
"""

import functools
import hashlib
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from batches import ROOT, SOURCE_DIRS, files_read_by, make_batches, run_each, text_of

CONFIG = ROOT / ".clang-tidy"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vorl" / "lint"
FLAGS = ["-std=c++20", "-w", "-isystem/usr/include/freetype2", *(f"-I{d}" for d in SOURCE_DIRS)]

CLASH = re.compile(r"(redefinition|redeclar|ambiguous|overloaded|conflicts).*clang-diagnostic-error")
# The build passes texts such as the version as macros.
BUILD_MACRO = re.compile(r"\bVORL_[A-Z_]+\b")


@functools.cache
def tool_identity():
    version = subprocess.check_output(["clang-tidy", "--version"], text=True)
    return version + text_of(CONFIG) + text_of(Path(__file__))


def stamp_of(source):
    """The file that exists once the source has passed as it is now."""
    content = "\0".join([tool_identity(), *map(text_of, files_read_by(source))])
    return CACHE / hashlib.sha256(content.encode()).hexdigest()


def run_tidy(batch):
    macros = {macro for source in batch for macro in BUILD_MACRO.findall(text_of(source))}
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.writelines(f'#include "{source}"\n' for source in batch)
        unit.flush()
        command = ["clang-tidy", "--quiet", f"--config-file={CONFIG}", unit.name, "--", *FLAGS,
                   "-fno-caret-diagnostics", *(f'-D{macro}=""' for macro in macros)]
        return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              check=False)


def lint(batch):
    """Answers the findings, one a line."""
    result = run_tidy(batch)
    if result.returncode == 0:
        for source in batch:
            stamp_of(source).touch()
        return []

    errors = [line for line in result.stdout.splitlines() if ": error: " in line]
    clashes = [line for line in errors if CLASH.search(line)]
    if clashes and len(batch) > 1:
        # Two sources use one name for different things: part them.
        print(f"Parting a batch, which takes time: {clashes[0]}", flush=True)
        apart = [source for source in batch if any(str(source) in line for line in clashes)]
        if len(apart) in (0, len(batch)):
            apart = batch[::2]
        return lint(apart) + lint([source for source in batch if source not in apart])
    return errors or [f"clang-tidy failed on {batch[0]} and its batch:\n{result.stdout}"]


def main(arguments):
    places = [Path(argument).resolve() for argument in arguments] or SOURCE_DIRS
    sources = [file for place in places
               for file in (sorted(place.rglob("*.cpp")) if place.is_dir() else [place])]
    stale = [source for source in sources if not stamp_of(source).exists()]
    batches = make_batches(stale)
    print(f"Linting {len(stale)} of {len(sources)} sources in {len(batches)} batches", flush=True)

    CACHE.mkdir(parents=True, exist_ok=True)
    findings = {line for lines in run_each(lint, batches, lambda batch: batch[0].relative_to(ROOT))
                for line in lines}
    return "\n".join(sorted(findings)) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
