#!/usr/bin/env python3
"""The manual pages against the programs' own help: every command of `glyvern-cli --help` with
the options it lists there, in glyvern-cli(1)'s synopsis and described under it, and nothing
the help does not list; transform's operations as the program names them; the editor's options
as `glyvern --help` gives them. The built pages are also formatted by man, which must not warn.

Usage: man_pages_test.py --cli GLYVERN_CLI [--editor GLYVERN] --source SOURCE_DIR
                         [--built BUILD/docs/man]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None


def run(program, *arguments, env=None):
    return subprocess.run([program, *arguments], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, env=env, timeout=120)


def help_entries(text):
    """The commands of glyvern-cli's help in order, each with the options its synopsis lists
    (not those its summary mentions), and the options of the usage lines at the top."""
    lines = text.splitlines()
    # The summaries' column: where the text after the first synopsis' gap of spaces starts.
    column = next(m.end() for line in lines
                  if (m := re.match(r"^  [a-z][a-z-]* .*?\S {2,}", line)))
    commands, top = {}, set()
    current = None
    for line in lines:
        indent = len(line) - len(line.lstrip(" "))
        if re.match(r"^(usage: |\s+)glyvern-cli -", line):
            top |= set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", line[:column]))
            current = None
            continue
        entry = re.match(r"^  ([a-z][a-z-]*) ", line)
        if entry:
            current = entry.group(1)
            commands[current] = set()
        elif indent == 0 or current is None:
            current = None
            continue
        elif indent >= column:
            continue  # the summary, under the synopsis
        synopsis = re.split(r" {2,}", line.strip())[0]
        commands[current] |= set(re.findall(r"--[a-z][a-z-]*", synopsis))
    return commands, top


def operations(cli):
    """transform's operations, as the program names them when given one it does not know."""
    result = run(cli, "transform", "Fonts.mul", "0", "no-such-operation")
    listed = re.search(r"the operations are (.*?)\.\n", result.stderr)
    assert result.returncode == 2 and listed, result.stderr
    return set(re.split(r", | and ", listed.group(1)))


def scd_sections(path):
    sections, name = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            heading = re.match(r"^# (.+)$", line)
            if heading:
                name = heading.group(1)
                sections[name] = []
            elif name:
                sections[name].append(line)
    return sections


def page_commands(sections):
    """glyvern-cli(1)'s COMMANDS: each command with the options of its synopsis, the options
    described under it, and the other terms described there (transform's operations)."""
    commands, current, in_synopsis = {}, None, False
    for line in sections["COMMANDS"]:
        head = re.match(r"^\*([a-z][a-z-]*)\*", line)
        if head:
            current, in_synopsis = head.group(1), True
            commands[current] = {"synopsis": set(), "described": set(), "terms": []}
        in_synopsis = in_synopsis and line != "" and not line.startswith("\t")
        if in_synopsis:  # the synopsis, its first line and those that go on at the margin
            commands[current]["synopsis"] |= set(re.findall(r"\*(--[a-z][a-z-]*)\*", line))
            continue
        term = re.match(r"^\t\*([^*]+)\*", line)
        if term and current:
            word = term.group(1)
            if word.startswith("--"):
                commands[current]["described"].add(word)
            else:
                commands[current]["terms"].append(word)
    return commands


def page_options(lines):
    """The options a page's OPTIONS section describes: its terms, lines at the left margin."""
    found = set()
    for line in lines:
        if line.startswith("*-"):
            found |= set(re.findall(r"\*(--?[a-z][a-z-]*)\*", line))
    return found


def differences(what, listed, documented, by="the help"):
    """The names one side has and the other lacks, in words, or "" when they agree."""
    missing, extra = sorted(listed - documented), sorted(documented - listed)
    parts = []
    if missing:
        parts.append(f"{what}: named by {by} but not in the manual page: {', '.join(missing)}")
    if extra:
        parts.append(f"{what}: in the manual page but not named by {by}: {', '.join(extra)}")
    return "; ".join(parts)


class CliPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        result = run(ARGS.cli, "--help")
        assert result.returncode == 0, result.stderr
        cls.help = result.stdout
        cls.commands, cls.top = help_entries(cls.help)
        cls.sections = scd_sections(os.path.join(ARGS.source, "docs/man/glyvern-cli.1.scd"))
        cls.page = page_commands(cls.sections)

    def test_the_help_is_read(self):
        # What the comparisons rest on: a parse that found nothing would agree with anything.
        self.assertIn("transform", self.commands)
        self.assertEqual({"--chars", "--output"}, self.commands["transform"])
        self.assertEqual({"--hue", "--saturation", "--brightness", "--output"},
                         self.commands["recolour"])
        self.assertEqual({"--help", "-h", "--version"}, self.top)

    def test_every_command_after_its_name_gives_the_help(self):
        for command in self.commands:
            with self.subTest(command=command):
                result = run(ARGS.cli, command, "--help")
                self.assertEqual(0, result.returncode, result.stderr)
                self.assertEqual(self.help, result.stdout)

    def test_the_page_has_the_commands_of_the_help(self):
        self.assertEqual("", differences("commands", set(self.commands), set(self.page)))

    def test_each_command_has_the_options_of_the_help(self):
        problems = []
        for command in sorted(set(self.commands) & set(self.page)):
            listed, entry = self.commands[command], self.page[command]
            for what, documented in (("synopsis", entry["synopsis"]),
                                     ("described", entry["described"])):
                found = differences(f"{command} ({what})", listed, documented)
                if found:
                    problems.append(found)
        self.assertEqual([], problems)

    def test_the_options_section_has_the_programs_own_options(self):
        self.assertEqual("", differences("options", self.top,
                                         page_options(self.sections["OPTIONS"])))

    def test_transform_describes_the_operations_the_program_knows(self):
        known = operations(ARGS.cli)
        self.assertIn("scale2x", known)
        described = {term.split()[0] for term in self.page["transform"]["terms"]}
        self.assertEqual("", differences("transform's operations", known, described,
                                         by="glyvern-cli"))


class EditorPage(unittest.TestCase):
    def test_the_options_section_has_the_options_of_the_help(self):
        if not ARGS.editor:
            self.skipTest("the editor is not built")
        with tempfile.TemporaryDirectory() as home:
            # Settings of its own and English, so that no language chosen on this machine, or
            # given by its locale, translates the help's headings.
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home,
                       QT_QPA_PLATFORM="offscreen", LANGUAGE="", LC_ALL="C", LANG="C")
            result = run(ARGS.editor, "--help", env=env)
        self.assertEqual(0, result.returncode, result.stderr)
        options, in_options = set(), False
        for line in result.stdout.splitlines():
            if line.endswith(":"):
                in_options = line.startswith("Options")
            elif in_options and line.strip():
                names = re.split(r" {2,}", line.strip())[0]
                options |= set(re.findall(r"(?<![\w-])(--?[a-z?][a-z-]*)", names))
        self.assertIn("--version", options)
        sections = scd_sections(os.path.join(ARGS.source, "docs/man/glyvern.1.scd"))
        self.assertEqual("", differences("options", options, page_options(sections["OPTIONS"])))


class BuiltPages(unittest.TestCase):
    def test_man_formats_each_page_without_a_warning(self):
        if not ARGS.built:
            self.skipTest("the manual pages are not built")
        if not shutil.which("man"):
            self.skipTest("man is not installed")
        version = run(ARGS.cli, "--version").stdout.split()[-1]
        for page in ("glyvern.1", "glyvern-cli.1"):
            with self.subTest(page=page):
                path = os.path.join(ARGS.built, page)
                env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
                result = subprocess.run(
                    ["man", "--warnings", "-E", "UTF-8", "-l", path], stdout=subprocess.PIPE,
                    stderr=subprocess.PIPE, text=True, env=env, timeout=120)
                self.assertEqual(0, result.returncode, result.stderr)
                self.assertEqual("", result.stderr)
                self.assertIn(f"Glyvern {version}", result.stdout)
                self.assertNotIn("@", re.sub(r"\S+@\S+\.\S+", "", result.stdout),
                                 "a placeholder was left in the page")
                with open(path + ".gz", "rb") as f:
                    self.assertEqual(b"\x1f\x8b", f.read(2))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--editor")
    parser.add_argument("--source", required=True)
    parser.add_argument("--built")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
