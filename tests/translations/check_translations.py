#!/usr/bin/env python3
"""The translations are complete and consistent: each .ts holds every text of the code (lupdate
run over copies adds nothing and drops nothing), none unfinished, each translation keeps its
source's placeholders and access key, and no translation is empty. Typography too: no straight
quotation marks where the language has its own, French spaced with no-break spaces, and no count
of things written with %1 where %n would give each language its plural forms.
Usage: check_translations.py SOURCE_ROOT"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = sys.argv[1]
languages = ["en", "de", "es", "fr", "pl", "pt_BR", "ru"]
problems = []


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            found[key] = message
    return found


def placeholders(text):
    # %L1 and %Ln are %1 and %n written in the reader's digits.
    return sorted("%" + p for p in re.findall(r"%L?(\d|n)", text or ""))


def access_keys(text):
    # "&&" is a literal ampersand, not a key.
    return len(re.findall(r"&\S", (text or "").replace("&&", "")))


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [f.text or "" for f in translation.iter("numerusform")]
    return [translation.text or ""]


# Languages whose quotation marks are not the typewriter's ' and ".
OWN_QUOTES = {"de", "es", "fr", "pl", "pt_BR", "ru"}
NO_BREAK = "\u00a0"  # French spacing: this one throughout, not U+202F
# Nouns that, right after a number, count things; %n gives them their plural forms.
COUNTED = re.compile(
    r"%L?(\d)\s+(bytes|bits|glyphs|headers|pixels|pictures|images|colours|colors|sets|files|fonts|"
    r"characters|codes|cells|rows|columns|lines|steps|points|changes)\b")
# A number of pixels or bytes that is a size (10 × 20 pixels, drawn at 12 pixels, glyphs of 20
# pixels, header size: 40 bytes) measures rather than counts: the translations write its unit so
# that it fits any number.
MEASURE = re.compile(r"(?:[×x]\s*|\bat\s+|(?<!%\d)(?<!%L\d)\s+of\s+|\bsize:\s+)$",
                     re.IGNORECASE)
# Counts in library messages whose template is src/platform's to make counted; until it is, their
# translations are worded so that any number reads right.
COUNTED_LATER = {
    "File holds %n bytes of pixel data; its header claims %1 × %2 pixels, which need %3 bytes",
}


def quotation_marks(language, text):
    """The straight quotes of text that are quotation marks: every " and every ' but an apostrophe
    between letters; in French every ', whose apostrophe is ’."""
    found = []
    for i, c in enumerate(text):
        if c == '"':
            found.append(c)
        elif c == "'":
            inside = 0 < i < len(text) - 1 and text[i - 1].isalpha() and text[i + 1].isalpha()
            if language == "fr" or not inside:
                found.append(c)
    return found


def french_spacing(text):
    """What breaks French spacing: : ; ? ! as punctuation after a word (a space or the end after
    them) without a no-break space before, guillemets without one inside, and the narrow no-break space."""
    wrong = []
    for match in re.finditer(r"[:;?!](?=\s|$)", text):
        if not text[:match.start()].replace("&", ""):
            continue  # a mark standing alone, as the « ? » of a Help menu, follows no word
        if text[match.start() - 1] != NO_BREAK:
            wrong.append(text[max(0, match.start() - 8):match.end()])
    for match in re.finditer(r"«(?!%s)|(?<!%s)»" % (NO_BREAK, NO_BREAK), text):
        wrong.append(text[max(0, match.start() - 8):match.end() + 8])
    if "\u202f" in text:
        wrong.append("U+202F")
    return wrong


def counts_without_n(source):
    """The placeholders of source that stand right before a counted noun but are no measure."""
    return [m.group(0) for m in COUNTED.finditer(source) if not MEASURE.search(source[:m.start()])]


def check_typography(language, name, key, message):
    context, source = key[0], key[1]
    where = f"{name}: [{context}] {source!r}"
    for text in forms(message):
        if language in OWN_QUOTES and quotation_marks(language, text):
            kind = "straight quotes or apostrophes (’ in French)" if language == "fr" else (
                "straight quotes")
            problems.append(f"{where}: {kind} in {text!r}")
        if language == "fr":
            for spot in french_spacing(text):
                problems.append(f"{where}: no no-break space at {spot!r} in {text!r}")
    if source in COUNTED_LATER:
        if not counts_without_n(source):
            problems.append(f"{where}: counts with %n now: take it out of COUNTED_LATER")
        return
    for count in counts_without_n(source):
        problems.append(f"{where}: {count!r} counts with a number placeholder, not %n "
                        f"(tr(text, comment, n) or Message::counted): {forms(message)!r}")


def check_file(language, path, updated):
    committed = messages(path)
    fresh = messages(updated)
    for key in sorted(set(fresh) - set(committed), key=str):
        problems.append(f"{language}: not in the .ts, run scripts/update-translations: {key}")
    for key in sorted(set(committed) - set(fresh), key=str):
        problems.append(f"{language}: no longer in the code: {key}")
    for key, message in committed.items():
        translation = message.find("translation")
        kind = translation.get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{language}: {kind}: {key}")
            continue
        source = key[1]
        for text in forms(message):
            if not text.strip() and source.strip():
                problems.append(f"{language}: empty translation: {key}")
                continue
            wanted = placeholders(source)
            got = placeholders(text)
            # A singular form may spell the one out instead of writing %n.
            if message.get("numerus") == "yes" and "%n" not in got:
                got = sorted(got + ["%n"])
            if got != wanted:
                problems.append(f"{language}: placeholders {got} instead of {wanted}: {text!r} for {source!r}")
            if language != "en" and access_keys(text) != access_keys(source):
                problems.append(f"{language}: access keys differ: {text!r} for {source!r}")
        check_typography(language, os.path.basename(path), key, message)


with tempfile.TemporaryDirectory() as scratch:
    for language in languages:
        shutil.copy(os.path.join(root, "translations", f"glyvern_{language}.ts"), scratch)
    subprocess.run([os.path.join(root, "scripts", "update-translations"), scratch], check=True)
    for language in languages:
        name = f"glyvern_{language}.ts"
        check_file(language, os.path.join(root, "translations", name), os.path.join(scratch, name))

for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
