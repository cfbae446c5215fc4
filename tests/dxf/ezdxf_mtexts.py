"""Writes a DXF file (release 2010) of MTEXT entities with ezdxf and prints what ezdxf reads as
their text.

CASES holds one MTEXT a line, as a JSON object: "text" (the content, with its codes), and
optionally "attachment", "height", "width", "spacing" and "rotation" (groups 71, 40, 41, 44, 50),
and "insert" ([x, y]). For each MTEXT, in order, two lines are printed: "A" then the paragraphs of
MText.plain_text(split=True, fast=False), then "F" and those of the default, fast,
MText.plain_text(split=True), each field after a tab, with "\\U+XXXX" decoded.

usage: ezdxf_mtexts.py CASES OUT
"""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def main(cases, out):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for line in open(cases, encoding="utf-8"):
        s = json.loads(line)
        attribs = {
            "char_height": s.get("height", 1),
            "attachment_point": s.get("attachment", 1),
            "line_spacing_factor": s.get("spacing", 1),
            "rotation": s.get("rotation", 0),
            "insert": tuple(s.get("insert", (0, 0))),
        }
        if s.get("width"):
            attribs["width"] = s["width"]
        m = msp.add_mtext(s["text"], dxfattribs=attribs)
        for mode, fast in (("A", False), ("F", True)):
            paragraphs = [decode_dxf_unicode(p) for p in m.plain_text(split=True, fast=fast)]
            print("\t".join([mode] + paragraphs))
    doc.saveas(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
