"""Sample files of blocks, inserts, planes and lightweight polylines, written with ezdxf, and what
ezdxf reads in them: every primitive of the model space in plan, in the world's coordinates.

usage: ezdxf_structure.py MODE FILE

MODE names the sample:
  inserts   blocks with base points, nested, inserted with every kind of scale and rotation, as
            MINSERT columns and rows and with attributes; a rendered dimension
  planes    lines, points and 3D polylines with heights; circles, arcs, texts and polylines in
            their own planes, seen from below and tilted
  polylines lightweight polylines with bulges, closed, with widths and an elevation; points
  table     a table (ACAD_TABLE, which ezdxf reads but cannot write: added to the file as text)
            whose block holds its lines and texts
  curves    ellipses, elliptical arcs and splines, and circles, arcs and bulges that a plane
            seen askew or an insert's unequal scales makes ellipses of

Each primitive is one row, tab-separated: KIND, layer, colour number, line type (all resolved
as ezdxf's drawing add-on resolves them: layer "0" and "by block" inside a block take the
insert's), then its numbers in plan (x, y of the world):
  LINE      x1 y1 x2 y2
  POINT     x y
  CIRCLE    cx cy r
  ARC       cx cy r sx sy ex ey mx my   (start, end and middle point)
  SEGMENT   sx sy ex ey mx my           (a polyline's segment: its ends and its middle point)
  TEXT      x y ax ay height angle halign valign text   (angle: the plan direction of its baseline)
  CURVE     x y x y ...                 (points of a curve that plan shows as an ellipse)
  MTEXT     lines first attachment x y angle height   (how many lines of text it shows, the first,
            and where the first's baseline starts when it hangs from the top left)
  CHAIN     sx sy ex ey tolerance x y x y ...   (a curve drawn as a chain of arcs: its ends, the
            distance the chain may keep from it, and points of the curve, finer than that)
Kinds the walk does not take apart are printed with their name and no numbers.
"""
import math
import sys

import ezdxf
from ezdxf.addons.drawing.properties import Properties, RenderContext
from ezdxf.math import Vec3

LINE_TYPES = {"DASHED": [0.75, 0.5, -0.25], "CENTER": [2.0, 1.25, -0.25, 0.25, -0.25],
              "HIDDEN2": [0.1875, 0.125, -0.0625]}


def number(v):
    return "%.12g" % v


def new_document(version="R2000"):
    doc = ezdxf.new(version)
    doc.header["$INSUNITS"] = 0  # unitless: the numbers are the import's inches
    for name, pattern in LINE_TYPES.items():
        doc.linetypes.new(name, dxfattribs={"description": name, "pattern": pattern})
    return doc


