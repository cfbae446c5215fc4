"""Writes an AC1009 sample drawing with ezdxf, then reads it back with ezdxf and prints what
ezdxf finds there, one primitive a line: the lines, circles, arcs and texts of the model space in
their order, each polyline as the lines and arcs it is made of, and last the lines each block
insert places, insert by insert.

usage: ezdxf_samples.py FILE
"""
import sys

import ezdxf

LINE_TYPES = ["CONTINUOUS", "BROKEN", "HIDDEN", "DASHED", "GENLT_0", "GENLT_1", "GENLT_2", "GENLT_3",
              "GENLT_4", "GENLT_5", "GENLT_6", "BORDER", "DASHDOT", "GENLT_7", "GENLT_8", "GENLT_9",
              "DIVIDE", "PHANTOM", "DOT"]
LAYERS = ["WALLS", "DOORS", "NOTES"]


def write(path):
    # No standard set-up: its dimension arrows are blocks whose polylines the import would take
    # for drawing entities.
    doc = ezdxf.new("R12")
    for name in LINE_TYPES:
        if name not in doc.linetypes:
            doc.linetypes.new(name, dxfattribs={"description": name, "pattern": [1.0, 0.75, -0.25]})
    for name in LAYERS:
        doc.layers.new(name)
    msp = doc.modelspace()
    for k in range(15):
        attribs = {"color": k + 1, "linetype": LINE_TYPES[k % len(LINE_TYPES)], "layer": LAYERS[k % 3]}
        msp.add_line((k, 0.5 * k), (k + 1.5, 2.25 - k), dxfattribs=attribs)
        msp.add_circle((3 * k, 10), 0.5 + k / 10, dxfattribs=attribs)
        msp.add_arc((3 * k, 20), 1 + k / 8, 10 * k + 5, 200 + 7 * k, dxfattribs=attribs)
    for k, align in enumerate(["LEFT", "CENTER", "RIGHT"]):
        text = msp.add_text("Note \u00e9 %d" % k, dxfattribs={"height": 0.25 + k / 8, "rotation": 30 * k,
                                                           "color": 4 + k, "layer": "NOTES"})
        text.set_pos((k, 30 + k), (k + 4, 31 + k), align=align)
    open_points = [(0, 40, 0, 0, 0.5), (2, 40, 0, 0, 0), (3, 41, 0, 0, -1), (5, 41, 0, 0, 0)]
    msp.add_polyline2d(open_points, format="xyseb", dxfattribs={"color": 3, "linetype": "DASHED", "layer": "WALLS"})
    closed_points = [(10, 40, 0, 0, 0), (12, 40, 0, 0, 1), (12, 42, 0, 0, 0), (10, 42, 0, 0, -0.25)]
    msp.add_polyline2d(closed_points, format="xyseb", close=True, dxfattribs={"color": 5, "layer": "DOORS"})
    block = doc.blocks.new("HCDOOR", base_point=(0, 0))
    block.add_line((0, 0), (1, 0), dxfattribs={"color": 2, "layer": "DOORS", "linetype": "DOT"})
    block.add_line((1, 0), (1, 2.5), dxfattribs={"color": 6, "layer": "WALLS"})
    msp.add_blockref("HCDOOR", (20, 50), dxfattribs={"xscale": 2, "yscale": 1.5, "rotation": 30})
    msp.add_blockref("HCDOOR", (25, 55))
    doc.saveas(path)


def number(v):
    return "%.9g" % v


def describe(e, out):
    t = e.dxftype()
    head = [t, e.dxf.layer, str(e.dxf.color), e.dxf.linetype]
    if t == "LINE":
        out.append(head + [number(c) for c in (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)])
    elif t == "CIRCLE":
        out.append(head + [number(c) for c in (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)])
    elif t == "ARC":
        s, f = e.start_point, e.end_point
        out.append(head + [number(c) for c in (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, s.x, s.y, f.x, f.y)])
    elif t == "TEXT":
        align = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
        out.append(head + [str(e.dxf.halign)] + [number(c) for c in (e.dxf.insert.x, e.dxf.insert.y, align.x, align.y,
                                                                      e.dxf.height, e.dxf.rotation)] + [e.dxf.text])


def read(path):
    doc = ezdxf.readfile(path)
    out, inserts = [], []
    for e in doc.modelspace():
        if e.dxftype() == "POLYLINE":
            for part in e.virtual_entities():
                describe(part, out)
        elif e.dxftype() == "INSERT":
            for part in e.virtual_entities():
                describe(part, inserts)
        else:
            describe(e, out)
    for row in out + inserts:
        print("\t".join(row))


if __name__ == "__main__":
    write(sys.argv[1])
    read(sys.argv[1])
