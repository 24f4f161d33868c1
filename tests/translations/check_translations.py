#!/usr/bin/env python3
"""The translations are complete and consistent: each .ts holds every text of the code (lupdate
run over copies adds nothing and drops nothing), none unfinished, each translation keeps its
source's placeholders and access key, and no translation is empty.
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
