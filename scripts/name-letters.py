#!/usr/bin/env python3
# Writes the table of src/files/name_letters.cpp: the ranges of code points whose Unicode
# general category is a letter (L), a mark that combines with one (Mn, Mc: accents, vowel signs)
# or a decimal digit (Nd), from the Unicode data of the Python that runs it. Run it again to
# follow a newer Unicode; it rewrites the lines between the table's two marker comments.
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "src", "files", "name_letters.cpp")
BEGIN = "    // Table begins."
END = "    // Table ends."


def kept(c):
    category = unicodedata.category(chr(c))
    return category[0] == "L" or category in ("Mn", "Mc", "Nd")


def ranges():
    out, start = [], None
    for c in range(0x110000):
        if kept(c):
            if start is None:
                start = c
        elif start is not None:
            out.append((start, c - 1))
            start = None
    if start is not None:
        out.append((start, 0x10FFFF))
    return out


def table_lines(found):
    cells = ["{0x%04X, 0x%04X}," % r for r in found]
    lines, line = [], "   "
    for cell in cells:
        if len(line) + 1 + len(cell) > 110:
            lines.append(line.rstrip())
            line = "   "
        line += " " + cell
    lines.append(line.rstrip())
    return lines


def main():
    with open(TARGET, encoding="utf-8") as f:
        text = f.read().split("\n")
    begin, end = text.index(BEGIN), text.index(END)
    version = "    // Unicode %s, %d ranges." % (unicodedata.unidata_version, len(ranges()))
    text[begin + 1 : end] = [version] + table_lines(ranges())
    with open(TARGET, "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    print("wrote", os.path.normpath(TARGET), file=sys.stderr)


if __name__ == "__main__":
    main()
