#!/usr/bin/env python3
"""Writes the part of a font that the program's own texts need: every non-ASCII character of
the given source files (ASCII comes from the Latin font), under a family name of its own so
that it cannot be mistaken for the whole font. A window of the program then maps a few
kilobytes of Chinese glyphs instead of pages all over a multi-megabyte font file.

usage: subset_font.py FONT FONT_NUMBER FAMILY OUTPUT SOURCE...
"""
import sys

from fontTools import subset


def program_characters(paths):
    characters = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            characters.update(c for c in source.read() if ord(c) > 0x7F)
    return "".join(sorted(characters))


def rename(font, family):
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18):  # family, full and typographic names
            record.string = family
        elif record.nameID == 6:  # PostScript name, which has no blanks
            record.string = family.replace(" ", "")


def main(font_path, font_number, family, output_path, *sources):
    options = subset.Options()
    options.font_number = int(font_number)
    options.notdef_outline = True
    options.layout_features = ["*"]
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=program_characters(sources))
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, output_path, options)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
