#!/usr/bin/env python3
"""scripts/make-msi on a small stand-in for the zip's folder: the same files give the same bytes
wherever they are, whatever their times and the machine's time zone; what the files hold, the
time of SOURCE_DATE_EPOCH and the version each show in the installer; the product code follows
the version alone. Exits 77 (a skip) without msitools and wixl."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)
MAKE_MSI = os.path.join(ROOT, "scripts", "make-msi")
TOOLS = ("wixl", "msibuild", "msiinfo", "msiextract")
EPOCH = "1700000000"  # 2023-11-14 22:13:20 UTC
FILES = {
    "glyvern.exe": b"MZ editor",
    "glyvern-cli.exe": b"MZ tool",
    "README.txt": b"Glyvern\r\n",
    "guide/index.html": b"<h1>Guide</h1>\n",
    "guide/images/main window.png": b"\x89PNG",
}


def make_folder(path, files=FILES, mtime=None):
    for name, data in files.items():
        target = os.path.join(path, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
        if mtime is not None:
            os.utime(target, (mtime, mtime))
    return path


class MakeMsi(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="glyvern-msi-test-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def make(self, folder, name, *options, epoch=EPOCH, tz="UTC"):
        output = os.path.join(self.dir, name)
        env = dict(os.environ, SOURCE_DATE_EPOCH=epoch, TZ=tz)
        result = subprocess.run([sys.executable, MAKE_MSI, *options, folder, output], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return result, output

    def built(self, folder, name, *options, **kwargs):
        result, output = self.make(folder, name, *options, **kwargs)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(output, "rb") as f:
            return f.read(), output

    def property(self, msi, name):
        table = subprocess.run(["msiinfo", "export", msi, "Property"], check=True,
                               stdout=subprocess.PIPE, text=True).stdout
        for line in table.splitlines():
            fields = line.rstrip("\r").split("\t")
            if fields[0] == name:
                return fields[1]
        self.fail(f"{msi} has no property {name}")

    def summary(self, msi, field):
        text = subprocess.run(["msiinfo", "suminfo", msi], check=True, stdout=subprocess.PIPE,
                              text=True, env=dict(os.environ, TZ="UTC")).stdout
        return re.search(rf"^{field}: (.*)$", text, re.M).group(1)

    def test_same_files_give_same_bytes(self):
        first, msi = self.built(make_folder(os.path.join(self.dir, "a")), "a.msi")
        # Elsewhere, with other times, under another time zone.
        other = make_folder(os.path.join(self.dir, "deeper", "b"), mtime=1234567890)
        second, _ = self.built(other, "b.msi", tz="America/New_York")
        self.assertEqual(first, second)
        extracted = os.path.join(self.dir, "extracted")
        subprocess.run(["msiextract", "-C", extracted, msi], check=True, stdout=subprocess.DEVNULL)
        program_folder = os.path.join(extracted, "Programs", "Glyvern")
        found = {}
        for top, _, names in os.walk(program_folder):
            for name in names:
                path = os.path.join(top, name)
                with open(path, "rb") as f:
                    found[os.path.relpath(path, program_folder)] = f.read()
        self.assertEqual(found, FILES)

    def test_content_time_and_version_show(self):
        base, msi = self.built(make_folder(os.path.join(self.dir, "a")), "a.msi")
        self.assertEqual(self.summary(msi, "Created"), "Tue Nov 14 22:13:20 2023")
        changed = dict(FILES, **{"guide/index.html": b"<h1>Guide, corrected</h1>\n"})
        edited, edited_msi = self.built(make_folder(os.path.join(self.dir, "b"), changed), "b.msi")
        self.assertNotEqual(base, edited)
        # Another package of the same product: a package code of its own.
        self.assertNotEqual(self.summary(msi, r"Revision number \(UUID\)"),
                            self.summary(edited_msi, r"Revision number \(UUID\)"))
        self.assertEqual(self.property(msi, "ProductCode"),
                         self.property(edited_msi, "ProductCode"))
        later, later_msi = self.built(os.path.join(self.dir, "a"), "c.msi", epoch="1700000100")
        self.assertNotEqual(base, later)
        self.assertEqual(self.summary(later_msi, "Created"), "Tue Nov 14 22:15:00 2023")

    def test_product_code_follows_the_version(self):
        folder = make_folder(os.path.join(self.dir, "a"))
        codes = {}
        for version, expected in [("0.2", "0.2.0"), ("0.2.0", "0.2.0"), ("0.3", "0.3.0"),
                                  ("1.2.3", "1.2.3")]:
            with self.subTest(version):
                _, msi = self.built(folder, f"{version}.msi", "--version", version)
                self.assertEqual(self.property(msi, "ProductVersion"), expected)
                codes.setdefault(expected, set()).add(self.property(msi, "ProductCode"))
        self.assertEqual([len(c) for c in codes.values()], [1, 1, 1])
        self.assertEqual(len(set.union(*codes.values())), 3)

    def test_refusals(self):
        folder = make_folder(os.path.join(self.dir, "a"))
        for version, says in [("0.2.x", "not a version"), ("1.2.3.4", "not a version"),
                              ("256.0", "beyond what Windows Installer compares")]:
            with self.subTest(version):
                result, output = self.make(folder, "bad.msi", "--version", version)
                self.assertEqual(result.returncode, 1)
                self.assertIn(says, result.stderr)
                self.assertFalse(os.path.exists(output))
        os.remove(os.path.join(folder, "glyvern-cli.exe"))
        result, _ = self.make(folder, "incomplete.msi")
        self.assertEqual(result.returncode, 1)
        self.assertIn("has no glyvern-cli.exe", result.stderr)


if __name__ == "__main__":
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        print(f"{' '.join(missing)} not installed (scripts/deps windows)")
        sys.exit(77)
    unittest.main()
