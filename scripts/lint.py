#!/usr/bin/env python3
"""Runs clang-tidy on the sources in the given files and folders, or on all of them.

Nine tenths of clang-tidy's time go into the library headers, so sources are checked in batches that
read them once. A source that has passed is not checked again until it, one of our headers that it
includes, or the configuration changes.
"""

import functools
import hashlib
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_DIRS = [ROOT / "src", ROOT / "tools", ROOT / "tests"]
CONFIG = ROOT / ".clang-tidy"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vorl" / "lint"
FLAGS = ["-std=c++20", "-w", "-isystem/usr/include/freetype2", *(f"-I{d}" for d in SOURCE_DIRS)]
BATCH_SIZE = 24

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# Namespaces are not indented, so what a source declares for itself starts in the first column.
DECLARATION = re.compile(r"^(?!namespace|TEST)[A-Za-z][^(={\n]*?(?<![:\w])(\w+)"
                         r"(?: final)?(?:\(|\[| =|\{| \{| :|;)", re.MULTILINE)
CLASH = re.compile(r"(redefinition|redeclar|ambiguous|overloaded|conflicts).*clang-diagnostic-error")
# The build passes texts such as the version as macros.
BUILD_MACRO = re.compile(r"\bVORL_[A-Z_]+\b")


@functools.cache
def text_of(file):
    return file.read_text(encoding="utf-8")


@functools.cache
def includes_of(file):
    paths = (folder / name for name in INCLUDE.findall(text_of(file)) for folder in SOURCE_DIRS)
    return [path for path in paths if path.is_file()]


@functools.cache
def tool_identity():
    version = subprocess.check_output(["clang-tidy", "--version"], text=True)
    return version + text_of(CONFIG) + text_of(Path(__file__))


def stamp_of(source):
    """The file that exists once the source has passed as it is now."""
    files = [source]
    for file in files:
        files += [header for header in includes_of(file) if header not in files]
    content = "\0".join([tool_identity(), *map(text_of, files)])
    return CACHE / hashlib.sha256(content.encode()).hexdigest()


def make_batches(sources):
    """Groups neighbours, but no two that declare the same name."""
    batches = []
    for source in sources:
        names = set(DECLARATION.findall(text_of(source)))
        for members, taken in batches:
            if len(members) < BATCH_SIZE and not names & taken:
                members.append(source)
                taken |= names
                break
        else:
            batches.append(([source], names))
    return [members for members, _ in batches]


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
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        findings = {line for lines in pool.map(lint, batches) for line in lines}
    return "\n".join(sorted(findings)) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
