"""Prints what ezdxf reads of a drawing of code_pages/ in the code page its header names (ezdxf
knows the ANSI_ names; it reads any other as cp1252): for each TEXT of its model space, each
paragraph of an MTEXT and each TEXT an INSERT copies, a row "TEXT text layer" (a copy on layer 0
takes the insert's), both as their UTF-8 bytes in hex.

usage: ezdxf_code_pages.py FILE
"""
import sys

from ezdxf import recover


def hexed(text):
    return text.encode("utf-8").hex()


def main(path):
    doc, _ = recover.readfile(path)

    def row(text, layer):
        print("\t".join(["TEXT", hexed(text), hexed(layer)]))

    for e in doc.modelspace():
        if e.dxftype() == "TEXT":
            row(e.dxf.text, e.dxf.layer)
        elif e.dxftype() == "MTEXT":
            for line in e.plain_text(split=True):
                row(line, e.dxf.layer)
        elif e.dxftype() == "INSERT":
            for copy in e.virtual_entities():
                if copy.dxftype() == "TEXT":
                    row(copy.dxf.text, e.dxf.layer if copy.dxf.layer == "0" else copy.dxf.layer)


if __name__ == "__main__":
    main(sys.argv[1])
