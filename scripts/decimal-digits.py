#!/usr/bin/env python3
# Writes the table of src/database/decimal_digits.cpp: the zero of every run of decimal digits
# Unicode lists (general category Nd), from the Unicode data of the Python that runs it. Unicode
# keeps each script's digits as one run of ten, zero to nine, in order; the script checks that
# every run is whole before it writes. Run it again to follow a newer Unicode; it rewrites the
# lines between the table's two marker comments.
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.join(HERE, "..", "src", "database", "decimal_digits.cpp")
BEGIN = "    // Table begins."
END = "    // Table ends."


def zeros():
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


def table_lines(found):
    cells = ["0x%04X," % z for z in found]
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
    found = zeros()
    version = "    // Unicode %s, %d runs." % (unicodedata.unidata_version, len(found))
    text[begin + 1 : end] = [version] + table_lines(found)
    with open(TARGET, "w", encoding="utf-8") as f:
        f.write("\n".join(text))
    print("wrote", os.path.normpath(TARGET), file=sys.stderr)


if __name__ == "__main__":
    main()
