"""Drives a desktop program as a person would, for the real-window tests.

A private Xvfb display (its number chosen by Xvfb itself through -displayfd, so parallel runs
never collide) with openbox as the window manager; the program started on it with its own
empty home and settings folders; windows found by name; keys and mouse through xdotool;
screenshots taken with ImageMagick's import and read back as RGB pixels.

Nothing here sleeps a fixed time to let the program catch up: every step that needs the program
to have reacted waits for a condition (a window, a pixel, a file) with a generous time-out, as
the machine running the tests may be busy.
"""
import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

# Generous, for a busy machine; a condition that holds returns at once.
DEFAULT_TIMEOUT = float(os.environ.get("GLYVERN_WINDOW_TIMEOUT", "45"))
POLL_INTERVAL = 0.05

# Without an X server or a way to send input there is nothing to drive; the rest (openbox,
# x11-utils, ImageMagick) scripts/deps installs with them, so their absence is a failure.
ESSENTIAL_TOOLS = ("Xvfb", "xdotool")
TOOLS = ESSENTIAL_TOOLS + ("openbox", "xwininfo", "xprop", "import")


def missing_tools(tools=TOOLS):
    """Those of tools that the machine lacks."""
    return [tool for tool in tools if shutil.which(tool) is None]


class WaitTimeout(AssertionError):
    """A condition did not come true in time; a failure of the program under test."""


