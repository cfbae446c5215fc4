"""Writes a DXF file of pattern and solid HATCH entities with ezdxf, and lists each as ezdxf reads
it, for tests/dxf/dxf_hatch_test.cpp.

Usage: ezdxf_hatches.py NAMES OUT.dxf > LISTING

NAMES is a file of the names of the samples to write, one a line; none (an empty file) writes
them all.

For each HATCH in file order, tab-separated rows, all coordinates in the hatch's own plane:
  hatch  NAME  solid(0/1)  elevation  extrusion x y z
  loop   textbox(0/1)  x y x y ...      each loop the fill takes (by the hatch style), as ezdxf
                                        flattens it to within FLATTENING
  family angle  base x y  offset x y  dash...   each pattern line as ezdxf reads it
  line   x0 y0 x1 y1                    each dash ezdxf's own hatching makes (a dot: equal ends)
"""
import sys

import ezdxf
from ezdxf import const
from ezdxf.render import hatching

FLATTENING = 1e-4


def outer_with_holes(hatch):
    hatch.paths.add_polyline_path([(0, 0), (12, 0), (12, 8), (0, 8)], is_closed=True)
    hatch.paths.add_polyline_path([(3, 2), (6, 2, 1), (6, 5), (3, 5)], is_closed=True)
    hatch.paths.add_edge_path().add_arc((9, 5.5), radius=1.5, start_angle=0, end_angle=360)


def holes(msp):
    """A rectangle with a bulged hole and a round hole, ANSI31 scaled and turned."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI31", scale=0.1, angle=15)
    outer_with_holes(hatch)
    return hatch


def edges(msp):
    """One edge path of every kind of edge: lines (one given backwards), a counter-clockwise
    and a clockwise arc, a clockwise elliptical arc and a spline by its control points; dashes,
    gaps and dots at 30 degrees and a solid family at 120."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("CUSTOM", definition=[
        [30, (0, 0), (0.3, 0.6), [0.5, -0.2, 0, -0.2]],
        [120, (0.1, 0.2), (0, 0.7), []],
    ])
    path = hatch.paths.add_edge_path()
    path.add_line((0, 0), (10, 0))
    path.add_arc((10, 3), radius=3, start_angle=-90, end_angle=90)
    path.add_line((4, 6), (10, 6))
    path.add_ellipse((2, 6), major_axis=(2, 0), ratio=0.5, start_angle=180, end_angle=360, ccw=False)
    path.add_arc((0, 4.5), radius=1.5, start_angle=90, end_angle=270, ccw=False)
    path.add_spline(control_points=[(0, 3), (-2, 2), (2, 1), (0, 0)], degree=3)
    return hatch


def fitted(msp):
    """A spline through fit points closed by a line, with a whole turned ellipse as a hole and
    a rational spline as another, ANSI37 (two crossing families)."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI37", scale=0.08, angle=10)
    path = hatch.paths.add_edge_path()
    path.add_spline(fit_points=[(0, 0), (6, -1), (9, 4), (4, 8), (-1, 4)])
    path.add_line((-1, 4), (0, 0))
    hatch.paths.add_edge_path().add_ellipse((4, 3), major_axis=(2, 1), ratio=0.4)
    rational = hatch.paths.add_edge_path()
    rational.add_spline(control_points=[(6, 4), (7.5, 4), (7.5, 5.5)], knot_values=[0, 0, 0, 1, 1, 1],
                        weights=[1, 0.70710678118654757, 1], degree=2)
    rational.add_line((7.5, 5.5), (6, 4))
    return hatch


def nested(msp, style=0, flags=(1, 0, 0, 8), name="nested"):
    """A square with an island, an island in the island (a polyline circle of two bulges) and a
    text box; a family whose lines start their dashes further on from line to line."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill(name, definition=[[75, (0.3, 0.1), (1.0, 0.4), [1.2, -0.3, 0, -0.3]]])
    hatch.dxf.hatch_style = style
    hatch.paths.add_polyline_path([(0, 0), (20, 0), (20, 20), (0, 20)], flags=flags[0])
    hatch.paths.add_polyline_path([(4, 4), (16, 4), (16, 16), (4, 16)], flags=flags[1])
    hatch.paths.add_polyline_path([(7, 10, 1), (13, 10, 1)], flags=flags[2])
    hatch.paths.add_polyline_path([(1, 1), (3, 1), (3, 2), (1, 2)], flags=flags[3])
    return hatch


