#!/usr/bin/env python3
"""The editor in real windows: each test starts build/src/app/glyvern on an X display of its
own (Xvfb with openbox, Qt's xcb platform), works it with the keyboard and the mouse as a
person would, and reads the result off screenshots. They catch what the offscreen tests cannot:
faults that only show once a window manager has placed and sized the windows.

Usage: window_test.py GLYVERN GLYVERN_CLI SHOT_DIR [unittest arguments, e.g. a test name]
Each test leaves its last screenshot in SHOT_DIR/<test>.png. Exits 77 (skipped) when Xvfb or
xdotool is missing, 1 when openbox, x11-utils or ImageMagick is.
"""
import json
import re
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

sys.dont_write_bytecode = True  # the driver lives in the source tree; leave no cache there
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xdrive  # noqa: E402

SKIP_STATUS = 77
GLYVERN = CLI = SHOT_DIR = None

# The main window's fixed client area below the menu bar, at scale 1 (MainForm.ui), and the
# centre of the paint button on it, which is 28 pixels square at (6, 368).
CLIENT_AREA_HEIGHT = 509
PAINT_BUTTON_CENTRE = (6 + 14, 368 + 14)

EDITOR_GROWN = (1200, 950)  # a size whose fitted zoom is well above the first one's


def rgb(word):
    """A 5-5-5 word as the screen shows it, each channel widened with its top bits."""
    return tuple(((c << 3) | (c >> 2)) for c in ((word >> 10) & 31, (word >> 5) & 31, word & 31))


BLUE, MAGENTA, RED, GREEN = 0x001F, 0x7C1F, 0x7C00, 0x03E0
WHITE = (255, 255, 255)


def solid(width, height, word):
    return width, height, [word] * (width * height)


def checkerboard(side, first, second):
    return side, side, [first if (x + y) % 2 == 0 else second
                        for y in range(side) for x in range(side)]


# Set 0 of the fixture: a small solid 'A', a 40 x 40 'B' larger than its cell, and a
# checkerboard at code 0x81, which has no label to draw over it and is not selected at first.
CODE_A, CODE_B, CODE_CHECKER = 0x41, 0x42, 0x81
FIXTURE = {
    CODE_A: solid(10, 10, BLUE),
    CODE_B: solid(40, 40, MAGENTA),
    CODE_CHECKER: checkerboard(20, RED, GREEN),
}


def font_file_bytes(glyphs):
    """Ten sets, set 0 holding glyphs ({code: (width, height, words)}), the others empty.
    Layout as ReadFontFile reads it: per set a header byte, then for codes 32 to 255 width,
    height, a third byte and width x height little-endian words, rows from the top."""
    out = bytearray()
    for set_index in range(10):
        out.append(0)
        for code in range(32, 256):
            width, height, words = glyphs.get(code, (0, 0, [])) if set_index == 0 else (0, 0, [])
            out += bytes((width, height, 0))
            out += struct.pack("<%dH" % len(words), *words)
    return bytes(out)


def write_fixture(path):
    with open(path, "wb") as out:
        out.write(font_file_bytes(FIXTURE))
    # The program's own reader must see the glyphs the test means to look for.
    report = json.loads(subprocess.run([CLI, "info", path, "--json"], check=True,
                                       capture_output=True, text=True).stdout)
    sizes = {g["code"]: (g["width"], g["height"]) for g in report["sets"][0]["glyphs"]}
    for code, (width, height, _) in FIXTURE.items():
        assert sizes[code] == (width, height), "fixture glyph %d reads as %r" % (code, sizes[code])
    assert report["missingBytes"] == 0 and report["trailingBytes"] == 0, report


def file_title(name, modified=False):
    """The pattern of a main window's title for the font file name: the file, its code page
    (whichever the system's locale gives), then the program."""
    return "%s%s \\([0-9]+ [^)]*\\) - Glyvern" % (re.escape(name), "\\*" if modified else "")


def editor_title(name="Glyph Editor"):
    """The pattern of the Glyph Editor's title on the fixture: the glyph, the font file, then
    the window's name (in whichever language)."""
    return ".*%s.*%s" % (re.escape("Fonts.mul"), re.escape(name))


