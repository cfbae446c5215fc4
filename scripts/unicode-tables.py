#!/usr/bin/env python3
# Writes the program's tables of Unicode's data, from the Unicode data of the Python that runs it;
# run it again to follow a newer Unicode. Each table is rewritten between its two marker comments:
# - src/files/name_letters.cpp: the ranges of code points whose general category is a letter (L),
#   a mark that combines with one (Mn, Mc: accents, vowel signs) or a decimal digit (Nd);
# - src/database/decimal_digits.cpp: the zero of every run of decimal digits (Nd). Unicode keeps
#   each script's digits as one run of ten, zero to nine, in order; the script checks that every
#   run is whole before it writes.
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "..", "src")
BEGIN = "    // Table begins."
END = "    // Table ends."


def name_letter(c):
    category = unicodedata.category(chr(c))
    return category[0] == "L" or category in ("Mn", "Mc", "Nd")


def name_letter_ranges():
    out, start = [], None
    for c in range(0x110000):
        if name_letter(c):
            if start is None:
                start = c
        elif start is not None:
            out.append((start, c - 1))
            start = None
    if start is not None:
        out.append((start, 0x10FFFF))
    return out


def digit_zeros():
    found = []
    for c in range(0x110000):
        if unicodedata.category(chr(c)) != "Nd":
            continue
        value = unicodedata.decimal(chr(c))
        if value == 0:
            found.append(c)
        elif not found or c != found[-1] + value:
            sys.exit("U+%04X breaks the run of ten digits" % c)
    for zero in found:
        for value in range(10):
            if unicodedata.category(chr(zero + value)) != "Nd" or unicodedata.decimal(chr(zero + value)) != value:
                sys.exit("the run from U+%04X is not whole" % zero)
    return found


def table_lines(cells):
    lines, line = [], "   "
    for cell in cells:
        if len(line) + 1 + len(cell) > 110:
            lines.append(line.rstrip())
            line = "   "
        line += " " + cell
    lines.append(line.rstrip())
    return lines


def write_table(path, summary, cells):
    target = os.path.normpath(os.path.join(SOURCES, path))
    with open(target, encoding="utf-8") as f:
        text = f.read().split("\n")
    begin, end = text.index(BEGIN), text.index(END)
    version = "    // Unicode %s, %s." % (unicodedata.unidata_version, summary)
    text[begin + 1 : end] = [version] + table_lines(cells)
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    print("wrote", target, file=sys.stderr)


def main():
    ranges = name_letter_ranges()
    write_table("files/name_letters.cpp", "%d ranges" % len(ranges), ["{0x%04X, 0x%04X}," % r for r in ranges])
    zeros = digit_zeros()
    write_table("database/decimal_digits.cpp", "%d runs" % len(zeros), ["0x%04X," % z for z in zeros])


if __name__ == "__main__":
    main()
