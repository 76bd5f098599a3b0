#!/usr/bin/env python3
"""Measures the optimised build against the game's budgets. Run it on a quiet machine, after ./check.

It prints one line for each figure, and fails when one is over its budget. Without a display it runs
itself on a virtual one, which has no graphics card: there the window draws through SDL's software
renderer, and the OpenGL figures, given for comparison, are those of the driver that Mesa has.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ON_THE_HUB = "set vorl.ktst 13\ntap MainMenuController/BtnPlay\nwait 3\nstats\n"
SIZES = ("480x854", "1080x1920")
# The virtual display must hold the largest window whole.
VIRTUAL_SCREEN = "-screen 0 1200x2000x24"
# The share of a core that the software path may take at the usual size; at the largest it may
# take one core, at no fewer frames a second than this.
SMALL_WINDOW_CPU = 25
LARGE_WINDOW_FPS = 59
# Measured against a bare frame loop, so that a busy machine slows both alike.
PLAYTEST_AGAINST_BARE_LOOP = 1.2
REMOTE_KEYS = 100_000
LONG_LIST = 1_000_000
# A frame's time, at 60 a second.
FRAME_MS = 1000 / 60
# Screens from the fewest pixels to the canvas unit to the most, on which Chinese, Japanese and
# Korean are drawn from their outlines, and the languages whose first frames on a screen are
# measured there.
OUTLINE_SIZES = ("366x854", "480x854", "640x854", "1080x1920", "1215x2160")
FIRST_FRAME_LANGUAGES = ("chinese", "japanese", "korean")
TOUR = ROOT / "tests" / "screens" / "tour"

misses = []
bin_dir = ROOT / "build" / "bin"


def report(name, value, unit, at_most=None, at_least=None):
    missed = (at_most is not None and value > at_most) or (at_least is not None and value < at_least)
    budget = f"at most {at_most}" if at_most is not None else f"at least {at_least}" if at_least is not None else ""
    print(f"{name:60} {value:9.2f} {unit:3} {budget:14} {'MISSED' if missed else ''}", flush=True)
    if missed:
        misses.append(name)


def playtest(script, *flags):
    """The reports of the script's `stats` commands. It begins on the hub, unless the scene is empty."""
    start = "" if "--empty" in flags else ON_THE_HUB
    output = subprocess.check_output([bin_dir / "playtest", *flags, "-"], input=start + script, text=True)
    return [json.loads(line) for line in output.splitlines()][0 if "--empty" in flags else 1:]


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


def largest_stage(_):
    stages = (ROOT / "assets" / "maps" / "stages").glob("*.map")
    number = int(max(stages, key=lambda file: file.stat().st_size).stem)
    report_frames(f"stage {number}", playtest_thrice(f"stage {number}\nsolve\nwait 3\nstats\n"))


def long_climb(_):
    runs = playtest_thrice("arcade\n" + "climb 60\nstats\n" * 30)
    report_frames("30-minute climb", runs)
    # By then the pool has met every wall style.
    report_growth("30-minute climb, from minute 10", runs[9], runs[-1])


def restarts(_):
    restart = "swipe up\nwait 1\ntap BtnPause\ntap PauseController/BtnReplay\nwait 2.2\n"
    early, late = playtest("arcade\n" + restart * 20 + "stats\n" + restart * 80 + "stats\n")
    report_growth("100 restarts, from the 20th", early, late)


def speed(run):
    """Seconds of game time for each second of real time."""
    start = time.monotonic()
    (report_,) = run()
    return report_["frames"] / 60 / (time.monotonic() - start)


def playtest_speed(_):
    game = speed(lambda: playtest("arcade\nclimb 300\nstats\n"))
    bare = speed(lambda: playtest("wait 20000\nstats\n", "--empty"))
    report("playtest against real time, bot included", game, "x")
    report("bare frame loop against real time", bare, "x")
    report("playtest against a bare frame loop", 100 * game / bare, "%", at_least=PLAYTEST_AGAINST_BARE_LOOP)


