#!/usr/bin/env python3
"""Runs the window fit tests on a screen of a given size and scale: a private Xvfb display of
WIDTHxHEIGHT with openbox managing it (see tests/app/window/xdrive.py), Qt's xcb platform and
QT_SCALE_FACTOR=SCALE, then PROGRAM with the rest of the arguments.

Usage: window_fit.py PROGRAM WIDTHxHEIGHT SCALE [SHOT_DIR] [-- PROGRAM ARGUMENTS]
The program keeps a screenshot of each window that does not fit in SHOT_DIR (of every window
it checks when GLYVERN_WINDOW_SHOTS_ALL=1). Exits 77 (skipped) when Xvfb or xdotool is
missing, 1 when openbox, x11-utils or ImageMagick is, else with the program's status.
"""
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # the driver lives in the source tree; leave no cache there
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "app", "window"))
import xdrive  # noqa: E402

SKIP_STATUS = 77


def missing_tools():
    """The status to leave with when the display cannot be had, or None."""
    for tools, status, prefix in ((xdrive.ESSENTIAL_TOOLS, SKIP_STATUS, "SKIP: "),
                                  (xdrive.TOOLS, 1, "")):
        missing = xdrive.missing_tools(tools)
        if missing:
            print("%sthe real-window tests need %s (scripts/deps test installs them)"
                  % (prefix, ", ".join(missing)))
            return status
    return None


def main():
    args = sys.argv[1:]
    rest = []
    if "--" in args:
        rest = args[args.index("--") + 1:]
        args = args[:args.index("--")]
    if len(args) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    program, size, scale = args[:3]
    width, height = (int(n) for n in size.lower().split("x"))
    status = missing_tools()
    if status is not None:
        return status
    with xdrive.Display(size=(width, height), scale=scale) as display:
        env = dict(display.env)
        if len(args) == 4:
            env["GLYVERN_WINDOW_SHOTS"] = os.path.join(args[3], "fit-%s@%s" % (size, scale))
        return subprocess.run([program, *rest], env=env).returncode


if __name__ == "__main__":
    sys.exit(main())
