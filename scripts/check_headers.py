#!/usr/bin/env python3
"""Compiles each of our headers on its own, so that none leans on what its includer read before it.

The builds and lint read sources in batches, and the builds put the common headers before every
source, so there a missing include can go unnoticed. A header that has passed is not compiled again
until it, one of our headers that it includes, or the compiler changes. With paths, checks only
the headers there.
"""

import functools
import hashlib
import os
import subprocess
import sys
from pathlib import Path

from batches import ROOT, SOURCE_DIRS, files_read_by, run_each, text_of

COMPILER = os.environ.get("CXX", "c++")
# Only errors: a warning about a header's own unused parts is for the build to judge, in context.
FLAGS = ["-std=c++20", "-fsyntax-only", "-w", "-isystem/usr/include/freetype2",
         *(f"-I{d}" for d in SOURCE_DIRS)]
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vorl" / "headers"


@functools.cache
def tool_identity():
    version = subprocess.check_output([COMPILER, "--version"], text=True)
    return "\0".join([version, *FLAGS, text_of(Path(__file__))])


def stamp_of(header):
    """The file that exists once the header has passed as it is now."""
    content = "\0".join([tool_identity(), str(header), *map(text_of, files_read_by(header))])
    return CACHE / hashlib.sha256(content.encode()).hexdigest()


def problem(header):
    """What the compiler says about the header alone, or None."""
    result = subprocess.run([COMPILER, *FLAGS, "-x", "c++", "-"], input=f'#include "{header}"\n',
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            check=False)
    if result.returncode:
        return f"{header} does not compile on its own:\n{result.stdout.strip()}"
    stamp_of(header).touch()
    return None


def main(arguments):
    places = [Path(argument).resolve() for argument in arguments] or SOURCE_DIRS
    headers = [file for place in places
               for file in (sorted(place.rglob("*.h")) if place.is_dir() else [place])]
    # The headers that read the most go first, so that none of them is left to finish alone.
    stale = sorted((header for header in headers if not stamp_of(header).exists()),
                   key=lambda header: len(files_read_by(header)), reverse=True)
    print(f"Compiling {len(stale)} of {len(headers)} headers on their own", flush=True)

    CACHE.mkdir(parents=True, exist_ok=True)
    problems = [found for found in run_each(problem, stale, lambda header: header.relative_to(ROOT))
                if found]
    return "\n".join(problems) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