def launch_seconds(script, remote=None):
    """How long playtest takes over the script, with that remote.json, of the best of three."""
    def launch():
        with tempfile.TemporaryDirectory() as data:
            if remote is not None:
                Path(data, "remote.json").write_text(remote, encoding="ascii")
            start = time.monotonic()
            subprocess.run([bin_dir / "playtest", "--data-dir", data, "-"], input=script, text=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            return time.monotonic() - start
    return min(launch() for _ in range(3))


def large_remote_file(_):
    """A remote.json of many keys, none known, costs the launch little more than none at all."""
    members = "{" + ",".join(f'"Key{i}": {i}' for i in range(REMOTE_KEYS)) + "}"
    extra = launch_seconds("wait 1\n", members) - launch_seconds("wait 1\n")
    report(f"launch with a remote.json of {REMOTE_KEYS:,} keys, beyond one without", extra, "s", at_most=1)


def long_lists(_):
    """A list too long for what it is for, in remote.json or in the save, is refused or cut at launch, at little cost."""
    entries = " ".join(["1:20"] * LONG_LIST)
    to_hub = "tap MainMenuController/BtnPlay\nwait 1\n"
    alone = launch_seconds("set vorl.ktst 13\n" + to_hub)
    levels = " ".join(str(level) for level in range(LONG_LIST))
    remote = f'{{"MaskFeatures3": "{entries}", "LevelsTargets": "{levels}"}}'
    extra = launch_seconds("set vorl.ktst 13\n" + to_hub, remote) - alone
    report(f"launch to the hub with {LONG_LIST:,}-entry lists in remote.json, beyond one without", extra, "s",
           at_most=1)
    story = " ".join(["3"] * LONG_LIST)
    extra = launch_seconds(f"set vorl.ktst 13\nset vorl.kstst {story}\n" + to_hub) - alone
    report(f"launch to the hub with a saved story of {LONG_LIST:,} stages, beyond one without", extra, "s",
           at_most=1)


def tour_stops(script):
    """A tour script up to the first stop that only the tour can open, with a `stats` at each
    stop: each report holds the frames from the stop before, the first of the screen among them."""
    settings, lines, stops = [], [], []
    for line in (TOUR / script).read_text(encoding="utf-8").splitlines():
        if line.startswith("show "):
            break
        if line.startswith("look "):
            stops.append(line[5:])
            line = "stats"
        (settings if line.startswith("set ") and not lines else lines).append(line)
    return "\n".join(settings) + "\n", "\n".join(lines) + "\n", stops


def first_frames(_):
    """Entering a screen draws what it needs before it shows. The game runs in real time in the
    window, as a player sees it, so that what it draws ahead while the splash shows is done."""
    settings, script, stops = tour_stops("hub.txt")
    for size in OUTLINE_SIZES:
        for language in FIRST_FRAME_LANGUAGES:
            # The first report holds the launch and the splash.
            start = f"set vorl.kcln {language}\n{settings}until MainMenuController\nwait 1\nstats\n"
            output = subprocess.check_output([bin_dir / "playtest", "--window", "--size", size, "-"],
                                             input=start + script, text=True)
            reports = [json.loads(line) for line in output.splitlines()][1:]
            worst, stop = max(zip((r["cpu_ms_max"] for r in reports), stops))
            report(f"{language} at {size}: longest frame entering a screen ({stop})", worst, "ms",
                   at_most=round(FRAME_MS, 1))


def cpu_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text(encoding="ascii").split()
    return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


def real_window(_):
    with tempfile.TemporaryDirectory() as data:
        log = Path(data) / "vorl.log"
        start = time.monotonic()
        with subprocess.Popen([bin_dir / "vorl", "--data-dir", data], stderr=subprocess.DEVNULL) as game:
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


# Arrow keys as a player presses them, quick enough that the hero soon dies and the revive prompt
# shows over the climb.
KEYS = "swipe left\nwait 0.35\nswipe right\nwait 0.35\n"
SCENES = ("title", "hub", "climb", "revive prompt", "pause popup", "filled frames")
# A frame's painting may cost at most so many fill-and-copy frames, measured in the same run.
PAINT_AGAINST_FLOOR = 10


def scenes_script(seconds, filled=True):
    """Each scene settles, then is measured from one `stats` to the next. The prompt lasts less
    than a scene may, so it is measured for no more than 4 s. A build from before `filled` was a
    command measures no floor."""
    settle = "wait 2\nstats\n"
    hub = "tap MainMenuController/BtnPlay\nwait 2\n"
    prompt = min(seconds, 4)
    return (f"set vorl.ktst 13\n{settle}wait {seconds}\nstats\n"
            f"{hub}stats\nwait {seconds}\nstats\n"
            f"arcade\nbot 2\nstats\nbot {seconds}\nstats\n"
            f"restart\n{hub}arcade\n{KEYS * 6}until SaveGameController 5\nstats\n"
            f"{KEYS * round(prompt / 0.7)}stats\n"
            f"restart\n{hub}stage 0\ntap BtnPause\nuntil PauseController\n{settle}wait {seconds}\nstats\n"
            + (f"filled 1\nstats\nfilled {seconds}\nstats\n" if filled else ""))


class ThreadWatch:
    """Notes every thread of the process that it sees, polling from a thread of its own on other
    cores than the game's, so that a thread started for a frame is caught while it works."""

    def __init__(self, pid):
        self.pid = pid
        self.first_seen = {}
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def watch(self):
        while not self.done.is_set():
            try:
                tasks = os.listdir(f"/proc/{self.pid}/task")
            except OSError:
                return
            now = time.monotonic()
            for task in tasks:
                self.first_seen.setdefault(task, now)
            time.sleep(0.0005)

    def started_between(self, start, end):
        return sum(start < seen <= end for seen in self.first_seen.values())

    def stop(self):
        self.done.set()
        self.thread.join()


def window_scenes(folder, driver, size, seconds, core=None, filled=True):
    """For each scene: frames a second, share of a core, a frame's painting in milliseconds and the
    threads started; and what drew them."""
    environment = dict(os.environ, SDL_RENDER_DRIVER=driver)
    command = [folder / "playtest", "--window", "--trace", "--size", size, "-"]
    if core is not None:
        command = ["taskset", "-c", str(core), *command]
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, env=environment) as game:
        watch = ThreadWatch(game.pid)
        game.stdin.write(scenes_script(seconds, filled))
        game.stdin.close()
        marks = []
        for line in game.stdout:
            marks.append((time.monotonic(), cpu_seconds(game), json.loads(line)))
        log = game.stderr.read()
        watch.stop()
        if game.wait() != 0:
            sys.exit(f"playtest failed in the window:\n{log}")
    drawer = re.search(r"Drawing with (.*)", log)
    figures = {}
    for scene, (start, cpu_start, _), (end, cpu_end, stats) in zip(SCENES, marks[0::2], marks[1::2]):
        shown = stats["frames"] or stats.get("painted", 0)
        figures[scene] = {"fps": shown / (end - start), "cpu": 100 * (cpu_end - cpu_start) / (end - start),
                          "paint": stats.get("paint_ms"), "threads": watch.started_between(start, end)}
    # A build from before the renderer was logged says nothing of it.
    return figures, drawer.group(1) if drawer else f"SDL's {driver} renderer"