def window_title(files):
    """The main window's title once it shows the first of files."""
    return file_title(os.path.basename(files[0])) if files else "Glyvern"


def blobs(shot, colour, region, gap=3):
    """Boxes (x, y, w, h) of the groups of colour's points in region, largest first, leftmost
    among equals; points closer than gap in x (then in y) are one group, so a zoomed glyph's
    pixel grid lines do not split it."""

    def split(values):
        groups, run = [], []
        for v in sorted(set(values)):
            if run and v - run[-1] > gap:
                groups.append((run[0], run[-1]))
                run = []
            run.append(v)
        if run:
            groups.append((run[0], run[-1]))
        return groups

    points = shot.points(rgb(colour), region)
    boxes = []
    for x0, x1 in split(p[0] for p in points):
        column = [p for p in points if x0 <= p[0] <= x1]
        for y0, y1 in split(p[1] for p in column):
            inside = [p for p in column if y0 <= p[1] <= y1]
            xs = [p[0] for p in inside]
            boxes.append((min(xs), y0, max(xs) - min(xs) + 1, y1 - y0 + 1))
    boxes.sort(key=lambda b: (-b[2] * b[3], b[0]))
    return boxes


def runs(colours):
    """Lengths of the runs of equal colours in a sequence."""
    lengths, count = [], 0
    for i, colour in enumerate(colours):
        if i and colour != colours[i - 1]:
            lengths.append(count)
            count = 0
        count += 1
    if count:
        lengths.append(count)
    return lengths


class WindowTest(unittest.TestCase):
    """A display of its own per test, the fixture font in a folder of its own, and the last
    screenshot kept for a person to look at."""

    scale = None
    screen = (1280, 1024)

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="glyvern-window-test-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.font = os.path.join(self.folder, "Fonts.mul")
        write_fixture(self.font)
        self.display = xdrive.Display(size=self.screen, scale=self.scale)
        self.addCleanup(self.display.close)
        self.addCleanup(self.keep_screenshot)
        self.programs = []
        self.addCleanup(self.report_program_output)

    def keep_screenshot(self):
        if SHOT_DIR:
            os.makedirs(SHOT_DIR, exist_ok=True)
            self.display.screenshot().save_png(os.path.join(SHOT_DIR, self.id().split(".", 1)[1]
                                                            + ".png"))

    def report_program_output(self):
        for proc in self.programs:
            text = self.display.output(proc).strip()
            if text:
                sys.stderr.write("--- glyvern's output (%s) ---\n%s\n" % (self.id(), text))

    def start_editor(self, *files, env=None):
        """Starts the editor, with env's variables added, and returns its main window (the
        first file's), active."""
        proc = self.display.start([GLYVERN, *files], cwd=self.folder, env=env)
        self.programs.append(proc)
        # Each further file opens in a window that comes forward as it opens: the last one up
        # first, or it could take the focus from the window activated here.
        if len(files) > 1:
            self.display.wait_window(window_title(files[-1:]))
        self.main = self.display.wait_window(window_title(files))
        self.display.activate(self.main)
        self.proc = proc
        return self.main

    def await_screen(self, problem, what):
        """Takes screenshots until problem(shot) returns None (nothing wrong) and returns that
        shot; fails with the last problem found when it never does."""
        found = {}

        def fine(shot):
            found["problem"] = problem(shot)
            return found["problem"] is None

        try:
            return self.display.wait_screen(fine, what)
        except xdrive.WaitTimeout as timeout:
            failure = "%s; last seen: %s" % (timeout, found.get("problem"))
        self.fail(failure)

    def main_region(self):
        return self.display.geometry(self.main)

    def glyph_box(self, colour):
        """Waits for the grid to show a glyph of colour and returns its box on screen."""
        found = {}

        def problem(shot):
            found["boxes"] = blobs(shot, colour, self.main_region())
            return None if found["boxes"] else "no pixel of %s in the main window" % (rgb(colour),)

        self.await_screen(problem, "the grid to show the glyph of colour %s" % (rgb(colour),))
        return found["boxes"][0]

    def paint_button(self):
        """The centre of the paint button on screen (scale 1): the client area sits at the
        bottom of the window, under the menu bar."""
        x, y, _, height = self.main_region()
        return x + PAINT_BUTTON_CENTRE[0], y + height - CLIENT_AREA_HEIGHT + PAINT_BUTTON_CENTRE[1]

    # --- the Glyph Editor ------------------------------------------------------------------

    def open_glyph_editor(self):
        """Double-clicks glyph 'B' in the grid; returns the Glyph Editor's window."""
        x, y, _, _ = self.glyph_box(MAGENTA)
        self.display.double_click(x + 10, y + 10)
        editor = self.display.wait_window(editor_title())
        self.display.activate(editor)
        return editor

    def canvas_box(self, shot, editor):
        """The glyph on the editor's canvas: the largest, leftmost group of its colour in the
        editor (the 1x view and the set's colour list show it small, right of the canvas)."""
        found = blobs(shot, MAGENTA, self.display.geometry(editor))
        return found[0] if found else None

    def fit_problem(self, shot, editor):
        """What keeps the 40 x 40 glyph from being fitted to the editor's canvas, or None."""
        box = self.canvas_box(shot, editor)
        _, _, width, height = self.display.geometry(editor)
        if box is None:
            return "the canvas shows no glyph"
        side = box[2]
        if box[2] != box[3]:
            return "the glyph shows %dx%d, not square" % box[2:]
        # Fit is the largest zoom at which the glyph shows whole: far beyond 1x, near the
        # canvas's shorter side (the canvas takes what the panels leave of the window, a third
        # of it at least when the window opens narrowed beside the main one), never past it.
        if side < 4 * 40 or side < min(width, height) // 3:
            return "the glyph shows %d px square in a %dx%d editor: not fitted" % (side, width,
                                                                                     height)
        if side > min(width, height):
            return "the glyph shows %d px square, larger than the %dx%d editor" % (side, width,
                                                                                   height)
        return None

    def await_fitted(self, editor, when):
        return self.await_screen(lambda shot: self.fit_problem(shot, editor),
                                 "the glyph fitted to the canvas %s" % when)


