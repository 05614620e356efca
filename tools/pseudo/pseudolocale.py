#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the pseudo-language catalogue from a .ts file: every text accented, 40 % longer and bracketed, its
# placeholders, accelerators, line breaks and edge spaces kept, so a text that never passes through a
# translation, or one that a longer language would clip, shows at a glance.
# Usage: pseudolocale.py <any gyrell_xx.ts> <out.ts>
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aceinorsuyzACEINORSUYZ", "áçéîñöŕšüýžÁÇÉÎÑÖŔŠÜÝŽ")
KEEP = re.compile(r"(%[1-9n]|&.|\n|https?://\S+|\$XDG_\w+|~/\S+|--?[a-z][\w-]*|\b[A-Z]\b)")


def pseudo(text):
    lead = text[: len(text) - len(text.lstrip(" \n"))]
    trail = text[len(text.rstrip(" \n")):]
    body = text[len(lead): len(text) - len(trail)]
    if not body:
        return text
    parts = KEEP.split(body)
    out = "".join(p if KEEP.fullmatch(p) else p.translate(ACCENTED) for p in parts)
    letters = sum(len(p) for p in parts if not KEEP.fullmatch(p))
    # Brackets count towards the 40 %; the rest is padding inside them.
    pad = max(0, math.ceil(letters * 0.4) - 2)
    # The caption of a number keeps its colon last, so the number still follows it.
    if out.endswith(":"):
        return lead + "[" + out[:-1] + "·" * pad + "]:" + trail
    return lead + "[" + out + "·" * pad + "]" + trail


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