def inserts(path):
    doc = new_document()
    doc.layers.new("WALLS", dxfattribs={"color": 1, "linetype": "DASHED"})
    doc.layers.new("DOORS", dxfattribs={"color": 3, "linetype": "CENTER"})
    doc.layers.new("NOTES", dxfattribs={"color": 5})

    door = doc.blocks.new("Door", base_point=(1, 0.5))
    door.add_line((0, 0), (2, 0), dxfattribs={"color": 0, "linetype": "BYBLOCK"})
    door.add_line((2, 0), (2, 3), dxfattribs={"layer": "DOORS"})
    door.add_circle((1, 1), 0.5)
    door.add_arc((1, 2), 0.75, 20, 250, dxfattribs={"layer": "WALLS", "color": 2})
    door.add_text("Door", dxfattribs={"insert": (0.5, 0.25), "height": 0.2, "rotation": 15})
    door.add_lwpolyline([(0, 0, 0, 0, 0.5), (1, 0, 0, 0, 0), (1, 1, 0, 0, -1)], format="xyseb", close=True,
                        dxfattribs={"color": 4})
    door.add_point((0.25, 0.75), dxfattribs={"color": 0})
    door.add_mtext("Leaf\\Pswing", dxfattribs={"insert": (0.5, 2.5), "char_height": 0.3, "attachment_point": 1})
    door.add_attdef("TAG", (0, -1), dxfattribs={"height": 0.2})

    mark = doc.blocks.new("MARK", base_point=(0, 0))
    mark.add_line((0, 0), (1, 1))
    mark.add_circle((0.5, 0), 0.25, dxfattribs={"color": 0})
    mark.add_lwpolyline([(0, 0), (1, 0), (1, 0.5)])
    mark.add_point((1, 1))

    frame = doc.blocks.new("FRAME", base_point=(0, 0))
    frame.add_line((0, 0), (5, 0), dxfattribs={"color": 0})
    frame.add_blockref("Door", (2, 1), dxfattribs={"rotation": 30, "xscale": 0.5, "yscale": 0.5, "color": 0})
    frame.add_blockref("MARK", (-1, 0), dxfattribs={"xscale": -1, "layer": "NOTES", "color": 6})

    msp = doc.modelspace()
    msp.add_blockref("DOOR", (10, 5), dxfattribs={"rotation": 45, "layer": "WALLS"})
    msp.add_blockref("Door", (20, 0), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90, "color": 4,
                                                   "linetype": "CENTER"})
    msp.add_blockref("FRAME", (0, 20), dxfattribs={"rotation": -30, "layer": "DOORS"})
    grid = msp.add_blockref("door", (30, 0), dxfattribs={"rotation": 10, "color": 30})
    grid.dxf.column_count, grid.dxf.row_count = 2, 3
    grid.dxf.column_spacing, grid.dxf.row_spacing = 4, 3
    grid.add_attrib("TAG", "cell", insert=(30.5, -1), dxfattribs={"height": 0.25})
    tagged = msp.add_blockref("Door", (40, 40), dxfattribs={"layer": "NOTES"})
    tagged.add_attrib("TAG", "D-1", insert=(41, 39.5), dxfattribs={"height": 0.3, "rotation": 5, "color": 2})
    tagged.add_attrib("HIDDEN", "no", insert=(41, 39), dxfattribs={"height": 0.3, "flags": 1})
    msp.add_blockref("MARK", (0, -10), dxfattribs={"xscale": -1.5, "yscale": 1.5, "rotation": 20})
    msp.add_blockref("MARK", (10, -10), dxfattribs={"xscale": 2, "yscale": 0.5, "color": 3})
    dim = msp.add_linear_dim(base=(3, 32), p1=(0, 30), p2=(5, 30), dxfattribs={"layer": "NOTES"})
    dim.render()
    doc.saveas(path)


def planes(path):
    doc = new_document()
    msp = doc.modelspace()
    msp.add_line((0, 0, 5), (1, 2, -3))
    msp.add_point((3, 4, 7))
    msp.add_polyline3d([(0, 0, 1), (1, 0, 2), (1, 1, 3)], close=True)
    for extrusion in [(0, 0, -1), (0, 0, 1)]:
        attribs = {"extrusion": extrusion}
        msp.add_circle((5, -2, 1), 1.5, dxfattribs=attribs)
        msp.add_arc((3, 1, 2), 2, 20, 110, dxfattribs=attribs)
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (2, 0, 0, 0, 0), (2, 2, 0, 0, -1)], format="xyseb",
                           dxfattribs=dict(attribs, elevation=3))
        poly = msp.add_polyline2d([(10, 0), (12, 0), (12, 2)], close=True, dxfattribs=attribs)
        poly.dxf.elevation = (0, 0, 2)
    # Tilted planes: a circle turns into an ellipse, a straight polyline into lines, a text keeps
    # its size and takes the plan direction of its baseline.
    for extrusion in [(1, 0, 1), (0.3, -0.8, 0.5), (1, 0, 0)]:
        attribs = {"extrusion": extrusion}
        msp.add_circle((2, 3, 1), 1.25, dxfattribs=attribs)
        msp.add_lwpolyline([(0, 0), (2, 0), (2, 1)], dxfattribs=dict(attribs, elevation=1.5))
        msp.add_text("Tilted", dxfattribs=dict(attribs, insert=(1, 2, 0.5), height=0.4, rotation=30))
    doc.saveas(path)