def wait_for(condition, what, timeout=None):
    """Polls condition until it returns something true and returns that; raises WaitTimeout
    naming what was awaited."""
    timeout = DEFAULT_TIMEOUT if timeout is None else timeout
    end = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise WaitTimeout("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


class Screenshot:
    """An RGB picture of the screen; points are absolute screen coordinates."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def points(self, colour, region=None):
        """Every point of exactly colour (r, g, b) inside region (x, y, w, h; the whole screen
        when None), row by row."""
        x0, y0, w, h = self._clip(region)
        pattern = bytes(colour)
        found = []
        for y in range(y0, y0 + h):
            start = (y * self.width + x0) * 3
            stop = start + w * 3
            i = self.data.find(pattern, start, stop)
            while i >= 0:
                if (i - start) % 3 == 0:
                    found.append((x0 + (i - start) // 3, y))
                    i = self.data.find(pattern, i + 3, stop)
                else:
                    i = self.data.find(pattern, i + 1, stop)
        return found

    def bounds(self, colour, region=None):
        """The smallest rectangle (x, y, w, h) holding every point of colour in region, or
        None when there is none."""
        found = self.points(colour, region)
        if not found:
            return None
        xs = [p[0] for p in found]
        ys = [p[1] for p in found]
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def row(self, y, x0, x1):
        """The colours from (x0, y) up to (x1, y), x1 excluded."""
        return [self.at(x, y) for x in range(x0, x1)]

    def save_png(self, path):
        """Writes the picture as an 8-bit RGB PNG, for a person to look at."""
        stride = self.width * 3
        raw = b"".join(
            b"\0" + self.data[y * stride : (y + 1) * stride] for y in range(self.height)
        )

        def chunk(kind, body):
            return (
                struct.pack(">I", len(body))
                + kind
                + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
            )

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))

    def _clip(self, region):
        if region is None:
            return 0, 0, self.width, self.height
        x, y, w, h = region
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        x, y = max(x, 0), max(y, 0)
        return x, y, max(x1 - x, 0), max(y1 - y, 0)


def parse_ppm(data):
    """(width, height, RGB bytes) of a binary 8-bit PPM."""
    fields = []
    i = 0
    while len(fields) < 4:
        while data[i : i + 1].isspace():
            i += 1
        if data[i : i + 1] == b"#":
            i = data.index(b"\n", i) + 1
            continue
        j = i
        while not data[j : j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM: %r" % fields)
    width, height = int(fields[1]), int(fields[2])
    body = data[i + 1 : i + 1 + width * height * 3]
    if len(body) != width * height * 3:
        raise ValueError("PPM cut short: %d of %d bytes" % (len(body), width * height * 3))
    return width, height, body


class Display:
    """An X display of its own with a window manager, and the programs started on it. Use as a
    context manager, or call close(); either ends every process started here."""

    def __init__(self, size=(1280, 1024), scale=None):
        self.procs = []
        self.scratch = tempfile.mkdtemp(prefix="glyvern-window-")
        try:
            self._start_x(size)
            self.env = self._program_environment(scale)
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- the display ---------------------------------------------------------------------

    def _start_x(self, size):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                 "-screen", "0", "%dx%dx24" % size],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.procs.append(self.xvfb)
            os.close(write_end)
            write_end = -1
            number = b""
            end = time.monotonic() + DEFAULT_TIMEOUT
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(end - time.monotonic(), 0))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    raise WaitTimeout("Xvfb did not report its display number (exit status %r)"
                                      % self.xvfb.poll())
                number += chunk
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)
        self.name = ":" + number.decode().strip()

    def _program_environment(self, scale):
        # An empty home and settings of its own, so nothing remembered from elsewhere (a window
        # place, a recent file) changes what the program shows.
        home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "runtime")
        temp = os.path.join(self.scratch, "tmp")
        for folder in (home, runtime, temp):
            os.makedirs(folder, mode=0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "XDG_", "WAYLAND_"))}
        env.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb", HOME=home, TMPDIR=temp,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_RUNTIME_DIR=runtime)
        # Fontconfig's cache of the system's fonts stays where it is: only the settings are new.
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        return env

    def _start_window_manager(self):
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # openbox names itself on the root window once it manages the screen.
        wait_for(lambda: "window id" in self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                 "openbox to manage the display")

    def close(self):
        """Ends every process started here, newest first, then removes the scratch folder."""
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self.procs = []
        shutil.rmtree(self.scratch, ignore_errors=True)

    # --- programs ------------------------------------------------------------------------

    def start(self, argv, cwd=None, env=None):
        """Starts a program on the display, with env's variables over the display's; its output
        is kept in a file of the scratch folder (see output)."""
        log = open(os.path.join(self.scratch, "program-%d.log" % len(self.procs)), "wb")
        with log:
            proc = subprocess.Popen(argv, env=dict(self.env, **(env or {})), cwd=cwd, stdout=log,
                                    stderr=subprocess.STDOUT)
        proc.log_path = log.name
        self.procs.append(proc)
        return proc

    def stop(self, proc, timeout=None):
        """Asks a program to end (SIGTERM) and waits for it."""
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        wait_for(lambda: proc.poll() is not None, "the program to end", timeout)
        self.procs.remove(proc)

    @staticmethod
    def output(proc):
        with open(proc.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    # --- windows -------------------------------------------------------------------------

    def _run(self, argv):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=DEFAULT_TIMEOUT)
        return result.stdout.strip()

    def xdo(self, *args):
        return self._run(["xdotool", *map(str, args)])

    def windows(self, name):
        """Ids of the windows on screen whose name is exactly name."""
        out = self.xdo("search", "--onlyvisible", "--name", "^%s$" % name)
        return [int(w) for w in out.split()]

    def wait_window(self, name, timeout=None):
        """Waits for a window named name to be on screen and returns its id."""
        return wait_for(lambda: self.windows(name), "a window named %r" % name, timeout)[-1]

    def wait_gone(self, name, timeout=None):
        wait_for(lambda: not self.windows(name), "the window %r to leave the screen" % name,
                 timeout)

    def activate(self, win):
        """Raises win and gives it the keyboard focus, as a click on it would, and waits until
        the window manager says it is the active window."""
        self.xdo("windowactivate", "--sync", win)
        wait_for(lambda: self.xdo("getactivewindow") == str(win), "window %d to be active" % win)

    def geometry(self, win):
        """Absolute x, y, width and height of a window's client area."""
        out = self._run(["xwininfo", "-id", str(win)])
        values = {}
        for line in out.splitlines():
            key, _, value = line.partition(":")
            values[key.strip()] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_extents(self, win):
        """The window manager's frame around win: left, right, top and bottom widths."""
        extents = self._run(["xprop", "-id", str(win), "_NET_FRAME_EXTENTS"])
        _, _, values = extents.partition("=")
        return tuple(int(v) for v in values.split(",")) if values else (0, 0, 0, 0)

    def frame(self, win):
        """Absolute x, y, width and height of a window with the window manager's frame."""
        x, y, width, height = self.geometry(win)
        left, right, top, bottom = self.frame_extents(win)
        return x - left, y - top, width + left + right, height + top + bottom

    def move_window(self, win, x, y):
        """Moves win so that its frame's top-left corner is at (x, y), and waits until it is.
        (openbox places the client area where xdotool asks, so the frame is allowed for.)"""
        left, _, top, _ = self.frame_extents(win)
        self.xdo("windowmove", win, x + left, y + top)
        wait_for(lambda: self.frame(win)[:2] == (x, y), "window %d to move to %d, %d" % (win, x, y))

    def resize(self, win, width, height):
        """Resizes win's client area and waits until it has that size."""
        self.xdo("windowsize", win, width, height)
        wait_for(lambda: self.geometry(win)[2:] == (width, height),
                 "window %d to be %dx%d" % (win, width, height))

    # --- keyboard and mouse --------------------------------------------------------------

    def key(self, *keys):
        """Presses keys one after the other (xdotool names: ctrl+o, Return, F3)."""
        self.xdo("key", "--clearmodifiers", "--delay", "50", *keys)

    def type(self, text):
        self.xdo("type", "--clearmodifiers", "--delay", "10", text)

    def move(self, x, y):
        self.xdo("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, repeat=1):
        self.move(x, y)
        self.xdo("click", "--repeat", repeat, "--delay", "60", button)

    def double_click(self, x, y):
        self.click(x, y, repeat=2)

    def drag(self, points, button=1):
        """Presses button at the first point, moves through the others and releases it at
        the last, as a hand drawing a stroke."""
        self.move(*points[0])
        self.xdo("mousedown", button)
        for point in points[1:]:
            self.move(*point)
        self.xdo("mouseup", button)

    # --- the screen ----------------------------------------------------------------------

    def screenshot(self):
        result = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                                env=self.env, capture_output=True, timeout=DEFAULT_TIMEOUT)
        if result.returncode != 0:
            raise RuntimeError("import failed: %s" % result.stderr.decode(errors="replace"))
        return Screenshot(*parse_ppm(result.stdout))

    def wait_screen(self, condition, what, timeout=None):
        """Takes screenshots until condition(shot) is true; returns that shot. On a time-out
        the last shot is kept as self.last_shot for the failure report."""

        def check():
            self.last_shot = self.screenshot()
            return self.last_shot if condition(self.last_shot) else None

        return wait_for(check, what, timeout)
