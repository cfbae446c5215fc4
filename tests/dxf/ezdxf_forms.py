"""Files in forms other programs write, made and read with ezdxf, for the import's tests.

usage:
  ezdxf_forms.py mirrored FILE   writes two ARCs (the second of radius 1,000,000), a CIRCLE, a
                                 TEXT and an INSERT of a block HCM with the extrusion (0, 0, -1),
                                 and prints where ezdxf puts them in the world: tab-separated
                                 rows "KIND x y ..." (see below)
  ezdxf_forms.py twins VERSION TEXT BINARY
                                 writes one drawing of VERSION (R12, R2010) twice, as the text
                                 file TEXT and as the binary file BINARY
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


def twins(version, text_path, binary_path):
    doc = ezdxf.new(version)
    doc.layers.new("WALLS", dxfattribs={"color": 3})
    doc.layers.new("NOTES", dxfattribs={"color": -5})
    doc.appids.new("TAVOLIN_TEST")
    msp = doc.modelspace()
    line = msp.add_line((0, 0), (1.5, 0.1), dxfattribs={"layer": "WALLS", "color": 1})
    # Extended data brings every kind of value: text, a chunk of bytes, a real, short and long
    # integers and a point.
    line.set_xdata("TAVOLIN_TEST", [(1000, "note"), (1004, b"\x00\x01\xfe"), (1040, 2.5), (1070, -7),
                                    (1071, 123456), (1010, (1, 2, 3))])
    msp.add_circle((3, -2), 1e-5, dxfattribs={"layer": "WALLS"})
    msp.add_arc((-4, 7.25), 2.125, 30, 300, dxfattribs={"color": 256})
    msp.add_text("Caf\u00e9 \u00bd" + ("" if version == "R12" else " \u03a9"),
                 dxfattribs={"insert": (1, 9), "height": 0.7, "rotation": 12.5, "layer": "NOTES"})
    msp.add_polyline2d([(0, 0, 0, 0, 0.5), (4, 0, 0, 0, 0), (4, 3, 0, 0, -1)], format="xyseb", close=True)
    block = doc.blocks.new("HCBOX", base_point=(0, 0))
    block.add_line((0, 0), (1, 0))
    block.add_line((1, 0), (1, 1), dxfattribs={"color": 0})
    msp.add_blockref("HCBOX", (10, 10), dxfattribs={"xscale": 2, "yscale": 3, "rotation": 33, "color": 4})
    if version != "R12":
        msp.add_lwpolyline([(0, 0, 0, 0, 0.3), (5, 5, 0, 0, 0)], format="xyseb")
        msp.add_mtext("Two\\Plines", dxfattribs={"insert": (20, 20), "char_height": 0.5})
        msp.add_ellipse((0, 20), major_axis=(3, 1), ratio=0.5)
    doc.saveas(text_path)
    doc.saveas(binary_path, fmt="bin")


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
    {"mirrored": mirrored, "twins": twins, "colours": colours, "index": index,
     "texts": texts, "saved": saved}[sys.argv[1]](*sys.argv[2:])
