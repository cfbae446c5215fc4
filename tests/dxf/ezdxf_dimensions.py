"""DIMENSIONs made with ezdxf and written without their blocks, as some programs write them, for
the import's tests.

usage:
  ezdxf_dimensions.py FILE   writes the dimensions to FILE (an AC1024 drawing without units, so
                             that a file unit is an inch) and prints one row for each, in file
                             order, tab-separated, as ezdxf reads them back:

    KIND value size mx my x1 y1 x2 y2

  KIND is linear, aligned, radius, diameter or angular; value what ezdxf measures (a length, or
  an angle in degrees); size the height of its text times the overall scale of its style; mx my
  the middle of its text, "-" "-" for a dimension written without one; x1 y1 x2 y2 the points it
  measures (linear, aligned), its centre and the point of its circle the arrow points at (radius,
  diameter), or its vertex and the point of its arc (angular).

Each dimension is rendered once, so that ezdxf works out the middle of its text, and its block
is then dropped; the 2-line angular dimension's middle is dropped too (ezdxf 0.18 puts its text
on the far side of the vertex), and the rotated one is written without rendering.
"""
import sys

import ezdxf
from ezdxf.math import Vec3


def number(v):
    return "%.9g" % v


def main(path):
    doc = ezdxf.new("R2010", setup=True, units=0)
    msp = doc.modelspace()
    made = [
        ("linear", msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF"), True),
        ("linear", msp.add_linear_dim(base=(14, 2), p1=(12, 0), p2=(16, 4), angle=30, dimstyle="EZDXF"), False),
        ("aligned", msp.add_aligned_dim(p1=(20, 0), p2=(26, 6), distance=1.5, dimstyle="EZDXF"), True),
        ("radius", msp.add_radius_dim((4, 14), radius=3, angle=45, dimstyle="EZ_RADIUS"), True),
        ("diameter", msp.add_diameter_dim((14, 14), radius=3, angle=30, dimstyle="EZ_RADIUS"), True),
        ("angular", msp.add_angular_dim_cra((24, 14), 3, 10, 80, 1, dimstyle="EZ_CURVED"), True),
        ("angular", msp.add_angular_dim_2l(base=(34, 16), line1=((30, 12), (38, 12)), line2=((30, 12), (36, 18)),
                                          dimstyle="EZ_CURVED"), True),
    ]
    msp.add_circle((4, 14), 3)
    msp.add_circle((14, 14), 3)
    for kind, dim, render in made:
        if render:
            dim.render()
        dim.dimension.dxf.discard("geometry")
    made[6][1].dimension.dxf.discard("text_midpoint")
    doc.saveas(path)

    doc = ezdxf.readfile(path)
    for (kind, _, _), d in zip(made, doc.modelspace().query("DIMENSION")):
        style = doc.dimstyles.get(d.dxf.dimstyle)
        size = style.dxf.dimtxt * style.dxf.dimscale
        middle = d.dxf.get("text_midpoint")
        mid = [number(middle.x), number(middle.y)] if middle is not None else ["-", "-"]
        if kind in ("linear", "aligned"):
            points = [d.dxf.defpoint2, d.dxf.defpoint3]
        elif kind == "radius":
            points = [d.dxf.defpoint, d.dxf.defpoint4]
        elif kind == "diameter":
            points = [(Vec3(d.dxf.defpoint) + Vec3(d.dxf.defpoint4)) / 2, d.dxf.defpoint4]
        elif d.dimtype == 5:
            points = [d.dxf.defpoint4, d.dxf.defpoint]
        else:
            points = [d.dxf.defpoint2, d.dxf.defpoint5]  # the lines meet at their common end here
        row = [kind, number(d.get_measurement()), number(size)] + mid
        for p in points:
            row += [number(p[0]), number(p[1])]
        print("\t".join(row))


if __name__ == "__main__":
    main(sys.argv[1])
