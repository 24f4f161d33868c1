#!/usr/bin/env python3
"""scripts/render-guide, which turns docs/guide/*.md into the HTML pages the editor's Help opens:
on a small guide of its own, how each kind of link is rewritten and what is copied; on the real
guide, a page for every .md, no link left to a .md, every link to a page and an anchor there
found, the same bytes from two renders, and the build's own render the same.

Usage: guide_render_test.py --script scripts/render-guide --cmark cmark-gfm
                            --source docs/guide [--built BUILD/docs/guide]
"""

import argparse
import html
import os
import re
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def render(source, output, *more):
    return subprocess.run([sys.executable, ARGS.script, "--cmark", ARGS.cmark, *more, source,
                           *([output] if output else [])],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)


def files_under(folder):
    found = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder).replace(os.sep, "/")] = f.read()
    return found


def links(page):
    return [html.unescape(m.group(2)) for m in re.finditer(r'\b(href|src)="([^"]*)"', page)]


def anchors(page):
    return set(re.findall(r'\bid="([^"]*)"', page))


def write(folder, name, text):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class SmallGuide(unittest.TestCase):
    """A guide of three pages, a picture in images/, one outside it and one still missing."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.tmp.name, "docs", "guide")
        self.output = os.path.join(self.tmp.name, "out")
        write(self.source, "index.md",
              "# Fonts & sets\n\n[Drawing](drawing.md), [its tools](drawing.md#the-tools), "
              "[below](#fonts--sets), [notes](https://example.org/notes.md), "
              "[mail](mailto:someone@example.org)\n\n"
              "| a | b |\n| --- | --- |\n| [x](colours.md#the-render-text-command-again) | "
              "https://example.org |\n")
        write(self.source, "drawing.md",
              "# Drawing glyphs\n\n## The tools\n\n## The tools\n\n"
              "![editor](images/editor.png) ![not yet](images/later.png) "
              "![from elsewhere](../../pictures/scale.png)\n\n"
              "`[code](drawing.md)` stays as it is written.\n")
        write(self.source, "colours.md",
              "Some words first.\n\n## The `render-text` command, again!\n\n"
              "[Back](index.md)\n")
        write(self.source, "images/editor.png", "a picture")
        write(self.tmp.name, "pictures/scale.png", "a picture from elsewhere")
        os.makedirs(self.output)
        write(self.output, "old-page.html", "a page renamed since")
        write(self.output, "stale/picture.png", "gone")

    def tearDown(self):
        self.tmp.cleanup()

    def rendered(self):
        result = render(self.source, self.output)
        self.assertEqual(0, result.returncode, result.stderr)
        return files_under(self.output)

    def test_the_files_written_and_nothing_else(self):
        written = self.rendered()
        expected = ["colours.html", "drawing.html", "images/editor.png", "images/scale.png",
                    "index.html"]
        self.assertEqual(expected, sorted(written))
        self.assertEqual(b"a picture from elsewhere", written["images/scale.png"])
        listed = render(self.source, None, "--list")
        self.assertEqual(expected, listed.stdout.split())

    def test_links_are_rewritten(self):
        written = self.rendered()
        cases = [
            ("index.html", "drawing.html"),
            ("index.html", "drawing.html#the-tools"),
            ("index.html", "#fonts--sets"),
            ("index.html", "https://example.org/notes.md"),
            ("index.html", "mailto:someone@example.org"),
            ("index.html", "colours.html#the-render-text-command-again"),
            ("index.html", "https://example.org"),  # an autolink, from the table
            ("drawing.html", "index.html"),  # the link back to the contents
            ("drawing.html", "images/editor.png"),
            ("drawing.html", "images/later.png"),  # kept for when it is there
            ("drawing.html", "images/scale.png"),  # copied in from outside the guide
            ("colours.html", "index.html"),
        ]
        for page, link in cases:
            with self.subTest(page=page, link=link):
                self.assertIn(link, links(written[page].decode()))
        for page in written:
            if page.endswith(".html"):
                with self.subTest(page=page):
                    self.assertFalse([l for l in links(written[page].decode())
                                      if ".md" in l and "example.org" not in l])
        self.assertIn("<code>[code](drawing.md)</code>", written["drawing.html"].decode())

    def test_headings_get_the_anchors_github_gives_them(self):
        written = self.rendered()
        self.assertEqual({"fonts--sets"}, anchors(written["index.html"].decode()))
        self.assertEqual({"drawing-glyphs", "the-tools", "the-tools-1"},
                         anchors(written["drawing.html"].decode()))
        self.assertEqual({"the-render-text-command-again"},
                         anchors(written["colours.html"].decode()))

    def test_each_page_is_titled_by_its_first_heading(self):
        written = self.rendered()
        for page, title in (("index.html", "Fonts &amp; sets"), ("drawing.html", "Drawing glyphs"),
                            ("colours.html", "The render-text command, again!")):
            with self.subTest(page=page):
                text = written[page].decode()
                self.assertIn(f"<title>{title}</title>", text)
                self.assertTrue(text.startswith('<!DOCTYPE html>\n<html lang="en">\n'))
                self.assertIn("<style>", text)

    def test_a_link_to_a_page_outside_the_guide_is_refused(self):
        write(self.source, "windows.md", "# Windows\n\n[Building](../development.md)\n")
        result = render(self.source, self.output)
        self.assertEqual(1, result.returncode)
        self.assertIn("windows.md links to ../development.md, a page outside the guide",
                      result.stderr)

    def test_a_guide_without_its_contents_page_is_refused(self):
        os.remove(os.path.join(self.source, "index.md"))
        result = render(self.source, self.output)
        self.assertEqual(1, result.returncode)
        self.assertIn("no index.md", result.stderr)


class RealGuide(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.renders = []
        for n in (1, 2):
            output = os.path.join(cls.tmp.name, str(n))
            result = render(ARGS.source, output)
            assert result.returncode == 0, result.stderr
            cls.renders.append(files_under(output))
        cls.files = cls.renders[0]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_page_is_rendered(self):
        pages = sorted(n[:-3] for n in os.listdir(ARGS.source) if n.endswith(".md"))
        self.assertIn("index", pages)
        self.assertEqual(pages, sorted(n[:-5] for n in self.files if n.endswith(".html")))

    def test_the_same_bytes_twice(self):
        self.assertEqual(sorted(self.renders[0]), sorted(self.renders[1]))
        for name in self.renders[0]:
            with self.subTest(file=name):
                self.assertEqual(self.renders[0][name], self.renders[1][name])

    def test_the_build_renders_the_same(self):
        if not ARGS.built:
            self.skipTest("the guide is not built")
        built = files_under(ARGS.built)
        self.assertEqual(sorted(self.files), sorted(built))
        for name in self.files:
            with self.subTest(file=name):
                self.assertTrue(self.files[name] == built[name],
                                f"the build's {name} is not what the script writes now (a build "
                                "older than docs/guide, or a render that differs)")

    def test_links_lead_to_pages_anchors_and_pictures_there(self):
        problems = []
        for name, data in sorted(self.files.items()):
            if not name.endswith(".html"):
                continue
            for link in links(data.decode()):
                if re.match(r"^[a-z][a-z0-9+.-]*:", link):
                    continue  # to the web or mail
                target, _, anchor = link.partition("#")
                if target.endswith(".md"):
                    problems.append(f"{name}: a link to {link} is left")
                    continue
                target = target or name
                if target not in self.files:
                    source = os.path.join(ARGS.source, target)
                    # A screenshot not made yet is no fault of the render.
                    if not (target.startswith("images/") and not os.path.exists(source)):
                        problems.append(f"{name}: {link} leads to no file of the guide")
                    continue
                if anchor and anchor not in anchors(self.files[target].decode()):
                    problems.append(f"{name}: {link} leads to no heading of {target}")
        self.assertEqual([], problems)

    def test_every_picture_of_the_guide_is_copied(self):
        folder = os.path.join(ARGS.source, "images")
        pictures = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for picture in pictures:
            with self.subTest(picture=picture):
                with open(os.path.join(folder, picture), "rb") as f:
                    self.assertEqual(f.read(), self.files.get("images/" + picture))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--cmark", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--built")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
