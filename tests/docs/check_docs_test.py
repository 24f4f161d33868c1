#!/usr/bin/env python3
"""The documentation checker on small trees of its own: each case writes a few Markdown files
into a temporary folder and names exactly the problems the checker must report there, so that a
broken link it let through and a good one it refused both fail."""
import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # the checker lives in the source tree; leave no cache there
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_docs  # noqa: E402

PAGE = """# A page

## The `--cell WxH` option

## What's new?

## Usage

## Usage

## Für Übersetzer

## 1. Start: *here*

Set-up by hand
--------------

<a id="kept-here"></a>
"""

# name, the files of the tree, the problems the checker reports there (all of them, in order)
CASES = [
    ("links and anchors that resolve, GitHub's slugs",
     {"README.md": "[page](docs/a.md), [option](docs/a.md#the---cell-wxh-option)\n"
                   "[new](docs/a.md#whats-new) [twice](docs/a.md#usage-1) [de](docs/a.md#für-übersetzer)\n"
                   "[start](docs/a.md#1-start-here) [setext](docs/a.md#set-up-by-hand)\n"
                   "[html](docs/a.md#kept-here) [folder](docs/) ![shot](docs/s.png \"title\")\n"
                   "[spaced](<docs/a b.md>) [escaped](docs/a%20b.md) [self](#top-of-readme)\n\n"
                   "# Top of README\n",
      "docs/a.md": PAGE, "docs/a b.md": "x\n", "docs/s.png": ""},
     []),
    ("a link to a page that is not there",
     {"README.md": "# Title\n\nSee\n[the guide](docs/guide/missing.md) for more.\n"},
     ["README.md:4: link to a missing file: docs/guide/missing.md"]),
    ("a picture that is not there",
     {"README.md": "", "docs/guide/page.md": "Text\n\n![The window](images/main-window.png)\n"},
     ["docs/guide/page.md:3: picture to a missing file: images/main-window.png"]),
    ("anchors without their heading, in another page and in the same one",
     {"README.md": "[a](docs/a.md#usage-2)\n[b](#nowhere)\n[c](docs/a.md#Usage)\n",
      "docs/a.md": PAGE},
     ["README.md:1: no heading for the anchor #usage-2 in docs/a.md: docs/a.md#usage-2",
      "README.md:2: no heading for the anchor #nowhere in README.md: #nowhere",
      "README.md:3: no heading for the anchor #Usage in docs/a.md: docs/a.md#Usage"]),
    ("code is not linked: fences, code spans and indented blocks, but list items are",
     {"README.md": "```\n[a](gone1.md)\n```\n\nText `[b](gone2.md)` text.\n\n"
                   "Paragraph:\n\n    [c](gone3.md)\n\n    [d](gone4.md)\n\n"
                   "- item\n\n    [e](gone5.md)\n\n~~~~ text\n[f](gone6.md)\n~~~~\n"},
     ["README.md:15: link to a missing file: gone5.md"]),
    ("web and mail links are not followed",
     {"README.md": "[w](https://example.org/x.md) [m](mailto:someone@example.org)\n"}, []),
    ("a picture inside a link",
     {"README.md": "[![alt](docs/gone.png)](https://example.org)\n"},
     ["README.md:1: picture to a missing file: docs/gone.png"]),
    ("links out of the tree or not relative",
     {"README.md": "", "docs/x.md": "[up](../../outside.md)\n[abs](/etc/hosts)\n[empty]()\n"},
     ["docs/x.md:1: link leaves the repository: ../../outside.md",
      "docs/x.md:2: link not relative to its page: /etc/hosts",
      "docs/x.md:3: link with no target"]),
    ("references: defined, undefined, and a definition to a missing file",
     {"README.md": "[one][ok] [two][nolabel] [three][bad]\n\n[ok]: docs/a.md\n"
                   "[bad]: docs/none.md\n", "docs/a.md": PAGE},
     ["README.md:1: reference to an undefined label: [nolabel]",
      "README.md:4: link to a missing file: docs/none.md"]),
    ("HTML pictures and links",
     {"README.md": '<img src="docs/logo.png" alt="x">\n<a href="docs/a.md#whats-new">a</a>\n',
      "docs/a.md": PAGE},
     ["README.md:1: picture to a missing file: docs/logo.png"]),
]


class TreeTest(unittest.TestCase):
    def make_tree(self, files):
        root = tempfile.mkdtemp(prefix="glyvern-docs-check-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return root


class LinkCheckerTest(TreeTest):
    def test_each_case_reports_exactly_its_problems(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                self.assertEqual(check_docs.problems(self.make_tree(files)), expected)

    def test_a_failing_check_prints_each_problem_and_fails(self):
        root = self.make_tree({"README.md": "[x](gone.md)\n"})
        self.assertEqual(check_docs.check_links(root), 1)
        self.assertEqual(check_docs.check_links(self.make_tree({"README.md": "text\n"})), 0)


class ScreenshotListTest(TreeTest):
    def test_the_pictures_under_docs_guide_images_linked_from_the_guide_or_readme(self):
        root = self.make_tree({
            "README.md": "![a](docs/guide/images/a.png)\n",
            "docs/guide/index.md": "![b](images/b.png) ![again](./images/a.png)\n"
                                   "![up](../sheet.png) [link](images/c.png)\n",
            "docs/development.md": "![not the guide](guide/images/d.png)\n",
        })
        self.assertEqual(check_docs.linked_pictures(root), ["a.png", "b.png", "c.png"])

    def test_the_failure_names_linked_pictures_not_made_then_those_reported(self):
        self.assertEqual(check_docs.not_made(["a.png", "b.png", "c.png"], ["a.png"],
                                             ["c.png", "d.png"]),
                         ["b.png", "c.png", "d.png"])
        self.assertEqual(check_docs.not_made(["a.png"], ["a.png", "z.png"], []), [])


if __name__ == "__main__":
    unittest.main()