class LoadTest(WindowTest):
    def test_a_path_typed_into_the_load_dialog_shows_the_font(self):
        self.start_editor()
        centre_x, centre_y = self.paint_button()
        button = [(x, y) for y in range(centre_y - 10, centre_y + 10)
                  for x in range(centre_x - 10, centre_x + 10)]

        def coloured(shot):
            return any(max(c) - min(c) > 100 for c in (shot.at(x, y) for x, y in button))

        def drawn(shot):
            return any(shot.at(x, y) != (0, 0, 0) for x, y in button)

        # The window drawn (the button no longer unpainted black) with nothing loaded: no
        # glyph, and the paint button disabled, its icon grey.
        before = self.await_screen(lambda s: None if drawn(s) else "the paint button is not drawn",
                                   "the empty window drawn")
        self.assertEqual(blobs(before, BLUE, self.main_region()), [], "a glyph before loading")
        self.assertFalse(coloured(before), "the paint button is in colour before loading")

        self.display.key("ctrl+o")
        dialog = self.display.wait_window("Open")
        self.display.activate(dialog)
        self.display.type(self.font)
        self.display.key("Return")
        self.display.wait_gone("Open")

        _, _, width, height = self.glyph_box(BLUE)
        self.assertEqual((width, height), (10, 10))
        # Loaded: the paint button enabled, its icon in colour, and the file remembered as the
        # most recent one.
        self.await_screen(lambda s: None if coloured(s) else "the paint button is grey",
                          "the paint button enabled")
        settings = os.path.join(self.display.env["XDG_CONFIG_HOME"], "Glyvern", "Glyvern.conf")

        def remembered():
            if not os.path.exists(settings):
                return False
            with open(settings, encoding="utf-8") as text:
                return "recentFiles=" + self.font in text.read()

        xdrive.wait_for(remembered, "%s listed as the recent file in %s" % (self.font, settings))


