#!/usr/bin/env python3
"""Prints "passed NAME" or "failed NAME" for each test of a CTest run.

The folder holds CTest's report, ctest.xml, and a report for each GoogleTest program that ran to its
end. Such a program counts as its cases.
"""

import sys
from pathlib import Path
from xml.etree import ElementTree


def cases(report):
    """Yields (name, whether it passed) for what was not skipped."""
    for case in ElementTree.parse(report).iter("testcase"):
        if case.get("result") in ("skipped", "suppressed"):
            continue
        suite, name = case.get("classname"), case.get("name")
        passed = case.get("status") == "run" and case.find("failure") is None
        yield name if suite == name else f"{suite}.{name}", passed


def main(folder):
    for name, passed in cases(folder / "ctest.xml"):
        report = folder / f"{name}.xml"
        results = list(cases(report)) if report.exists() else [(name, passed)]
        # A program can still fail after its last case, as it does on a leak.
        if not passed and all(ok for _, ok in results):
            results.append((name, False))
        for case, ok in results:
            print("passed" if ok else "failed", case)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