def outer_style(msp):
    """The nested loops flagged external, outermost and plain, hatched in the outer style."""
    return nested(msp, style=1, flags=(1, 16, 0, 8), name="OUTER")


def touching(msp):
    """Two squares sharing an edge and a third overlapping one, horizontal lines between the
    vertices and vertical ones along the edges."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("TOUCHING", definition=[[0, (0, 0.25), (0, 0.5), []], [90, (0, 0), (-1, 0), [0.7, -0.3]]])
    hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 4), (0, 4)])
    hatch.paths.add_polyline_path([(4, 0), (8, 0), (8, 4), (4, 4)])
    hatch.paths.add_polyline_path([(6, 2), (10, 2), (10, 6), (6, 6)])
    return hatch


def mirrored(msp):
    """A hatch seen from below (extrusion -Z) at an elevation."""
    hatch = msp.add_hatch(dxfattribs={"extrusion": (0, 0, -1), "elevation": (0, 0, 1.5)})
    hatch.set_pattern_fill("ANSI31", scale=0.05)
    path = hatch.paths.add_edge_path()
    path.add_arc((0, 0), radius=4, start_angle=0, end_angle=180)
    path.add_line((-4, 0), (4, 0))
    return hatch


def gap(msp):
    """Edges that leave a gap, which ezdxf bridges with a line."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI31", scale=0.05)
    path = hatch.paths.add_edge_path()
    path.add_line((0, 0), (5, 0))
    path.add_line((5, 0.5), (5, 5))
    path.add_line((5, 5), (0, 5))
    path.add_line((0, 5), (0, 0))
    return hatch


def scrambled(msp):
    """A rectangle of edges out of order: the second meets the first's start, the third the
    loop's start with its own start, the rest follow on; an open polyline path as a hole."""
    hatch = msp.add_hatch()
    hatch.set_pattern_fill("ANSI31", scale=0.05, angle=30)
    path = hatch.paths.add_edge_path()
    path.add_line((4, 0), (8, 0))
    path.add_line((0, 0), (4, 0))
    path.add_line((0, 0), (0, 5))
    path.add_line((0, 5), (8, 5))
    path.add_arc((8, 2.5), radius=2.5, start_angle=-90, end_angle=90, ccw=False)
    hatch.paths.add_polyline_path([(2, 1), (5, 1), (3, 4)], is_closed=False)
    return hatch


def solid(msp):
    """A solid fill of the loops of `holes`."""
    hatch = msp.add_hatch()
    hatch.set_solid_fill()
    outer_with_holes(hatch)
    return hatch


SAMPLES = [holes, edges, fitted, nested, outer_style, touching, mirrored, gap, scrambled, solid]


def row(*fields):
    print("\t".join(str(f) for f in fields))


def listing(name, hatch):
    e = hatch.dxf.extrusion
    row("hatch", name, int(hatch.dxf.solid_fill), hatch.dxf.elevation.z, e.x, e.y, e.z)
    for boundary in hatch.paths.rendering_paths(hatch.dxf.hatch_style):
        textbox = int(bool(boundary.path_type_flags & const.BOUNDARY_PATH_TEXTBOX))
        for loop in ezdxf.path.from_hatch_boundary_path(boundary).sub_paths():
            loop.close()
            row("loop", textbox, *(f"{c!r}" for p in loop.flattening(FLATTENING) for c in (p.x, p.y)))
    if hatch.dxf.solid_fill or hatch.pattern is None:
        return
    for p in hatch.pattern.lines:
        row("family", p.angle, p.base_point.x, p.base_point.y, p.offset.x, p.offset.y, *p.dash_length_items)
    loops = hatching.hatch_boundary_paths(hatch)
    for baseline in hatching.pattern_baselines(hatch):
        for line in hatching.hatch_paths(baseline, loops):
            for s, t in baseline.pattern_renderer(line.distance).render(line.start, line.end):
                row("line", repr(s.x), repr(s.y), repr(t.x), repr(t.y))


def main():
    with open(sys.argv[1]) as names:
        wanted = names.read().split()
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    made = [(sample.__name__, sample(msp)) for sample in SAMPLES if not wanted or sample.__name__ in wanted]
    doc.saveas(sys.argv[2])
    for name, hatch in made:
        listing(name, hatch)


if __name__ == "__main__":
    main()
