"""Holds a DXF file written by the program against the file it was read from, as ezdxf reads
both: every coordinate of the original must come back.

usage:
  ezdxf_far_points.py LIST

LIST holds one case a line: "WRITTEN ORIGINAL SIDE", the paths of the two files and the drawing's
larger side in inches. For each case it prints "case K" (from 0), then what follows.

The points of each file are taken in inches (by its $INSUNITS; none counts as inches): a LINE's
ends, a CIRCLE's centre, an ARC's centre and ends, a TEXT's insertion point, a POINT, the vertices
of a POLYLINE or LWPOLYLINE, the four ends of an ELLIPSE's axes, and the points of what an INSERT
draws. Prints "units I M" ($INSUNITS and $MEASUREMENT of the written file, -1 for none), "points
N" (the original's), then "missing X Y D" for each point of the original that no point of the
written file comes within max(1e-9 |value|, 1e-6 SIDE) of, SIDE the drawing's larger side in
inches; D is the distance to the nearest.
"""
import math
import sys

import ezdxf
from ezdxf import units


def inches_per_unit(doc):
    code = doc.header.get("$INSUNITS", 0)
    return 1.0 if code == 0 else units.conversion_factor(code, units.IN)


def points_of(entity, out):
    kind = entity.dxftype()
    if kind == "LINE":
        out += [entity.dxf.start, entity.dxf.end]
    elif kind == "CIRCLE":
        out.append(entity.dxf.center)
    elif kind == "ARC":
        out += [entity.dxf.center, entity.start_point, entity.end_point]
    elif kind in ("TEXT", "POINT"):
        out.append(entity.dxf.insert if kind == "TEXT" else entity.dxf.location)
    elif kind == "LWPOLYLINE":
        out += [entity.ocs().to_wcs((x, y, entity.dxf.elevation)) for x, y in entity.get_points("xy")]
    elif kind == "POLYLINE":
        out += list(entity.points())
    elif kind == "ELLIPSE":
        c, major = entity.dxf.center, entity.dxf.major_axis
        minor = entity.minor_axis
        out += [c + major, c - major, c + minor, c - minor]
    elif kind == "INSERT":
        for part in entity.virtual_entities():
            points_of(part, out)


def points(path):
    doc = ezdxf.readfile(path)
    scale = inches_per_unit(doc)
    found = []
    for entity in doc.modelspace():
        points_of(entity, found)
    return doc, [(p[0] * scale, p[1] * scale) for p in found]


def compare(written, original, side):
    doc, back = points(written)
    print("units", doc.header.get("$INSUNITS", -1), doc.header.get("$MEASUREMENT", -1))
    _, wanted = points(original)
    print("points", len(wanted))
    for x, y in wanted:
        nearest = min((math.hypot(x - bx, y - by) for bx, by in back), default=math.inf)
        if nearest > max(1e-9 * max(abs(x), abs(y)), 1e-6 * side):
            print("missing", repr(x), repr(y), repr(nearest))


def main():
    with open(sys.argv[1]) as cases:
        for k, case in enumerate(cases):
            written, original, side = case.split()
            print("case", k)
            compare(written, original, float(side))


main()