def polylines(path):
    doc = new_document()
    doc.layers.new("PLAN", dxfattribs={"color": 2, "linetype": "HIDDEN2"})
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 0, 0, 0), (4, 0, 0, 0, 1), (4, 4, 0, 0, -0.25), (0, 4, 0, 0, 0.4142)],
                       format="xyseb", close=True, dxfattribs={"layer": "PLAN"})
    msp.add_lwpolyline([(10, 0, 0.2, 0.5, 0), (12, 1, 0.5, 0.2, 2), (14, 0, 0, 0, 0)], format="xyseb",
                       dxfattribs={"const_width": 0.1, "elevation": 2, "color": 6, "linetype": "DASHED"})
    msp.add_lwpolyline([(20, 0), (21, 0)], close=True)
    for k in range(5):
        msp.add_point((k, -k * 0.5, k), dxfattribs={"color": k + 1})
    doc.saveas(path)


def table(path):
    doc = new_document("R2010")
    doc.layers.new("GRID", dxfattribs={"color": 4})
    cells = doc.blocks.new_anonymous_block("T")
    cells.add_line((0, 0), (4, 0), dxfattribs={"color": 1})
    cells.add_line((0, -1), (4, -1), dxfattribs={"layer": "GRID"})
    cells.add_line((0, 0), (0, -1))
    cells.add_text("Cell", dxfattribs={"insert": (0.2, -0.8), "height": 0.5, "color": 0})
    doc.modelspace().add_line((0, 0), (1, 1))
    doc.saveas(path)
    record = ["  0", "ACAD_TABLE", "  5", "ABCD", "330", doc.modelspace().block_record_handle, "100", "AcDbEntity",
              "  8", "GRID", " 62", "3", "100", "AcDbBlockReference", "  2", cells.name, " 10", "5.0", " 20", "6.0",
              " 30", "0.0", "100", "AcDbTable", "280", "0", " 90", "22", " 91", "2", " 92", "1"]
    with open(path) as f:
        text = f.read()
    at = text.rindex("  0\nENDSEC", 0, text.index("ENDSEC", text.index("ENTITIES")) + 6)
    text = text[:at] + "\n".join(record) + "\n" + text[at:]
    with open(path, "w") as f:
        f.write(text)


