#!/usr/bin/env python3
"""glyvern-cli's bash completion, sourced in bash with bash-completion's own functions: at the
first word every command `glyvern-cli --help` lists, after each command the options the help
lists for it, and the values, sets, operations and file names of a table of command lines.

Usage: completion_test.py --cli GLYVERN_CLI --script data/glyvern-cli.bash-completion
Exits 77 (a skip) where bash-completion is not installed.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ in the source tree from the import below
from man_pages_test import help_entries, operations  # noqa: E402

ARGS = None
FRAMEWORK = "/usr/share/bash-completion/bash_completion"

CODE_PAGES = "874 1250 1251 1252 1253 1254 1255 1256 1257 1258".split()
SETS = [str(n) for n in range(10)]
OPERATIONS = "transform's operations, as the program names them"

# A command line as typed, up to the cursor at its end, and what completion offers there. In the
# folder the cases run in, there are the files a.mul and b.png and the folder glyphs.
CASES = [
    ("glyvern-cli -", ["--help", "--version", "-h"]),
    ("glyvern-cli ex", ["export", "export-set", "export-sheet"]),
    ("glyvern-cli export a.mul ", SETS),
    ("glyvern-cli export a.mul 1", ["1"]),
    ("glyvern-cli export a.mul 0 65 b.png --format ", ["bmp", "png"]),
    ("glyvern-cli export a.mul 0 65 b.png --format=p", ["png"]),
    ("glyvern-cli import a.mul 0 --format png 65 ", ["a.mul", "b.png", "glyphs"]),
    ("glyvern-cli import a.mul 0 65 b.png --output ", ["a.mul", "b.png", "glyphs"]),
    ("glyvern-cli import a.mul 0 65 b.png --output x.mul -", ["--format", "--help"]),
    ("glyvern-cli import a.mul 0 65 b.png --output=x.mul -", ["--format", "--help"]),
    ("glyvern-cli info ", ["a.mul", "b.png", "glyphs"]),
    ("glyvern-cli info a", ["a.mul"]),
    ("glyvern-cli export-set a.mul 3 ", ["glyphs"]),
    ("glyvern-cli palette a.mul ", SETS + ["all"]),
    ("glyvern-cli recolour a.mul ", SETS + ["all"]),
    ("glyvern-cli render-text a.mul ", SETS + ["all"]),
    ("glyvern-cli render a.mul ", SETS),
    ("glyvern-cli copy-set a.mul 2 a.mul ", SETS),
    ("glyvern-cli copy a.mul 0 65-90 a.mul ", SETS),
    ("glyvern-cli transform a.mul ", SETS + ["all"]),
    ("glyvern-cli transform a.mul all ", OPERATIONS),
    ("glyvern-cli transform a.mul 0 flip ", ["h", "v"]),
    ("glyvern-cli transform a.mul 0 same-height ", ["bottom", "top"]),
    ("glyvern-cli transform a.mul 0 shift -1,2 sc", ["scale", "scale2x", "scale3x"]),
    ("glyvern-cli transform a.mul 0 crop --chars 65-90 b", ["bold"]),
    ("glyvern-cli transform a.mul 0 recolour 0x7fff=#ffd700 ", OPERATIONS),
    ("glyvern-cli sample x.mul --codepage ", CODE_PAGES),
    ("glyvern-cli diff a.mul a.mul --codepage=125", CODE_PAGES[1:]),
    ("glyvern-cli render a.mul 0 font --chars ", ["all", "missing"]),
    ("glyvern-cli render a.mul 0 font --width ", ["advance", "ink"]),
    ("glyvern-cli render-text a.mul 0 Hi b.png --align ", ["bottom", "top"]),
    # Each option once: what is given is not offered again.
    ("glyvern-cli diff a.mul a.mul --json -", ["--codepage", "--help"]),
    ("glyvern-cli render a.mul 0 font --outline 1:#000000 --size 12 --o", ["--output"]),
    # A value nothing can be guessed for, and an operand that is no file, get nothing.
    ("glyvern-cli render a.mul 0 font --size ", []),
    ("glyvern-cli export a.mul 0 ", []),
    ("glyvern-cli --version ", []),
]


def bash_words(line):
    """COMP_WORDS and COMP_CWORD as bash gives them for the line: split at blanks, with = and :
    (of COMP_WORDBREAKS) words of their own."""
    words = re.findall(r"[=:]|[^\s=:]+", line)
    if line.endswith((" ", "=", ":")):
        words.append("")
    return words


def quote(word):
    return "'" + word.replace("'", "'\\''") + "'"


def complete_all(lines, folder):
    """What the completion offers for each line, from one bash that sources it once."""
    script = [f"source {quote(FRAMEWORK)}", f"source {quote(ARGS.script)}",
              f"cd {quote(folder)}"]
    for line in lines:
        words = bash_words(line)
        script += [
            f"COMP_LINE={quote(line)}; COMP_POINT=${{#COMP_LINE}}",
            "COMP_WORDS=(" + " ".join(quote(w) for w in words) + ")",
            f"COMP_CWORD={len(words) - 1}; COMPREPLY=()",
            "_glyvern_cli glyvern-cli \"${COMP_WORDS[COMP_CWORD]}\" "
            "\"${COMP_WORDS[COMP_CWORD-1]}\"",
            "printf '%s\\n' \"${COMPREPLY[@]}\"; echo '--end--'",
        ]
    result = subprocess.run(["bash", "--norc", "--noprofile"], input="\n".join(script) + "\n",
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            timeout=300)
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"bash: status {result.returncode}: {result.stderr}")
    answers = result.stdout.split("--end--\n")[:-1]
    assert len(answers) == len(lines), result.stdout
    return [sorted(a for a in answer.splitlines() if a) for answer in answers]


class Completion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        result = subprocess.run([ARGS.cli, "--help"], stdout=subprocess.PIPE, text=True,
                                timeout=120)
        cls.commands, _ = help_entries(result.stdout)
        cls.operations = sorted(operations(ARGS.cli))
        cls.folder = tempfile.TemporaryDirectory()
        for name in ("a.mul", "b.png"):
            open(os.path.join(cls.folder.name, name), "wb").close()
        os.mkdir(os.path.join(cls.folder.name, "glyphs"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_first_word_offers_every_command_of_the_help(self):
        [offered] = complete_all(["glyvern-cli "], self.folder.name)
        self.assertEqual(sorted(self.commands), offered)

    def test_each_command_offers_the_options_of_the_help(self):
        lines = [f"glyvern-cli {command} -" for command in self.commands]
        for command, offered in zip(self.commands, complete_all(lines, self.folder.name)):
            with self.subTest(command=command):
                self.assertEqual(sorted(self.commands[command] | {"--help"}), offered)

    def test_a_table_of_command_lines(self):
        answers = complete_all([line for line, _ in CASES], self.folder.name)
        for (line, expected), offered in zip(CASES, answers):
            with self.subTest(line=line):
                self.assertEqual(self.operations if expected is OPERATIONS else sorted(expected),
                                 offered)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--script", required=True)
    ARGS, rest = parser.parse_known_args()
    if not os.path.isfile(FRAMEWORK):
        print(f"{FRAMEWORK} is missing: install bash-completion (scripts/deps test)")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
