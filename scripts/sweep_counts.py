#!/usr/bin/env python3
"""sweep_counts.py UNDAMAGED LOADED SAID [ALERTS]: compares every key of the undamaged save with the file
that a launch made of the damaged one, before the game wrote to it, and holds what the damage box
said was kept and lost against that. Prints the keys kept and lost, and on a second line what does
not agree, or nothing.

A key is lost when the file lacks it, or holds another value that the box does not name as mended.
"""
import re
import sys


def rows(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as lines:
        return dict(line.rstrip("\n").split("\t", 1) for line in lines if "\t" in line)


undamaged, loaded = rows(sys.argv[1]), rows(sys.argv[2])
said = sys.argv[3]
# The alerts before the box name every key that it names only some of.
alerts = sys.argv[4] if len(sys.argv) > 4 else ""
missing = [key for key in undamaged if key not in loaded]
changed = [key for key in undamaged if key in loaded and loaded[key] != undamaged[key]]
# Keys hold dots, but a sentence ends in a dot and a blank.
mended = re.search(r"(?:^|: |\. )((?:(?!: |\. ).)*?) held what the game cannot use", said)
named = set(re.split(r", | and ", mended.group(1))) if mended else set()
for listed in re.findall(r"^(?:vorl: )?Keys that held what the game cannot use: (.*)$", alerts, re.M):
    named.update(listed.split(" "))
unnamed = [key for key in changed if key not in named]
lost = len(missing) + len(unnamed)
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
    # What the box cannot tell apart is a value that unfinished damage changed.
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
    problems.append(f"the box counts nothing lost, but {lost} keys were: {' '.join((missing + unnamed)[:5])}")
print(kept, lost)
print("; ".join(problems))
