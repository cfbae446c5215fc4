"""Writes a DXF file of ellipses, elliptical arcs and splines with ezdxf, and lists each curve as
ezdxf flattens it, for tests/dxf/dxf_curves_test.cpp.

Usage: ezdxf_curves.py OUT.dxf > LISTING

One listing row per entity, in file order: its name, then x y of each point of ezdxf's
flattening() at 1/100 of the chain tolerance (1/1000 of the semi-major axis for an ellipse, of the
larger side of the control points' plan box for a spline), tab separated.
"""
import math
import sys

import ezdxf
from ezdxf.math import Vec3


def tolerance_of_spline(spline):
    points = spline.construction_tool().control_points
    xs = [p.x for p in points]
    ys = [p.y for p in points]
    return max(max(xs) - min(xs), max(ys) - min(ys)) / 1000


def main():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    rows = []

    def ellipse(name, ratio, start=0.0, end=math.tau, clockwise=False, turn=0.3):
        major = Vec3(40 * math.cos(turn), 40 * math.sin(turn), 0)
        e = msp.add_ellipse((10, 5), major_axis=major, ratio=ratio, start_param=start, end_param=end,
                            dxfattribs={"extrusion": (0, 0, -1 if clockwise else 1)})
        rows.append((name, e, major.magnitude / 1000))

    for ratio in (1, 0.5, 0.1):
        ellipse(f"ellipse {ratio}", ratio)
        ellipse(f"elliptical arc {ratio}", ratio, 0.7, 4.1)
        ellipse(f"clockwise arc {ratio}", ratio, 5.2, 1.3, clockwise=True)

    wave = [(0, 0, 0), (10, 30, 0), (25, -10, 0), (40, 40, 0), (55, 0, 0), (60, 25, 0), (80, 30, 0), (90, -5, 0)]

    def spline(name, s):
        rows.append((name, s, tolerance_of_spline(s)))

    for degree in (1, 2, 3, 5):
        spline(f"degree {degree}", msp.add_open_spline(wave, degree=degree))
    spline("rational", msp.add_rational_spline(wave, [1, 3, 0.2, 1, 5, 1, 0.5, 2], degree=3))
    closed = msp.add_spline()
    closed.set_closed(wave[:6], degree=3)
    spline("closed", closed)
    closed_rational = msp.add_spline()
    closed_rational.set_closed_rational(wave[:5], [1, 4, 1, 0.3, 2], degree=2)
    spline("closed rational", closed_rational)
    fit = msp.add_spline(wave)
    spline("fit points", fit)
    fitted = msp.add_spline(wave)
    fitted.dxf.start_tangent = (0, 1, 0)
    fitted.dxf.end_tangent = (1, -1, 0)
    spline("fit points with tangents", fitted)
    corner = msp.add_spline()
    corner.dxf.degree = 3
    corner.control_points = [(0, 0), (10, 20), (20, 20), (30, 0), (40, 20), (50, 25), (60, 0)]
    corner.knots = [0, 0, 0, 0, 0.37, 0.37, 0.37, 1, 1, 1, 1]
    spline("corner", corner)
    spline("straight span", msp.add_open_spline(
        [(0, 0), (10, 20), (20, 10), (30, 5), (40, 0), (50, -5), (60, 20), (70, 0)], degree=3))

    doc.saveas(sys.argv[1])
    for name, entity, tolerance in rows:
        points = entity.flattening(tolerance / 100)
        print("\t".join([name] + [f"{p.x!r} {p.y!r}" for p in points]))


if __name__ == "__main__":
    main()
