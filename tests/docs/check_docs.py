#!/usr/bin/env python3
"""Checks the documentation: README.md and docs/**/*.md.

  check_docs.py links ROOT
      Every relative link and picture resolves to a file of the tree, and every #anchor to a
      heading of its page (as GitHub makes anchors of headings). Fails with FILE:LINE and the
      link for each that does not.
  check_docs.py screenshots ROOT BUILD
      Runs scripts/screenshots on the editor built in BUILD, into a folder of its own, and fails
      naming each picture under docs/guide/images/ that a page links and the script did not
      make (or each it says it could not make). Exits 77, a skip, without Xvfb, openbox or
      xdotool.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from urllib.parse import unquote

SKIP_STATUS = 77
IMAGES = os.path.join("docs", "guide", "images")


def documents(root):
    """README.md and every Markdown file under docs/, as paths relative to root."""
    found = ["README.md"] if os.path.isfile(os.path.join(root, "README.md")) else []
    for folder, subfolders, files in os.walk(os.path.join(root, "docs")):
        subfolders.sort()
        found += sorted(os.path.relpath(os.path.join(folder, f), root)
                        for f in files if f.endswith(".md"))
    return found


# --- reading Markdown -------------------------------------------------------------------------

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
LIST_ITEM = re.compile(r"^ {0,3}([-*+]|\d{1,9}[.)])( |$)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
# [text](target "title") and ![alt](target), the text holding at most one level of brackets
# (a picture inside a link); the target bare, with balanced parentheses, or in <angle brackets>.
INLINE = re.compile(
    r"(!?)\[((?:[^\[\]\\]|\\.|\[(?:[^\[\]\\]|\\.)*\])*)\]"
    r"\(\s*(<[^>\n]*>|(?:[^\s()\\]|\\.|\((?:[^\s()\\]|\\.)*\))*)"
    r"(?:\s+(?:\"[^\"]*\"|'[^']*'|\([^)]*\)))?\s*\)")
REFERENCE_USE = re.compile(r"(!?)\[((?:[^\[\]\\]|\\.)+)\]\[((?:[^\[\]\\]|\\.)*)\]")
DEFINITION = re.compile(r"^ {0,3}\[((?:[^\[\]\\]|\\.)+)\]:\s*(<[^>]*>|\S+)")
HTML_LINK = re.compile(r"<(?:a|img)\b[^>]*?\b(href|src)\s*=\s*[\"']([^\"']*)[\"']", re.I)
HTML_ANCHOR = re.compile(r"<[a-z][^>]*?\b(?:id|name)\s*=\s*[\"']([^\"']+)[\"']", re.I)
ATX_HEADING = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
SETEXT_UNDERLINE = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")


def prose_lines(text, code_spans=False):
    """(line number, line) of every line that is not code: fenced blocks and indented blocks
    outside lists are left out, and code spans within the lines blanked unless code_spans."""
    fence = None
    in_list = False
    previous_blank = True
    for number, line in enumerate(text.split("\n"), 1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence) \
                    and not line.strip()[len(opening.group(1)):].strip():
                fence = None
            previous_blank = False
            continue
        if opening:
            fence = opening.group(1)
            continue
        if not line.strip():
            previous_blank = True
            yield number, ""
            continue
        indented = len(line) - len(line.lstrip(" ")) >= 4 or line.startswith("\t")
        if LIST_ITEM.match(line):
            in_list = True
        elif not indented and previous_blank:
            in_list = False  # a paragraph at the left margin ends the list
        if indented and previous_blank and not in_list:
            # An indented code block: it cannot break a paragraph, and goes on (previous_blank
            # kept) through its indented lines and the blank ones between them.
            continue
        previous_blank = False
        yield number, line if code_spans else CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def headings(text):
    """The heading texts of a Markdown text, in order."""
    found = []
    lines = list(prose_lines(text, code_spans=True))
    for i, (number, line) in enumerate(lines):
        atx = ATX_HEADING.match(line)
        if atx:
            found.append(atx.group(2) or "")
            continue
        if i + 1 < len(lines) and lines[i + 1][0] == number + 1 and line.strip() \
                and SETEXT_UNDERLINE.match(lines[i + 1][1]) and not LIST_ITEM.match(line):
            found.append(line.strip())
    return found


def heading_text(markdown):
    """What a heading shows: links and pictures as their text, code and emphasis unmarked."""
    text = re.sub(r"!?\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\([^)]*\)", r"\1", markdown)
    text = re.sub(r"!?\[([^\[\]]*)\]\[[^\]]*\]", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    text = text.replace("`", "")
    text = re.sub(r"(\*+|\b_+|_+\b)", "", text)
    return text.strip()


def slug(markdown):
    """GitHub's anchor for a heading: its text in lower case, every character but letters,
    digits, spaces, hyphens and underscores dropped, each space a hyphen."""
    text = heading_text(markdown).lower()
    kept = "".join(c for c in text if c in " -_" or unicodedata.category(c)[0] in "LNM")
    return kept.replace(" ", "-")


def anchors(text):
    """Every anchor a page has: its headings' (a repeated one numbered -1, -2 ... as GitHub
    does) and those of HTML elements with an id or a name."""
    found = set()
    counts = {}
    for heading in headings(text):
        base = slug(heading)
        n = counts.get(base, 0)
        counts[base] = n + 1
        found.add(base if n == 0 else "%s-%d" % (base, n))
    for _, line in prose_lines(text):
        found.update(m.group(1) for m in HTML_ANCHOR.finditer(line))
    return found


def links(text):
    """(line number, target, is a picture) of every link and picture in the prose of a text,
    reference definitions included; an undefined reference comes back as its label in
    brackets."""
    found = []
    lines = list(prose_lines(text))
    defined = {}
    for number, line in lines:
        definition = DEFINITION.match(line)
        if definition:
            defined[normal_label(definition.group(1))] = (number, definition.group(2))

    def scan(number, line):
        for match in INLINE.finditer(line):
            found.append((number, match.group(3), match.group(1) == "!"))
            scan(number, match.group(2))  # a picture inside a link's text
        for match in REFERENCE_USE.finditer(INLINE.sub(lambda m: " " * len(m.group(0)), line)):
            label = normal_label(match.group(3) or match.group(2))
            if label not in defined:
                found.append((number, "[%s]" % (match.group(3) or match.group(2)),
                              match.group(1) == "!"))
        for match in HTML_LINK.finditer(line):
            found.append((number, match.group(2), match.group(1).lower() == "src"))

    for number, line in lines:
        definition = DEFINITION.match(line)
        if definition:
            found.append((number, definition.group(2), False))
        else:
            scan(number, line)
    return [(n, target[1:-1] if target.startswith("<") else target, picture)
            for n, target, picture in sorted(found, key=lambda f: f[0])]


def normal_label(label):
    return " ".join(label.lower().split())


# --- the checks -------------------------------------------------------------------------------

EXTERNAL = re.compile(r"^([a-zA-Z][a-zA-Z0-9+.-]*:|//)")


def resolve(root, page, target):
    """The file a relative target of page (both relative to root) names, and its anchor; or
    (None, None) for a link that leaves the tree (a web address, mail)."""
    if EXTERNAL.match(target):
        return None, None
    path, _, anchor = target.partition("#")
    path = unquote(path)
    if not path:
        return page, anchor
    return os.path.normpath(os.path.join(os.path.dirname(page), path)), anchor


def problems(root):
    """Every broken link of the documents under root, as "FILE:LINE: what: link"."""
    found = []
    anchor_cache = {}

    def anchors_of(page):
        if page not in anchor_cache:
            with open(os.path.join(root, page), encoding="utf-8") as f:
                anchor_cache[page] = anchors(f.read())
        return anchor_cache[page]

    for page in documents(root):
        with open(os.path.join(root, page), encoding="utf-8") as f:
            text = f.read()
        for number, target, picture in links(text):
            where = "%s:%d" % (page, number)
            kind = "picture" if picture else "link"
            if target.startswith("[") and target.endswith("]"):
                found.append("%s: reference to an undefined label: %s" % (where, target))
                continue
            if not target.strip():
                found.append("%s: %s with no target" % (where, kind))
                continue
            if target.startswith("/"):
                found.append("%s: %s not relative to its page: %s" % (where, kind, target))
                continue
            path, anchor = resolve(root, page, target)
            if path is None:
                continue
            if path == ".." or path.startswith(".." + os.sep):
                found.append("%s: %s leaves the repository: %s" % (where, kind, target))
                continue
            full = os.path.join(root, path)
            if not os.path.exists(full):
                found.append("%s: %s to a missing file: %s" % (where, kind, target))
                continue
            if anchor and path.endswith(".md") and os.path.isfile(full) \
                    and anchor not in anchors_of(path):
                found.append("%s: no heading for the anchor #%s in %s: %s"
                             % (where, anchor, path, target))
    return found


def linked_pictures(root):
    """The names of the pictures under docs/guide/images/ that the guide or README links."""
    images = os.path.normpath(IMAGES)
    names = set()
    for page in documents(root):
        if page != "README.md" and not page.startswith(os.path.join("docs", "guide") + os.sep):
            continue
        with open(os.path.join(root, page), encoding="utf-8") as f:
            text = f.read()
        for _, target, _ in links(text):
            path, _ = resolve(root, page, target)
            if path and os.path.dirname(path) == images:
                names.add(os.path.basename(path))
    return sorted(names)


def not_made(linked, made, reported):
    """The pictures to name in a failure: those linked but not made, then those the script
    said it could not make."""
    missing = [name for name in linked if name not in made]
    return missing + [name for name in reported if name not in missing]


def check_links(root):
    found = problems(root)
    for problem in found:
        print(problem)
    if found:
        print("%d broken links in the documentation" % len(found))
        return 1
    print("every link of %d documents resolves" % len(documents(root)))
    return 0


def check_screenshots(root, build):
    missing_tools = [t for t in ("Xvfb", "openbox", "xdotool") if shutil.which(t) is None]
    if missing_tools:
        print("SKIP: making the screenshots needs %s (scripts/deps test installs them)"
              % ", ".join(missing_tools))
        return SKIP_STATUS
    linked = linked_pictures(root)
    with tempfile.TemporaryDirectory(prefix="glyvern-docs-shots-") as out:
        run = subprocess.run([sys.executable, os.path.join(root, "scripts", "screenshots"),
                              "--build", build, "--out", out],
                             capture_output=True, text=True)
        made = sorted(f for f in os.listdir(out) if f.endswith(".png"))
    sys.stdout.write(run.stdout)
    sys.stderr.write(run.stderr)
    reported = re.findall(r"^not made: (\S+)$", run.stdout, re.M)
    names = not_made(linked, made, reported)
    if names:
        print("pictures not made by scripts/screenshots: %s" % ", ".join(names))
        return 1
    if run.returncode != 0:
        print("scripts/screenshots failed with status %d" % run.returncode)
        return 1
    print("scripts/screenshots made all %d pictures the documents link" % len(linked))
    return 0


def main(argv):
    if len(argv) == 2 and argv[0] == "links":
        return check_links(argv[1])
    if len(argv) == 3 and argv[0] == "screenshots":
        return check_screenshots(argv[1], argv[2])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