def curves(path):
    doc = new_document()
    block = doc.blocks.new("CURVES", base_point=(0, 0))

    def shapes(layout, at):
        x, y = at
        layout.add_ellipse((x + 1, y + 1), major_axis=(2, 0.5), ratio=0.4)
        layout.add_ellipse((x + 6, y + 1), major_axis=(0, 1.5), ratio=0.5, start_param=0.5, end_param=4)
        layout.add_ellipse((x + 6, y + 5), major_axis=(1, 1), ratio=0.3, start_param=5, end_param=1)
        layout.add_open_spline([(x, y + 4), (x + 1, y + 6), (x + 2, y + 3), (x + 4, y + 5)], degree=3)
        layout.add_circle((x + 9, y + 1), 1)
        layout.add_arc((x + 9, y + 5), 1.2, 30, 250)
        layout.add_lwpolyline([(x + 11, y), (x + 13, y, 0.6), (x + 13, y + 2)], format="xyb")

    shapes(block, (0, 0))
    msp = doc.modelspace()
    shapes(msp, (0, -10))
    msp.add_blockref("CURVES", (0, 10), dxfattribs={"xscale": 2, "yscale": 0.7, "rotation": 25})
    msp.add_blockref("CURVES", (20, -10), dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_ellipse((25, 10), major_axis=(2, 1), ratio=0.5, start_param=1, end_param=5,
                    dxfattribs={"extrusion": (0, 0, -1)})
    tilted = {"extrusion": (0.3, -0.5, 0.81)}
    msp.add_arc((20, 20, 1), 2, 40, 300, dxfattribs=tilted)
    msp.add_lwpolyline([(20, 25), (23, 25, 0), (23, 28)], format="xyb", dxfattribs=dict(tilted, elevation=1))
    poly = msp.add_lwpolyline([(20, 30, 0.8), (23, 30), (23, 33)], format="xyb", dxfattribs=tilted)
    doc.saveas(path)


def chain_row(head, e, control):
    """A curve drawn as a chain of arcs, its tolerance a thousandth of the larger side of the box
    of `control` (the spline's control points, or what stands for an ellipse's semi-major axis)."""
    xs, ys = [p.x for p in control], [p.y for p in control]
    tolerance = max(max(xs) - min(xs), max(ys) - min(ys)) / 1000
    points = [p for p in e.flattening(tolerance / 20)]
    return ["CHAIN"] + head[1:] + [points[0].x, points[0].y, points[-1].x, points[-1].y, tolerance] + \
        [v for p in points for v in (p.x, p.y)]


def semi_major_box(e):
    """Two points a semi-major axis apart, for an ellipse's tolerance."""
    c, u = e.dxf.center, Vec3(e.dxf.major_axis)
    v = Vec3(e.dxf.extrusion).normalize().cross(u) * e.dxf.ratio
    # The plan's semi-major axis: the largest of |u cos t + v sin t| in plan.
    a = max(Vec3(p.x, p.y, 0).magnitude for p in (u * math.cos(t / 50 * math.pi) + v * math.sin(t / 50 * math.pi)
                                                   for t in range(100)))
    return [Vec3(c.x, c.y), Vec3(c.x + a, c.y)]


def ocs_of(e):
    return e.ocs() if e.dxf.hasattr("extrusion") else ezdxf.math.OCS()


def arc_row(e):
    ocs = ocs_of(e)
    c, r = e.dxf.center, e.dxf.radius
    sweep = (e.dxf.end_angle - e.dxf.start_angle) % 360
    middle = math.radians(e.dxf.start_angle + sweep / 2)
    m = ocs.to_wcs(Vec3(c.x + r * math.cos(middle), c.y + r * math.sin(middle), c.z))
    s, f, wc = e.start_point, e.end_point, ocs.to_wcs(c)
    return [wc.x, wc.y, r, s.x, s.y, f.x, f.y, m.x, m.y]


def plan_is_circle(e):
    z = ocs_of(e).uz
    return math.isclose(z.x, 0, abs_tol=1e-12) and math.isclose(z.y, 0, abs_tol=1e-12)


def describe(e, p, out):
    t = e.dxftype()
    head = [t, p.layer, str(aci_of(p.color)), p.linetype_name]
    if t == "LINE":
        s, f = e.dxf.start, e.dxf.end
        out.append(head + [s.x, s.y, f.x, f.y])
    elif t == "POINT":
        out.append(head + [e.dxf.location.x, e.dxf.location.y])
    elif t == "CIRCLE" and plan_is_circle(e):
        c = ocs_of(e).to_wcs(e.dxf.center)
        out.append(head + [c.x, c.y, e.dxf.radius])
    elif t == "CIRCLE":
        points = [v for q in e.vertices([30 * k for k in range(12)]) for v in (q.x, q.y)]
        out.append(["CURVE"] + head[1:] + points)
    elif t == "ELLIPSE" and e.dxf.start_param == 0 and math.isclose(e.dxf.end_param, 2 * math.pi):
        points = [v for q in e.vertices([math.pi / 6 * k for k in range(12)]) for v in (q.x, q.y)]
        out.append(["CURVE"] + head[1:] + points)
    elif t == "ELLIPSE":
        out.append(chain_row(head, e, semi_major_box(e)))
    elif t == "SPLINE":
        out.append(chain_row(head, e, [Vec3(p) for p in e.control_points]))
    elif t == "ARC" and plan_is_circle(e):
        out.append(head + arc_row(e))
    elif t == "ARC":
        out.append(chain_row(head, e, semi_major_box(ezdxf.entities.Ellipse.from_arc(e))))
    elif t in ("TEXT", "ATTRIB"):
        ocs = ocs_of(e)
        insert = ocs.to_wcs(e.dxf.insert)
        align = ocs.to_wcs(e.dxf.align_point) if e.dxf.hasattr("align_point") else insert
        direction = ocs.to_wcs(Vec3.from_deg_angle(e.dxf.rotation))
        angle = math.degrees(math.atan2(direction.y, direction.x)) % 360
        out.append(["TEXT"] + head[1:] + [insert.x, insert.y, align.x, align.y, e.dxf.height, angle,
                                          e.dxf.halign, e.dxf.valign, e.dxf.text])
    elif t in ("LWPOLYLINE", "POLYLINE") and not (t == "POLYLINE" and e.is_3d_polyline):
        for part in e.virtual_entities():
            if part.dxftype() == "LINE":
                s, f = part.dxf.start, part.dxf.end
                out.append(["SEGMENT"] + head[1:] + [s.x, s.y, f.x, f.y, (s.x + f.x) / 2, (s.y + f.y) / 2])
            elif plan_is_circle(part):
                row = arc_row(part)
                out.append(["SEGMENT"] + head[1:] + row[3:])
            else:
                out.append(chain_row(head, part, semi_major_box(ezdxf.entities.Ellipse.from_arc(part))))
    elif t == "MTEXT":
        # The first line's baseline starts a height below a top-left attachment point.
        lines = [line for line in e.plain_text().split("\n") if line.strip()]
        ucs, height = e.ucs(), e.dxf.char_height
        start = ucs.to_wcs(Vec3(0, -height, 0))
        direction = ucs.ux
        angle = math.degrees(math.atan2(direction.y, direction.x)) % 360
        out.append(head + [len(lines), lines[0] if lines else "", e.dxf.attachment_point, start.x, start.y, angle,
                           height * ucs.uy.magnitude])
    elif t == "POLYLINE":
        parts = list(e.virtual_entities())
        if e.is_closed:  # ezdxf gives the closing line first, the import last
            parts = parts[1:] + parts[:1]
        for part in parts:
            s, f = part.dxf.start, part.dxf.end
            out.append(["LINE"] + head[1:] + [s.x, s.y, f.x, f.y])
    else:
        out.append(head)


COLOURS = {}


def aci_of(colour):
    return COLOURS.get(colour[:7].lower(), 7)


def table_properties(e, ctx):
    """A table's layer and colour, which ezdxf keeps as bare groups."""
    tags = e.xtags.get_subclass("AcDbEntity")
    p = Properties()
    p.layer = tags.get_first_value(8, "0")
    p.color = ctx.resolve_aci_color(int(tags.get_first_value(62, 256)), p.layer)
    return p


def walk(entities, ctx, out):
    for e in entities:
        if e.dxftype() == "ATTDEF":
            continue
        p = table_properties(e, ctx) if e.dxftype() == "ACAD_TABLE" else ctx.resolve_all(e)
        if not p.is_visible:
            continue
        t = e.dxftype()
        if t == "INSERT":
            ctx.push_state(p)
            for one in (e.multi_insert() if e.mcount > 1 else [e]):
                walk(one.virtual_entities(), ctx, out)
                walk(one.attribs, ctx, out)
            ctx.pop_state()
        elif t == "DIMENSION":
            ctx.push_state(p)
            walk(e.virtual_entities(), ctx, out)
            ctx.pop_state()
        elif t == "ACAD_TABLE":
            ctx.push_state(p)
            walk(e.__virtual_entities__(), ctx, out)
            ctx.pop_state()
        else:
            describe(e, p, out)


def read(path):
    from ezdxf.colors import DXF_DEFAULT_COLORS, int2rgb
    for index in range(255, 0, -1):
        COLOURS["#%02x%02x%02x" % int2rgb(DXF_DEFAULT_COLORS[index])] = index
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    ctx = RenderContext(doc)
    ctx.set_current_layout(msp)
    out = []
    walk(msp, ctx, out)
    for row in out:
        print("\t".join(v if isinstance(v, str) else number(v) for v in row))


if __name__ == "__main__":
    {"inserts": inserts, "planes": planes, "polylines": polylines, "table": table,
     "curves": curves}[sys.argv[1]](sys.argv[2])
    read(sys.argv[2])