class GlyphEditorTest(WindowTest):
    screen = (1920, 1200)  # room for the editor beside the main window

    def test_a_double_click_opens_the_glyph_fitted_to_the_canvas(self):
        self.start_editor(self.font)
        editor = self.open_glyph_editor()
        self.await_fitted(editor, "on the first opening")

    def test_a_pencil_stroke_draws_into_the_grid_and_undo_takes_it_back(self):
        self.start_editor(self.font)
        editor = self.open_glyph_editor()
        # The two windows side by side, as a person would put them to see the grid while
        # drawing (where the editor opens is not what this test is about).
        self.display.move_window(self.main, 0, 0)
        self.display.move_window(editor, self.display.frame(self.main)[2] + 8, 0)
        self.display.activate(editor)
        gx, gy, _, _ = self.glyph_box(MAGENTA)
        # Fitted first: a zoom that changed under the pointer would bend the stroke.
        x, y, side, _ = self.canvas_box(self.await_fitted(editor, "before drawing"), editor)
        # A stroke of the primary colour (white) through the middle of the glyph's row 20
        # (not on the pixel grid's line above it), short of the edges.
        row = y + side * 41 // 80
        self.display.drag([(x + side * i // 10, row) for i in range(1, 10)])

        # Row 20 of the glyph in the grid, inside its cell and the focus frame drawn there.
        grid_row = lambda s: s.row(gy + 20, gx + 2, gx + 33)  # noqa: E731
        self.await_screen(
            lambda s: None if grid_row(s).count(WHITE) >= 20
            else "%d white pixels in the glyph's row 20 in the grid" % grid_row(s).count(WHITE),
            "the stroke in the grid")
        canvas_row = lambda s: s.row(row, x, x + side)  # noqa: E731
        self.assertGreaterEqual(canvas_row(self.display.last_shot).count(WHITE), side // 2,
                                "the stroke is not on the canvas")

        self.display.activate(editor)
        self.display.key("ctrl+z")
        self.await_screen(
            lambda s: None if grid_row(s) == [rgb(MAGENTA)] * 31 and WHITE not in canvas_row(s)
            else "the glyph's row 20 in the grid: %d white pixels" % grid_row(s).count(WHITE),
            "Ctrl+Z to take the stroke back")

    def test_fit_follows_a_resize_of_the_editor(self):
        self.start_editor(self.font)
        editor = self.open_glyph_editor()
        self.display.resize(editor, *EDITOR_GROWN)
        self.await_fitted(editor, "after the editor was resized to %dx%d" % EDITOR_GROWN)

    def test_fit_holds_in_a_restored_editor_window(self):
        self.start_editor(self.font)
        editor = self.open_glyph_editor()
        self.display.resize(editor, *EDITOR_GROWN)
        self.display.key("alt+F4")
        self.display.wait_gone(editor_title())

        editor = self.open_glyph_editor()
        self.assertEqual(self.display.geometry(editor)[2:], EDITOR_GROWN)
        self.await_fitted(editor, "on the second opening, in the size it was closed at")

        # The next run restores the window from the settings.
        self.display.activate(self.main)
        self.display.key("alt+F4")
        xdrive.wait_for(lambda: self.proc.poll() is not None, "the editor to quit")
        self.assertGreaterEqual(self.proc.returncode, 0, "the editor ended by a signal")
        self.start_editor(self.font)
        editor = self.open_glyph_editor()
        self.assertEqual(self.display.geometry(editor)[2:], EDITOR_GROWN)
        self.await_fitted(editor, "in the next run, in the remembered size")


class ToolWindowTest(WindowTest):
    def test_f3_opens_the_preview(self):
        self.start_editor(self.font)
        self.display.key("F3")
        self.display.wait_window(r"Fonts\.mul - Preview")  # named after the file it writes

    def test_the_paint_button_opens_color_edit(self):
        self.start_editor(self.font)
        self.glyph_box(BLUE)  # loaded and drawn
        self.display.click(*self.paint_button())
        self.display.wait_window("Color Edit")


def overlap(a, b):
    """The area two x, y, width, height boxes share."""
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(width, 0) * max(height, 0)


class ToolWindowBesideTest(WindowTest):
    """A 1080p screen at 150 %, where the Glyph Editor is wider than the room beside the main
    window: it opens there, narrowed, rather than over the grid."""
    scale = 1.5
    screen = (1920, 1080)

    def test_the_glyph_editor_opens_beside_the_main_window_wholly_on_the_screen(self):
        self.start_editor(self.font)
        editor = self.open_glyph_editor()

        def problem():
            main, tool = self.display.frame(self.main), self.display.frame(editor)
            if overlap(main, tool):
                return "the editor %s covers %d px of the main window %s" % (
                    tool, overlap(main, tool), main)
            if overlap(tool, (0, 0) + self.screen) != tool[2] * tool[3]:
                return "the editor %s runs off the %dx%d screen" % ((tool,) + self.screen)
            return None

        found = {}
        try:
            xdrive.wait_for(lambda: found.update(problem=problem()) or not found["problem"],
                            "the editor placed beside the main window")
        except xdrive.WaitTimeout:
            self.fail(found["problem"])
        self.await_fitted(editor, "in the room beside the main window")


class SeveralFilesTest(WindowTest):
    screen = (1920, 1200)  # room for two main windows side by side

    def test_a_glyph_dragged_between_two_windows_is_copied(self):
        other = os.path.join(self.folder, "Other.mul")
        with open(other, "wb") as out:
            out.write(font_file_bytes({}))
        self.start_editor(self.font, other)
        second = self.display.wait_window(file_title("Other.mul"))
        # Side by side, as a person would put them to drag from one to the other.
        self.display.move_window(self.main, 0, 0)
        self.display.move_window(second, self.display.frame(self.main)[2] + 8, 0)
        self.display.activate(self.main)
        x, y, _, _ = self.glyph_box(MAGENTA)
        sx, sy, sw, sh = self.display.geometry(second)
        self.assertEqual(blobs(self.display.screenshot(), MAGENTA, (sx, sy, sw, sh)), [],
                         "the empty font shows the glyph before the drop")
        # A click selects 'B', and a drag from the selected cell carries its glyph, here to
        # the same cell of the other grid.
        cell = (x + 10, y + 10)
        self.display.click(*cell)
        mx, my, _, _ = self.main_region()
        target = (cell[0] + sx - mx, cell[1] + sy - my)
        steps = [(cell[0] + (target[0] - cell[0]) * i // 12,
                  cell[1] + (target[1] - cell[1]) * i // 12) for i in range(13)]
        self.display.drag(steps)
        self.await_screen(
            lambda s: None if blobs(s, MAGENTA, self.display.geometry(second))
            else "the other window shows no glyph of the dragged colour",
            "the glyph dropped into the other window")
        # The other file is modified now, the first is not.
        self.display.wait_window(file_title("Other.mul", modified=True))
        self.assertTrue(self.display.windows(file_title("Fonts.mul")))


class GlyphsMenuTest(WindowTest):
    def test_scale_set_from_the_menu_doubles_every_glyph(self):
        self.start_editor(self.font)
        _, _, width, height = self.glyph_box(BLUE)
        self.assertEqual((width, height), (10, 10))
        self.display.key("alt+g")
        self.display.key("t")  # Scale se&t...
        dialog = self.display.wait_window("Scale set")
        self.display.activate(dialog)
        self.display.key("Return")  # 2x blocks, the first method
        self.display.wait_gone("Scale set")
        self.await_screen(
            lambda s: None if any(b[2:] == (20, 20) for b in blobs(s, BLUE, self.main_region()))
            else "the blue glyph is not 20 x 20",
            "the set scaled to twice its size")
        self.display.wait_window(file_title("Fonts.mul", modified=True))


def translation(language, context, source):
    """What translations/glyvern_LANGUAGE.ts gives for source in context."""
    import xml.etree.ElementTree as ET
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                        "translations", "glyvern_%s.ts" % language)
    for found in ET.parse(path).getroot().iter("context"):
        if found.findtext("name") == context:
            for message in found.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    raise KeyError((language, context, source))


def access_key(text):
    return text[text.index("&") + 1].lower()


class LanguageTest(WindowTest):
    """The system's language at start, and View > Language changing it in the open windows."""

    def setUp(self):
        super().setUp()
        self.display.env.update(LANGUAGE="de", LC_ALL="de_DE.UTF-8")

    def test_the_editor_starts_in_german_and_view_language_turns_it_english(self):
        self.start_editor(self.font)
        x, y, _, _ = self.glyph_box(MAGENTA)
        self.display.double_click(x + 10, y + 10)
        editor = self.display.wait_window(
            editor_title(translation("de", "TfrmGlyphEditor", "Glyph Editor")))
        self.display.activate(self.main)
        self.display.key("alt+" + access_key(translation("de", "TfrmMain", "&View")))
        self.display.key(access_key(translation("de", "TfrmMain", "&Language")))
        self.display.key("Return")  # English, the first
        self.display.wait_window(editor_title())
        self.assertIn(editor, self.display.windows(editor_title()))


class CodePageTest(WindowTest):
    """A file opened the first time takes the page of the system's locale; View > Code page
    takes another without touching the file."""

    def setUp(self):
        super().setUp()
        # The characters Russian, the words English, so that the menus' access keys are typed.
        self.display.env.update(LC_CTYPE="ru_RU.UTF-8", LANGUAGE="en")

    def test_a_russian_system_reads_the_file_in_1251_and_view_code_page_changes_it(self):
        with open(self.font, "rb") as f:
            before = f.read()
        self.start_editor(self.font)
        self.assertTrue(self.display.windows(r"Fonts\.mul \(1251 [^)]*\) - Glyvern"))
        self.display.key("alt+v")
        self.display.key("c")  # &Code page, its first page highlighted
        for _ in range(4):
            self.display.key("Down")
        self.display.key("Return")  # 1253, Greek
        self.display.wait_window(r"Fonts\.mul \(1253 [^)]*\) - Glyvern")  # not modified
        with open(self.font, "rb") as f:
            self.assertEqual(f.read(), before)


class RecoveryTest(WindowTest):
    def test_work_killed_unsaved_is_offered_back_at_the_next_start(self):
        self.start_editor(self.font)
        x, y, _, _ = self.glyph_box(BLUE)
        self.display.click(x + 5, y + 5)  # 'A'
        self.display.key("Delete")
        self.display.wait_window(file_title("Fonts.mul", modified=True))
        # The recovery point comes at most 30 seconds after the change; then the editor dies
        # without its normal close.
        stores = os.path.join(self.display.env["XDG_DATA_HOME"], "Glyvern", "Glyvern", "recovery")

        def point():
            for folder, _, files in os.walk(stores):
                if "point.bin" in files:
                    return True
            return False

        xdrive.wait_for(point, "a recovery point under %s" % stores, timeout=90)
        self.proc.kill()
        self.proc.wait()
        self.display.wait_gone(file_title("Fonts.mul", modified=True))

        proc = self.display.start([GLYVERN], cwd=self.folder)
        self.programs.append(proc)
        dialog = self.display.wait_window("Recover unsaved work")
        self.display.activate(dialog)
        self.display.key("Return")  # Recover, the default
        self.main = self.display.wait_window(file_title("Fonts.mul", modified=True))
        self.display.activate(self.main)
        self.glyph_box(MAGENTA)  # drawn
        self.assertEqual(blobs(self.display.screenshot(), BLUE, self.main_region()), [],
                         "the deleted glyph is back")
        with open(self.font, "rb") as data:
            self.assertEqual(data.read(), font_file_bytes(FIXTURE), "the font file was written")


class GridCrispness:
    """The checkerboard glyph in the grid at a scale factor: every device pixel of its area is
    one of its two colours, and every run of a colour, across and down, has the one whole
    length the scale gives (a glyph pixel never smeared or drawn 1 here and 2 there)."""

    run_length = None

    def test_a_checkerboard_glyph_keeps_even_pixels(self):
        self.start_editor(self.font)
        self.await_screen(self.crispness_problem, "the checkerboard drawn crisp")

    def crispness_problem(self, shot):
        region = self.main_region()
        points = shot.points(rgb(RED), region) + shot.points(rgb(GREEN), region)
        if not points:
            return "the checkerboard is not on screen"
        x0, y0 = min(p[0] for p in points), min(p[1] for p in points)
        x1, y1 = max(p[0] for p in points) + 1, max(p[1] for p in points) + 1
        colours = (rgb(RED), rgb(GREEN))
        strays = {c for y in range(y0, y1) for c in shot.row(y, x0, x1) if c not in colours}
        if strays:
            return "%dx%d area at (%d, %d) holds other colours, e.g. %s" % (
                x1 - x0, y1 - y0, x0, y0, sorted(strays)[:4])
        lengths = set()
        for y in range(y0, y1):
            lengths.update(runs(shot.row(y, x0, x1)))
        for x in range(x0, x1):
            lengths.update(runs([shot.at(x, y) for y in range(y0, y1)]))
        side = 20 * self.run_length
        if lengths != {self.run_length} or (x1 - x0, y1 - y0) != (side, side):
            return "%dx%d area with runs of %s pixels (want %dx%d, runs of %d)" % (
                x1 - x0, y1 - y0, sorted(lengths), side, side, self.run_length)
        return None


class HelpTest(WindowTest):
    """F1 opens the user guide made with the program in the system's browser: xdg-open, here a
    stand-in on PATH that writes down the address it was given."""

    def guide_page(self, page):
        # The editor runs from its build tree, whose guide is built beside it.
        path = os.path.realpath(os.path.join(os.path.dirname(GLYVERN), "..", "..", "docs",
                                             "guide", page))
        self.assertTrue(os.path.isfile(path), "the build made no %s" % path)
        return "file://" + urllib.parse.quote(path)

    def browser_path(self, stand_in):
        """A PATH of one folder, holding xdg-open when stand_in is its script."""
        folder = os.path.join(self.folder, "bin")
        os.makedirs(folder)
        if stand_in:
            browser = os.path.join(folder, "xdg-open")
            with open(browser, "w", encoding="utf-8") as script:
                script.write(stand_in)
            os.chmod(browser, 0o755)
        return folder

    def test_f1_opens_the_guide_and_in_the_glyph_editor_its_page(self):
        opened = os.path.join(self.folder, "opened.txt")
        stand_in = "#!/bin/sh\nprintf '%%s\\n' \"$*\" >> '%s'\n" % opened
        self.start_editor(self.font, env={"PATH": self.browser_path(stand_in)})

        def addresses(count):
            def enough():
                if not os.path.exists(opened):
                    return None
                with open(opened, encoding="utf-8") as text:
                    lines = text.read().splitlines()
                return lines if len(lines) >= count else None
            xdrive.wait_for(enough, "%d address(es) given to the browser" % count)
            return enough()

        self.display.key("F1")
        self.assertEqual(addresses(1), [self.guide_page("index.html")])
        self.open_glyph_editor()
        self.display.key("F1")
        self.assertEqual(addresses(2)[1], self.guide_page("drawing-glyphs.html"))

    def test_f1_without_a_browser_says_so_in_a_box(self):
        self.start_editor(self.font, env={"PATH": self.browser_path(None)})
        self.display.key("F1")
        box = self.display.wait_window("Glyvern")
        self.display.activate(box)
        self.display.key("Return")
        self.display.wait_gone("Glyvern")


class GridCrispnessAtScale1(GridCrispness, WindowTest):
    scale, run_length = 1, 1


class GridCrispnessAtScale1_5(GridCrispness, WindowTest):
    scale, run_length = 1.5, 1
    screen = (1920, 1200)


class GridCrispnessAtScale2(GridCrispness, WindowTest):
    scale, run_length = 2, 2
    screen = (1920, 1200)


def main():
    global GLYVERN, CLI, SHOT_DIR
    if len(sys.argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    GLYVERN, CLI, SHOT_DIR = sys.argv[1:4]
    return run_tests(sys.argv[4:], xdrive.ESSENTIAL_TOOLS, "scripts/deps test")


def run_tests(unittest_args, essential, installer):
    """Runs this module's tests (or those named in unittest_args) in the calling module: a skip
    status when an essential tool is missing, a failure when another is."""
    for tools, status, prefix in ((essential, SKIP_STATUS, "SKIP: "), (xdrive.TOOLS, 1, "")):
        missing = xdrive.missing_tools(tools)
        if missing:
            print("%sthe real-window tests need %s (%s installs them)"
                  % (prefix, ", ".join(missing), installer))
            return status
    program = unittest.main(argv=[sys.argv[0], *unittest_args], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
