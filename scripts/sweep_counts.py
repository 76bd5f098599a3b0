#!/usr/bin/env python3
"""sweep_counts.py UNDAMAGED BASELINE CASE SAID: holds what the damage box said was kept and lost
against what comparing every key of the undamaged save with the case finds, and prints what does
not agree, or nothing.

A key of the undamaged save is lost when the case lacks it, or holds another value than the
baseline's launch left it with and the box does not name it as mended; the rest were kept.
"""
import re
import sys


def rows(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as lines:
        return dict(line.rstrip("\n").split("\t", 1) for line in lines if "\t" in line)


undamaged, baseline, case = (rows(path) for path in sys.argv[1:4])
said = sys.argv[4]
missing = [key for key in undamaged if key not in case]
changed = [key for key in undamaged if key in case and case[key] != baseline.get(key, undamaged[key])]
mended = re.search(r"(?:: |\. )([^:.]*?) (?:held what the game cannot use)", said)
named = set(re.split(r", | and ", mended.group(1))) if mended else set()
more = re.search(r"and (\d+) more held what", said)
unnamed = [key for key in changed if key not in named]
lost = len(missing) + max(0, len(unnamed) - (int(more.group(1)) if more else 0))
kept = len(undamaged) - lost
same = len(undamaged) - len(missing) - len(changed)

problems = []
if m := re.search(r"(\d+) keys? (?:was|were) kept and (at least )?(\d+) lost", said):
    told_kept, told_lost = int(m.group(1)), int(m.group(3))
    if told_kept != kept:
        problems.append(f"the box says {told_kept} kept, the keys say {kept}")
    if (told_lost > lost) if m.group(2) else (told_lost != lost):
        problems.append(f"the box says {m.group(2) or ''}{told_lost} lost, the keys say {lost}")
elif m := re.search(r"(\d+) keys? (?:was|were) kept, and how many were lost cannot be told", said):
    if not same <= int(m.group(1)) <= len(undamaged) - len(missing):
        problems.append(f"the box says {m.group(1)} kept, the keys say {same} to {kept}")
elif m := re.search(r"with all its (\d+) keys|with its (one) key", said):
    told = 1 if m.group(2) else int(m.group(1))
    if lost or told != len(undamaged):
        problems.append(f"the box says all {told} were kept, the keys say {kept} kept and {lost} lost")
elif "starts afresh" in said:
    if same:
        problems.append(f"the box says the game starts afresh, but {same} keys were kept")
elif lost:
    problems.append(f"the box counts nothing, but {lost} keys were lost")
print("; ".join(problems))
