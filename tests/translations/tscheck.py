#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Every catalogue complete: each source text translated (every plural form), none unfinished, obsolete or
# vanished, its placeholders, accelerator and edge spaces kept; the languages the same as the desktop's.
# Usage: tscheck.py <translations folder> <po/LINGUAS>
import pathlib
import re
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def problems(path, sources):
    root = ET.parse(path).getroot()
    seen = set()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source")
            key = (name, source, message.findtext("comment") or "")
            seen.add(key)
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                yield f"{kind}: {name}: {source!r}"
                continue
            texts = ([f.text or "" for f in translation.findall("numerusform")]
                     if message.get("numerus") == "yes" else [translation.text or ""])
            if kind == "unfinished" or not all(texts):
                yield f"untranslated: {name}: {source!r}"
                continue
            for text in texts:
                if placeholders(text) != placeholders(source):
                    yield f"placeholders: {name}: {source!r} -> {text!r}"
                if "&" in source.replace("&&", "") and text.replace("&&", "").count("&") != 1:
                    yield f"accelerator: {name}: {source!r} -> {text!r}"
                for edge in (lambda s: s[:1] in (" ", "\n"), lambda s: s[-1:] in (" ", "\n")):
                    if edge(source) != edge(text):
                        yield f"edge spaces: {name}: {source!r} -> {text!r}"
    if sources is not None and seen != sources:
        for name, source, _ in sorted(sources - seen):
            yield f"missing: {name}: {source!r}"


def main(folder, linguas):
    folder = pathlib.Path(folder)
    languages = [word for line in pathlib.Path(linguas).read_text().splitlines()
                 if not line.lstrip().startswith("#") for word in line.split()]
    files = sorted(folder.glob("gyrell_*.ts"))
    found = [f.stem[len("gyrell_"):] for f in files]
    bad = 0
    if sorted(found) != sorted(languages):
        print(f"catalogues {sorted(found)} differ from LINGUAS {sorted(languages)}")
        bad += 1
    # The sources of the first file stand for all: each must hold the same ones.
    first = ET.parse(files[0]).getroot()
    sources = {(c.findtext("name"), m.findtext("source"), m.findtext("comment") or "")
               for c in first.findall("context") for m in c.findall("message")}
    for path in files:
        for problem in problems(path, sources):
            print(f"{path.name}: {problem}")
            bad += 1
    print(f"{len(files)} catalogues, {len(sources)} texts each, {bad} problems")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
