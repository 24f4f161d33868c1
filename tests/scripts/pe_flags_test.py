#!/usr/bin/env python3
"""scripts/check-pe-flags on small programs that mingw-w64 builds with one hardening flag or
another left out: each is refused, naming what it lacks, and the fully hardened one passes.
Exits 77 (a skip) without the mingw-w64 compiler."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
CHECK = os.path.join(ROOT, "scripts", "check-pe-flags")
CC = "x86_64-w64-mingw32-gcc-posix"
STRIP = "x86_64-w64-mingw32-strip"

# A local array the stack protector guards and a copy into it that _FORTIFY_SOURCE checks.
SOURCE = r"""
#include <stdio.h>
#include <string.h>
int main(int argc, char **argv) {
    char name[16];
    strcpy(name, argc > 1 ? argv[1] : "glyph");
    puts(name);
    return 0;
}
"""
HARDENED = ["-O2", "-D_FORTIFY_SOURCE=2", "-fstack-protector-strong", "-static",
            "-Wl,--dynamicbase", "-Wl,--high-entropy-va", "-Wl,--nxcompat"]


def without(*flags):
    return [f for f in HARDENED if f not in flags]


class CheckPeFlags(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="glyvern-pe-")
        with open(os.path.join(cls.dir, "program.c"), "w") as f:
            f.write(SOURCE)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def build(self, name, flags, strip=False):
        exe = os.path.join(self.dir, name + ".exe")
        # Libraries after the source that needs them, as the linker reads them in order.
        options = [f for f in flags if not f.startswith("-l")]
        libraries = [f for f in flags if f.startswith("-l")]
        subprocess.run([CC, *options, "-o", exe, os.path.join(self.dir, "program.c"), *libraries],
                       check=True)
        if strip:
            subprocess.run([STRIP, exe], check=True)
        return exe

    def check(self, *args):
        return subprocess.run([sys.executable, CHECK, *args], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)

    def test_hardened_program_passes(self):
        exe = self.build("hardened", HARDENED)
        result = self.check("--symbols", exe)
        self.assertEqual(result.returncode, 0, result.stderr)
        for shown in ("HIGH_ENTROPY_VA", "DYNAMIC_BASE", "NX_COMPAT", "relocations",
                      "stack protector", "_FORTIFY_SOURCE"):
            self.assertIn(shown, result.stdout)
        # Stripped, the header's flags still show.
        result = self.check(self.build("stripped", HARDENED, strip=True))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_missing_protection_is_named(self):
        cases = [
            ("no-dep", HARDENED + ["-Wl,--disable-nxcompat"], [], "lacks NX_COMPAT (DEP)"),
            ("no-aslr", HARDENED + ["-Wl,--disable-dynamicbase"], [], "lacks DYNAMIC_BASE"),
            ("low-aslr", HARDENED + ["-Wl,--disable-high-entropy-va"], [],
             "lacks HIGH_ENTROPY_VA"),
            # libssp linked in for the fortified copy alone, as it is without the link option.
            ("no-ssp", without("-fstack-protector-strong") + ["-lssp"], ["--symbols"],
             "has no code built with the stack protector"),
            ("no-fortify", without("-D_FORTIFY_SOURCE=2"), ["--symbols"],
             "calls none of _FORTIFY_SOURCE's checked functions"),
            # Linked against the DLL, the program would not start on its own.
            ("shared-ssp", without("-static"), [], "needs libssp-0.dll beside it"),
        ]
        for name, flags, options, fault in cases:
            with self.subTest(name):
                exe = self.build(name, flags)
                result = self.check(*options, exe)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"{exe} {fault}", result.stderr)

    def test_unreadable_evidence_is_a_failure(self):
        stripped = self.build("fortify-stripped", HARDENED, strip=True)
        result = self.check("--symbols", stripped)
        self.assertEqual(result.returncode, 1)
        self.assertIn("has no symbol table", result.stderr)
        text = os.path.join(self.dir, "README.txt")
        with open(text, "w") as f:
            f.write("not a program\n")
        result = self.check(text)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{text} is not a 64-bit Windows program", result.stderr)
        # Every file is checked, the good ones reported, the bad one failing the run.
        good = self.build("good", HARDENED)
        result = self.check(good, text)
        self.assertEqual(result.returncode, 1)
        self.assertIn(good, result.stdout)


if __name__ == "__main__":
    if not shutil.which(CC):
        print(f"{CC} is not installed (scripts/deps windows)")
        sys.exit(77)
    unittest.main()
