"""Prints where ezdxf puts the baseline of each TEXT of a DXF file's model space, one text a line:
a point of the baseline and its unit direction, in world coordinates, then the height, groups
72 and 73 and the text. A text is placed from its alignment point as ezdxf's text tools place it, with their
letter descent (0.333 of the height); an aligned or fitted text runs from its first point to its
second. Texts of a plane other than the drawing's or its mirror are left out, as the import
leaves them out.

usage: ezdxf_text_baselines.py FILE
"""
import math
import sys

import ezdxf
from ezdxf import recover
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec3
from ezdxf.tools.fonts import MonospaceFont
from ezdxf.tools.text import TextLine, unified_alignment


def baseline(e):
    align, p1, p2 = e.get_placement()
    rotation = math.radians(e.dxf.rotation)
    if align in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT) and not p1.isclose(p2):
        return p1, p2
    halign, valign = unified_alignment(e)
    if align in (TextEntityAlignment.ALIGNED, TextEntityAlignment.FIT):
        halign, valign = 0, 0
    line = TextLine(e.dxf.text or " ", MonospaceFont(e.dxf.height))
    start, _ = line.baseline_vertices(p1, halign, valign, rotation)
    return start, start + Vec3.from_angle(rotation)


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except ezdxf.DXFStructureError:
        doc, _ = recover.readfile(path)
    for e in doc.modelspace().query("TEXT"):
        extrusion = Vec3(e.dxf.extrusion).normalize()
        if not extrusion.isclose((0, 0, 1)) and not extrusion.isclose((0, 0, -1)):
            continue
        ocs = e.ocs()
        a, b = (ocs.to_wcs(v) for v in baseline(e))
        d = (b - a).normalize()
        fields = ["%.9g" % v for v in (a.x, a.y, d.x, d.y, e.dxf.height)]
        fields += [str(e.dxf.halign), str(e.dxf.valign), e.dxf.text]
        print("\t".join(fields))


if __name__ == "__main__":
    main(sys.argv[1])