def quiet_core():
    """The core that the pinned runs take, kept from this process's own threads."""
    cores = sorted(os.sched_getaffinity(0))
    core = cores[-1]
    if len(cores) > 1:
        os.sched_setaffinity(0, cores[:-1])
    return core


def report_scenes(label, size, figures, checked):
    large = size == SIZES[-1]
    floor = figures.pop(SCENES[-1], {}).get("paint")
    if floor:
        report(f"  {label}fill and copy, the floor: a frame", floor, "ms")
    for scene, figure in figures.items():
        report(f"  {label}{scene}: frames a second", figure["fps"], "",
               at_least=LARGE_WINDOW_FPS if checked and large else None)
        report(f"  {label}{scene}: share of a core", figure["cpu"], "%",
               at_most=(100 if large else SMALL_WINDOW_CPU) if checked else None)
        if figure["paint"] and floor:
            report(f"  {label}{scene}: a painted frame against the floor", figure["paint"] / floor, "x",
                   at_most=PAINT_AGAINST_FLOOR if checked else None)
        report(f"  {label}{scene}: threads started", figure["threads"], "", at_most=0 if checked else None)


def window_drawing(arguments):
    """The software path holds the budgets, on all cores and pinned to one; OpenGL, which may be a
    driver without a card, is shown beside it."""
    builds = [("", bin_dir)] + ([("before: ", arguments.before / "bin")] if arguments.before else [])
    core = quiet_core()
    for driver, cores in (("software", None), ("software", core), ("opengl", None)):
        for size in SIZES:
            for label, folder in builds:
                figures, drawer = window_scenes(folder, driver, size, arguments.seconds, cores, filled=not label)
                pinned = "" if cores is None else f", pinned to core {cores}"
                print(f"{label}{size}, {drawer}{pinned}:", flush=True)
                report_scenes(label, size, figures, driver == "software" and not label)


MEASURES = {
    "stage": largest_stage,
    "climb": long_climb,
    "restarts": restarts,
    "speed": playtest_speed,
    "remote": large_remote_file,
    "lists": long_lists,
    "window": real_window,
    "first-frames": first_frames,
    "drawing": window_drawing,
}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("measures", nargs="*", metavar="MEASURE",
                        help=f"what to measure, of: {', '.join(MEASURES)} (default: all)")
    parser.add_argument("--build", type=Path, default=ROOT / "build",
                        help="the optimised build to measure (default: build)")
    parser.add_argument("--before", type=Path,
                        help="another build, such as one of main, whose drawing is measured beside this one's")
    parser.add_argument("--seconds", type=float, default=5, help="how long each scene is drawn (default: 5)")
    arguments = parser.parse_args()
    unknown = set(arguments.measures) - set(MEASURES)
    if unknown:
        parser.error(f"no such measure: {', '.join(sorted(unknown))}")
    return arguments


def main():
    arguments = parse_arguments()
    if not os.environ.get("DISPLAY"):
        # A virtual display has no graphics card, and loading an imitation of one takes half a second.
        os.environ.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", VIRTUAL_SCREEN, sys.executable, *sys.argv])
    global bin_dir
    bin_dir = arguments.build / "bin"
    for name in arguments.measures or MEASURES:
        MEASURES[name](arguments)
    return f"{len(misses)} over budget" if misses else None


if __name__ == "__main__":
    sys.exit(main())
