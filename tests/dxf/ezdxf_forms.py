"""Files in forms other programs write, made and read with ezdxf, for the import's tests.

usage:
  ezdxf_forms.py mirrored FILE   writes two ARCs (the second of radius 1,000,000), a CIRCLE, a
                                 TEXT and an INSERT of a block HCM with the extrusion (0, 0, -1),
                                 and prints where ezdxf puts them in the world: tab-separated
                                 rows "KIND x y ..." (see below)
  ezdxf_forms.py binary FILE     writes a binary DXF file of one line
  ezdxf_forms.py colours FILE    prints, for each entity of FILE, its colour number and the RGB
                                 value ezdxf gives it: "number r g b"
  ezdxf_forms.py index -         prints ezdxf's standard colour index, one 0xRRGGBB value a line
  ezdxf_forms.py texts FILE      prints, for each TEXT of FILE, its text with the caret codes
                                 and then the "\\U+XXXX" codes decoded as ezdxf decodes them:
                                 the UTF-8 bytes in hex
  ezdxf_forms.py saved FILE      audits FILE ("AUDIT errors fixes"), then prints a row for each
                                 entity of its model space: "KIND layer defined ..." (see below),
                                 and after a POLYLINE a row "PIECE ..." for each of its arcs and
                                 lines
"""
import math
import sys

import ezdxf
from ezdxf import recover
from ezdxf.colors import DXF_DEFAULT_COLORS, aci2rgb
from ezdxf.lldxf.encoding import decode_dxf_unicode
from ezdxf.math import OCS, Vec3
from ezdxf.tools.text import caret_decode

MIRRORED = (0, 0, -1)


def number(v):
    return "%.9g" % v


def mirrored(path):
    doc = ezdxf.new("R12")
    block = doc.blocks.new("HCM")
    block.add_line((0, 0), (1, 0.5))
    msp = doc.modelspace()
    ocs = OCS(MIRRORED)
    rows = []

    def arc(centre, radius, start, end):
        msp.add_arc(centre, radius, start, end, dxfattribs={"extrusion": MIRRORED})
        def on_arc(angle):
            a = math.radians(angle)
            return ocs.to_wcs(Vec3(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a), 0))
        c = ocs.to_wcs(Vec3(centre))
        # The arc runs counter-clockwise in the world from the OCS end to the OCS start.
        s, f = on_arc(end), on_arc(start)
        rows.append(["ARC", c.x, c.y, radius, s.x, s.y, f.x, f.y])

    arc((3, 1), 2, 20, 110)
    arc((0, 0), 1000000, 30, 210)

    msp.add_circle((5, -2), 1.5, dxfattribs={"extrusion": MIRRORED})
    c = ocs.to_wcs(Vec3(5, -2, 0))
    rows.append(["CIRCLE", c.x, c.y, 1.5])

    msp.add_text("Mirror", dxfattribs={"insert": (4, 6), "height": 0.5, "rotation": 30, "extrusion": MIRRORED})
    t = ocs.to_wcs(Vec3(4, 6, 0))
    rows.append(["TEXT", t.x, t.y, 0.5, 30])

    insert = msp.add_blockref("HCM", (7, 2), dxfattribs={"xscale": 2, "yscale": 3, "rotation": 40,
                                                          "extrusion": MIRRORED})
    for line in insert.virtual_entities():
        rows.append(["INSERT", line.dxf.start.x, line.dxf.start.y, line.dxf.end.x, line.dxf.end.y])
    doc.saveas(path)
    for row in rows:
        print("\t".join([row[0]] + [number(v) for v in row[1:]]))


def binary(path):
    doc = ezdxf.new("R12")
    doc.modelspace().add_line((0, 0), (1, 1))
    doc.saveas(path, fmt="bin")


def colours(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        r, g, b = aci2rgb(e.dxf.color)
        print("%d\t%d\t%d\t%d" % (e.dxf.color, r, g, b))


def hexed(text):
    return text.encode("utf-8").hex()


def texts(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace().query("TEXT"):
        print(hexed(decode_dxf_unicode(caret_decode(e.dxf.text))))


def saved(path):
    """A file Save DXF wrote: what the audit says and what ezdxf reads. Texts are given as read
    with caret_decode() and then decode_dxf_unicode(), and as plain_text() with its \\U+ codes
    decoded, both as the UTF-8 bytes in hex."""
    _, auditor = recover.readfile(path)
    print("AUDIT\t%d\t%d" % (len(auditor.errors), len(auditor.fixes)))
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        layer = e.dxf.layer
        row = [e.dxftype(), layer, "1" if doc.layers.has_entry(layer) else "0"]
        pieces = []
        if e.dxftype() == "TEXT":
            style = e.dxf.style
            row += [style, "1" if doc.styles.has_entry(style) else "0",
                    hexed(decode_dxf_unicode(caret_decode(e.dxf.text))),
                    hexed(decode_dxf_unicode(e.plain_text()))]
        elif e.dxftype() == "POINT":
            row += [number(e.dxf.location.x), number(e.dxf.location.y)]
        elif e.dxftype() == "POLYLINE":
            row += ["closed" if e.is_closed else "open"]
            for piece in e.virtual_entities():
                if piece.dxftype() == "ARC":
                    c = piece.dxf.center
                    pieces.append(["PIECE", "ARC"] + [number(v) for v in (
                        c.x, c.y, piece.dxf.radius, piece.dxf.start_angle, piece.dxf.end_angle)])
                else:
                    a, b = piece.dxf.start, piece.dxf.end
                    pieces.append(["PIECE", "LINE"] + [number(v) for v in (a.x, a.y, b.x, b.y)])
        for r in [row] + pieces:
            print("\t".join(r))


def index(_):
    for value in DXF_DEFAULT_COLORS:
        print(value)


if __name__ == "__main__":
    {"mirrored": mirrored, "binary": binary, "colours": colours, "index": index,
     "texts": texts, "saved": saved}[sys.argv[1]](sys.argv[2])
