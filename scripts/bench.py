#!/usr/bin/env python3
"""Measures the optimised build against the game's budgets. Run it on a quiet machine, after ./check.

It prints one line for each figure, and fails when one is over its budget.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "bin"
ON_THE_HUB = "set vorl.ktst 13\ntap MainMenuController/BtnPlay\nwait 3\nstats\n"

misses = []


def report(name, value, unit, at_most=None, at_least=None):
    missed = (at_most is not None and value > at_most) or (at_least is not None and value < at_least)
    budget = f"at most {at_most}" if at_most is not None else f"at least {at_least}"
    print(f"{name:52} {value:8.2f} {unit:3} {budget:14} {'MISSED' if missed else ''}", flush=True)
    if missed:
        misses.append(name)


def playtest(script):
    """The reports of the script's `stats` commands. It begins on the hub."""
    output = subprocess.check_output([BIN / "playtest", "-"], input=ON_THE_HUB + script, text=True)
    return [json.loads(line) for line in output.splitlines()][1:]


def playtest_thrice(script):
    """Runs are alike frame for frame, so what is slow in only one of them is the machine's doing."""
    return [{key: min(report[key] for report in reports) for key in reports[0]}
            for reports in zip(*(playtest(script) for _ in range(3)))]


def report_frames(name, runs):
    report(f"{name}: frame, 99th percentile", max(r["cpu_ms_p99"] for r in runs), "ms", at_most=1)
    report(f"{name}: longest frame", max(r["cpu_ms_max"] for r in runs), "ms", at_most=4)
    report(f"{name}: draw calls", max(r["draw_calls_max"] for r in runs), "", at_most=16)


def report_growth(name, early, late):
    report(f"{name}: memory", late["rss_mb"], "MB", at_most=60)
    for key, what in (("rss_mb", "memory"), ("objects", "object")):
        report(f"{name}: {what} growth", 100 * (late[key] / early[key] - 1), "%", at_most=5)


def largest_stage():
    stages = (ROOT / "assets" / "maps" / "stages").glob("*.map")
    number = int(max(stages, key=lambda file: file.stat().st_size).stem)
    report_frames(f"stage {number}", playtest_thrice(f"stage {number}\nsolve\nwait 3\nstats\n"))


def long_climb():
    runs = playtest_thrice("arcade\n" + "climb 60\nstats\n" * 30)
    report_frames("30-minute climb", runs)
    # By then the pool has met every wall style.
    report_growth("30-minute climb, from minute 10", runs[9], runs[-1])


def restarts():
    restart = "swipe up\nwait 1\ntap BtnPause\ntap PauseController/BtnReplay\nwait 2.2\n"
    early, late = playtest("arcade\n" + restart * 20 + "stats\n" + restart * 80 + "stats\n")
    report_growth("100 restarts, from the 20th", early, late)


def playtest_speed():
    start = time.monotonic()
    (run,) = playtest("arcade\nclimb 300\nstats\n")
    speed = run["frames"] / 60 / (time.monotonic() - start)
    report("playtest against real time, bot included", speed, "x", at_least=100)


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text(encoding="ascii").split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def real_window():
    with tempfile.TemporaryDirectory() as data:
        log = Path(data) / "vorl.log"
        start = time.monotonic()
        with subprocess.Popen([BIN / "vorl", "--data-dir", data], stderr=subprocess.DEVNULL) as game:
            while not (log.exists() and "First frame shown" in log.read_text(encoding="utf-8")):
                if game.poll() is not None:
                    sys.exit("the game did not start")
                time.sleep(0.002)
            report("launch to first frame", time.monotonic() - start, "s", at_most=0.3)

            # Without a window manager, unmapping is what minimises.
            subprocess.run(["xdotool", "search", "--name", "^Vorl$", "windowunmap", "sleep", "1"], check=True)
            before = cpu_seconds(game)
            time.sleep(2)
            report("minimised window", 100 * (cpu_seconds(game) - before) / 2, "%", at_most=1)
            game.terminate()


def main():
    if not os.environ.get("DISPLAY"):
        # A virtual display has no graphics card, and loading an imitation of one takes half a second.
        os.environ.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *sys.argv])
    for measure in (largest_stage, long_climb, restarts, playtest_speed, real_window):
        measure()
    return f"{len(misses)} over budget" if misses else None


if __name__ == "__main__":
    sys.exit(main())
