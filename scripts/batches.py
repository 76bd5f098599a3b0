#!/usr/bin/env python3
"""Groups sources into batches that can be read as one translation unit.

Most of the time that a compiler or clang-tidy spends on one of our sources goes into the headers, and
a batch reads those once. Two sources that use one name for different things are kept apart. As a
program, this prints the batches of the given sources as CMake lists, one a line.
"""

import functools
import os
import re
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCE_DIRS = [ROOT / "src", ROOT / "tools", ROOT / "tests"]
BATCH_SIZE = 16

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
# Namespaces are not indented, so what a file declares in one starts in the first column.
DECLARATION = re.compile(r"^(?!namespace|TEST|template)[A-Za-z][^(={\n]*?(?<![:\w])(\w+)"
                         r"(?: final)?(?:\(|\[| =|\{| \{| :|;)", re.MULTILINE)
PRIVATE_PART = re.compile(r"^namespace \{$.*?^\}  // namespace$", re.MULTILINE | re.DOTALL)
# Each program has its own main, and two of them cannot share a batch.
MAIN = re.compile(r"^int main\(", re.MULTILINE)


@functools.cache
def text_of(file):
    return file.read_text(encoding="utf-8")


@functools.cache
def includes_of(file):
    paths = (folder / name for name in INCLUDE.findall(text_of(file)) for folder in SOURCE_DIRS)
    return [path for path in paths if path.is_file()]


def files_read_by(source):
    """The source, and then each of our headers that it includes, directly or not."""
    files = [source]
    for file in files:
        files += [header for header in includes_of(file) if header not in files]
    return files


@functools.cache
def names_in(file):
    return frozenset(DECLARATION.findall(text_of(file)))


def make_batches(sources):
    """Each source joins the first batch in which no private name of either is known to the other."""
    batches = []
    for source in sources:
        private = set(DECLARATION.findall("\n".join(PRIVATE_PART.findall(text_of(source)))))
        if MAIN.search(text_of(source)):
            private.add("main")
        known = set().union(*map(names_in, files_read_by(source)))
        for members, all_private, all_known in batches:
            if len(members) < BATCH_SIZE and not (private & all_known or known & all_private):
                members.append(source)
                all_private |= private
                all_known |= known
                break
        else:
            batches.append(([source], private, known))
    return [members for members, _, _ in batches]


def run_each(work, items, name=str):
    """The results of work on each item, in the items' order, from as many threads as there are cores
    or JOBS. As each is done, "[N/M] NAME" tells how far they have come, as ninja says it."""
    with ThreadPoolExecutor(int(os.environ.get("JOBS", 0)) or len(os.sched_getaffinity(0))) as pool:
        futures = {pool.submit(work, item): item for item in items}
        for done, future in enumerate(as_completed(futures), 1):
            print(f"[{done}/{len(items)}] {name(futures[future])}", flush=True)
        return [future.result() for future in futures]


if __name__ == "__main__":
    for batch in make_batches(map(Path, sys.argv[1:])):
        print(";".join(map(str, batch)))
