#!/usr/bin/env python3
"""glyvern.exe in real windows under Wine: the Windows program with Qt's windows platform, its
windows drawn by Wine on an X display of their own (Xvfb with openbox), driven with xdotool and
read off screenshots as the Linux program's are (window_test.py).

Usage: wine_window_test.py GLYVERN_EXE GLYVERN_CLI SHOT_DIR [unittest arguments, e.g. a test name]
GLYVERN_CLI is the native tool, which checks the fixture font as the Linux tests do.
Each test runs in a Wine prefix of its own, copied from GLYVERN_WINE_PREFIX (a prefix made by
wineboot; scripts/test --windows makes one) or made by wineboot when that is not set. Exits 77
(skipped) when Xvfb, xdotool or wine is missing.
"""
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_test  # noqa: E402
import xdrive  # noqa: E402
from window_test import BLUE  # noqa: E402

EXE = CLI = SHOT_DIR = None


class WineWindowTest(window_test.WindowTest):
    """A window test whose program is glyvern.exe under Wine, in a prefix of its own that lives
    as long as the display."""

    def setUp(self):
        window_test.SHOT_DIR, window_test.CLI = SHOT_DIR, CLI
        super().setUp()
        env = self.display.env
        env.update(WINEPREFIX=os.path.join(self.display.scratch, "wine"), WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=", QT_QPA_PLATFORM="windows")
        # A folder for stand-ins of the system's programs, on PATH from the start: Wine's
        # server keeps the PATH it started with, and starts Linux programs with it.
        self.stand_ins = os.path.join(self.folder, "bin")
        os.makedirs(self.stand_ins)
        env["PATH"] = self.stand_ins + os.pathsep + env["PATH"]
        template = os.environ.get("GLYVERN_WINE_PREFIX")
        if template:
            shutil.copytree(template, env["WINEPREFIX"], symlinks=True)
        else:
            subprocess.run(["wineboot", "--init"], env=env, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Runs before the display closes: Wine's server and its desktop process end with it,
        # once the last screenshot is kept.
        self.addCleanup(subprocess.run, ["wineserver", "-k"], env=env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.keep_screenshot)
        self.exe = EXE

    def keep_screenshot(self):
        if not getattr(self, "shot_kept", False):
            self.shot_kept = True
            super().keep_screenshot()

    def windows_path(self, path):
        """A Linux path as the Windows program names it (Z:\\...)."""
        return subprocess.run(["winepath", "-w", path], env=self.display.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def start_editor(self, *files):
        proc = self.display.start(["wine", self.exe, *map(self.windows_path, files)],
                                  cwd=self.folder)
        self.programs.append(proc)
        self.main = self.display.wait_window(window_test.window_title(files))
        self.display.activate(self.main)
        self.proc = proc
        return self.main


class WineStartTest(WineWindowTest):
    def test_a_font_named_on_the_command_line_shows_in_the_grid(self):
        self.start_editor(self.font)
        _, _, width, height = self.glyph_box(BLUE)
        self.assertEqual((width, height), (10, 10))


class WineLoadTest(WineWindowTest):
    def test_a_path_typed_into_the_load_dialog_shows_the_font_and_a_portable_copy_keeps_it(self):
        # A portable copy: the program in a folder of its own with an empty glyvern.ini.
        portable = os.path.join(self.folder, "portable")
        os.makedirs(portable)
        self.exe = shutil.copy(EXE, portable)
        settings = os.path.join(portable, "glyvern.ini")
        open(settings, "w").close()

        self.start_editor()
        self.display.key("ctrl+o")
        dialog = self.display.wait_window("Open")
        self.display.activate(dialog)
        # Alt+N: the dialog's "File name:" box, wherever the focus started.
        self.display.key("alt+n")
        self.display.type(self.windows_path(self.font))
        self.display.key("Return")
        self.display.wait_gone("Open")

        _, _, width, height = self.glyph_box(BLUE)
        self.assertEqual((width, height), (10, 10))

        def remembered():
            with open(settings, encoding="utf-8") as text:
                return "Fonts.mul" in text.read()

        xdrive.wait_for(remembered, "the font listed as the recent file in %s" % settings)


class WineHelpTest(WineWindowTest):
    def test_f1_opens_the_guide_beside_the_program_in_the_systems_browser(self):
        # Wine hands an HTML document to winebrowser, which starts the Linux xdg-open: here a
        # stand-in that writes down the address.
        opened = os.path.join(self.folder, "opened.txt")
        browser = os.path.join(self.stand_ins, "xdg-open")
        with open(browser, "w", encoding="utf-8") as script:
            script.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> '%s'\n" % opened)
        os.chmod(browser, 0o755)
        # Windows knows HTML documents as htmlfile, opened by the browser; a Wine prefix made
        # without Wine's own browser engine (mshtml is turned off here) lacks the extension's
        # half of that.
        subprocess.run(["wine", "reg", "add", r"HKCR\.html", "/ve", "/d", "htmlfile", "/f"],
                       env=self.display.env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        # The build tree's guide, as ../../docs/guide from the program.
        index = os.path.realpath(os.path.join(os.path.dirname(EXE), "..", "..", "docs", "guide",
                                              "index.html"))
        self.assertTrue(os.path.isfile(index), "the build made no %s" % index)

        self.start_editor(self.font)
        self.display.key("F1")

        def address():
            if os.path.exists(opened):
                with open(opened, encoding="utf-8") as text:
                    return text.read().strip() or None
            return None

        xdrive.wait_for(address, "the guide's address given to the browser")
        self.assertEqual(address(), "file://" + index)


def main():
    global EXE, CLI, SHOT_DIR
    if len(sys.argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    EXE, CLI, SHOT_DIR = sys.argv[1:4]
    return window_test.run_tests(sys.argv[4:], xdrive.ESSENTIAL_TOOLS + ("wine",),
                                 "scripts/deps windows")


if __name__ == "__main__":
    sys.exit(main())
