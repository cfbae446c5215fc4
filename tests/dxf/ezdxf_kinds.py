"""Writes small DXF files with ezdxf, one for each kind of entity or file feature the import reads,
for the tests that hold the import against ezdxf.

usage:
  ezdxf_kinds.py OUTDIR [KIND...]   writes OUTDIR/KIND.dxf for each KIND named, every kind when
                                    none is named
  ezdxf_kinds.py --list             prints the kinds, one a line

Every file is an AC1024 (R2010) text DXF drawing without units ($INSUNITS 0) unless its kind says
otherwise, its model space a few dozen units across, so that each kind's figures stand apart at
1000 x 1000 pixels.
"""
import math
import os
import sys

import ezdxf
from ezdxf import colors
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec2, Vec3
from ezdxf.render import mleader

TILTED = Vec3(0.3, -0.5, 0.81).normalize()
MIRRORED = (0, 0, -1)


def new_doc(setup=False, units=0):
    doc = ezdxf.new("R2010", setup=setup, units=units)
    return doc, doc.modelspace()


def lwpolyline():
    """Open and closed polylines with bulges, a segment with start and end widths, one of
    constant width, one raised to an elevation, one in the mirrored plane. The widths are narrow
    enough that a band's outline stays within two pixels of its centre line at 1000 pixels."""
    doc, msp = new_doc()
    msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (4, 0, 0, 0, 0), (6, 2, 0, 0, -1), (8, 2, 0, 0, 0)], format="xyseb")
    msp.add_lwpolyline([(10, 0, 0, 0, 0), (14, 0, 0, 0, 1), (14, 4, 0, 0, 0), (10, 4, 0, 0, -0.25)],
                       format="xyseb", close=True)
    msp.add_lwpolyline([(0, 6, 0.02, 0.04, 0), (5, 6, 0.04, 0.02, 0.4), (8, 9, 0, 0, 0)], format="xyseb")
    msp.add_lwpolyline([(10, 6), (13, 9), (16, 6)], dxfattribs={"const_width": 0.03})
    msp.add_lwpolyline([(0, 12), (4, 12, 0.3), (6, 14)], format="xyb", dxfattribs={"elevation": 2.5})
    msp.add_lwpolyline([(-10, 12), (-14, 12, 0.5), (-16, 15)], format="xyb", dxfattribs={"extrusion": MIRRORED})
    return doc


def point():
    """Points in a ring and on a line, one raised above the plane."""
    doc, msp = new_doc()
    for k in range(24):
        a = 2 * math.pi * k / 24
        msp.add_point((10 + 8 * math.cos(a), 10 + 8 * math.sin(a)))
    for k in range(10):
        msp.add_point((k * 2, -2))
    msp.add_point((10, 10, 5))
    return doc


def ellipse():
    """Whole ellipses, turned and upright; elliptical arcs by their parameters, one crossing
    parameter 0, one in the mirrored plane (clockwise in plan)."""
    doc, msp = new_doc()
    msp.add_ellipse((0, 0), major_axis=(5, 0), ratio=0.5)
    msp.add_ellipse((14, 0), major_axis=(2, 3), ratio=0.4)
    msp.add_ellipse((0, 10), major_axis=(4, 1), ratio=0.6, start_param=0.3, end_param=2.5)
    msp.add_ellipse((12, 10), major_axis=(0, -3), ratio=0.7, start_param=5.5, end_param=1.2)
    msp.add_ellipse((24, 10), major_axis=(3, 0), ratio=0.5, start_param=0.2, end_param=2.0,
                    dxfattribs={"extrusion": MIRRORED})
    return doc


def spline():
    """Splines by control points: degree 2 and 3 open, rational (a weighted point), closed
    periodic."""
    doc, msp = new_doc()
    msp.add_open_spline([(0, 0), (2, 4), (4, 0), (6, 4)], degree=2)
    msp.add_open_spline([(0, 6), (2, 10), (4, 6), (6, 10), (8, 6), (10, 10)], degree=3)
    msp.add_rational_spline([(12, 0), (14, 6), (18, 6), (20, 0)], weights=[1, 3, 0.5, 1], degree=3)
    msp.add_spline().set_closed([(12, 8, 0), (16, 8, 0), (18, 12, 0), (14, 14, 0), (11, 11, 0)], degree=3)
    return doc


def spline_fit():
    """Splines by fit points alone, one with end tangents."""
    doc, msp = new_doc()
    msp.add_spline([(0, 0), (3, 4), (6, 1), (9, 5), (12, 0)])
    s = msp.add_spline([(0, 8), (4, 12), (8, 9), (12, 12)])
    s.dxf.start_tangent = Vec3(0, 1, 0)
    s.dxf.end_tangent = Vec3(1, -1, 0)
    return doc


def mtext():
    """MTEXT at each of the nine attachment points, with line breaks, a "/" stack, a rotation by
    its direction and by angle, line spacing, and a reference width that wraps its words."""
    doc, msp = new_doc()
    for k in range(9):
        msp.add_mtext("Attach %d\\Psecond line" % (k + 1), dxfattribs={
            "insert": ((k % 3) * 12, 20 - (k // 3) * 8), "char_height": 0.8, "attachment_point": k + 1})
    msp.add_mtext("Stack \\S1/2; inch", dxfattribs={"insert": (0, -6), "char_height": 1})
    msp.add_mtext("Turned by direction", dxfattribs={"insert": (20, -6), "char_height": 0.7,
                                                    "text_direction": (1, 1, 0)})
    msp.add_mtext("Turned by angle\\Pwide spacing", dxfattribs={"insert": (0, -12), "char_height": 0.7,
                                                               "rotation": -15, "line_spacing_factor": 1.5})
    msp.add_mtext("a reference width wraps these words onto several lines",
                  dxfattribs={"insert": (20, -12), "char_height": 0.7, "width": 10})
    return doc


def mtext_stacks():
    """MTEXT stacks ("\\S") of every kind: tolerances ("^", the caret with and without the blank
    after it) after text, a fraction ("/") between texts, a slanted one ("#"), subscripts and
    superscripts (one part empty), parts of two lengths and with a blank, stacks in braces at 0.7
    of the height, a stack at attachments 5 and 9 (a line before it), one at 6 smaller than the
    word it touches, a turned one, and stacks in lines that wrap. No part holds a "/" or a "^"."""
    doc, msp = new_doc()
    left = [
        "50{\\S+0.1^ -0.2;}",
        "Tol 50\\S+0.1^-0.2; mm",
        "1{\\S1/2;}\" pipe",
        "I\\S^ 1;= I\\S^0;x(1 - p)",
        "x\\S2^;+y\\S2^ ;",
        "a \\S3#4; b",
        "\\S12 /3; and \\S1/23;",
        "31{\\H0.7x;\\S+0.1^ -0.2;} in",
    ]
    for k, content in enumerate(left):
        msp.add_mtext(content, dxfattribs={"insert": (0, -5 * k), "char_height": 1})
    for k, attachment in enumerate((5, 9)):
        msp.add_mtext("Top\\P50{\\S1/2;} and", dxfattribs={"insert": (24, -9 * k), "char_height": 1,
                                                                 "attachment_point": attachment})
    msp.add_mtext("\\H3;Big{\\H0.3x;\\S3/8;}", dxfattribs={"insert": (32, -12), "char_height": 1,
                                                               "attachment_point": 6})
    msp.add_mtext("Turned \\S1/2; in", dxfattribs={"insert": (20, -18), "char_height": 1, "rotation": 30})
    msp.add_mtext("alpha beta 1\\S1/2;\" gamma delta \\S3#4;epsilon zeta",
                  dxfattribs={"insert": (20, -26), "char_height": 1, "width": 9})
    return doc


def aligned_text():
    """Aligned TEXT between two points, level, slanted and running backwards, next to a left
    one."""
    doc, msp = new_doc()
    msp.add_text("Aligned", dxfattribs={"height": 1}).set_placement(
        (0, 0), (12, 0), align=TextEntityAlignment.ALIGNED)
    msp.add_text("Slanted", dxfattribs={"height": 1}).set_placement(
        (16, 0), (24, 6), align=TextEntityAlignment.ALIGNED)
    msp.add_text("Backwards", dxfattribs={"height": 1}).set_placement(
        (12, 6), (2, 8), align=TextEntityAlignment.ALIGNED)
    msp.add_text("Left", dxfattribs={"height": 1, "insert": (16, 10)})
    return doc


def fitted_text():
    """Fitted TEXT between two points: one longer at its own height than the distance, one
    shorter, one slanted."""
    doc, msp = new_doc()
    msp.add_text("Squeezed fit", dxfattribs={"height": 1.5}).set_placement(
        (0, 0), (5, 0), align=TextEntityAlignment.FIT)
    msp.add_text("Stretched", dxfattribs={"height": 1}).set_placement(
        (0, 4), (14, 4), align=TextEntityAlignment.FIT)
    msp.add_text("Slanted fit", dxfattribs={"height": 0.8}).set_placement(
        (16, 0), (22, 8), align=TextEntityAlignment.FIT)
    return doc


def _door(doc, name="DOOR"):
    block = doc.blocks.new(name, base_point=(1, 0))
    block.add_line((1, 0), (4, 0))
    block.add_arc((1, 0), 3, 0, 90)
    block.add_lwpolyline([(1, 0), (1, 3), (1.2, 3), (1.2, 0)], close=True)
    block.add_circle((3, 2), 0.4)
    block.add_text("D", dxfattribs={"insert": (2, 0.5), "height": 0.5})
    return block


def insert():
    """Inserts of a block (not named "HC...") with a base point: plain, unequal and negative
    scales, rotation, and in the mirrored plane."""
    doc, msp = new_doc()
    _door(doc)
    msp.add_blockref("DOOR", (0, 0))
    msp.add_blockref("DOOR", (8, 0), dxfattribs={"xscale": 2, "yscale": 0.5})
    msp.add_blockref("DOOR", (16, 0), dxfattribs={"xscale": -1, "yscale": 1.5})
    msp.add_blockref("DOOR", (0, 8), dxfattribs={"xscale": 1, "yscale": -1, "rotation": 30})
    msp.add_blockref("DOOR", (10, 10), dxfattribs={"xscale": 1.5, "yscale": 1.5, "rotation": 135})
    msp.add_blockref("DOOR", (20, 8), dxfattribs={"extrusion": MIRRORED})
    return doc


def minsert():
    """A MINSERT: three columns and two rows of a turned block."""
    doc, msp = new_doc()
    _door(doc)
    ref = msp.add_blockref("DOOR", (0, 0), dxfattribs={"rotation": 10})
    ref.grid(size=(2, 3), spacing=(6, 7))
    return doc


def nested_insert():
    """A block inserted in a block inserted in the model space, two levels, members on layer "0"
    and coloured BYBLOCK taking the layer and colour of the insert that places them, others
    keeping their own."""
    doc, msp = new_doc()
    doc.layers.add("WALLS", color=3)
    doc.layers.add("OWN", color=5)
    inner = doc.blocks.new("PANE", base_point=(0, 0))
    inner.add_line((0, 0), (2, 0), dxfattribs={"layer": "0", "color": 0})
    inner.add_line((2, 0), (2, 1), dxfattribs={"layer": "0", "color": 256})
    inner.add_line((2, 1), (0, 1), dxfattribs={"layer": "OWN", "color": 256})
    inner.add_circle((1, 0.5), 0.3, dxfattribs={"layer": "0", "color": 1})
    outer = doc.blocks.new("WINDOW", base_point=(0, 0))
    outer.add_blockref("PANE", (0, 0), dxfattribs={"layer": "0", "color": 0})
    outer.add_blockref("PANE", (3, 0), dxfattribs={"xscale": 1, "yscale": 2, "rotation": 20})
    outer.add_lwpolyline([(-0.5, -0.5), (6, -0.5), (6, 3), (-0.5, 3)], close=True, dxfattribs={"layer": "0"})
    msp.add_blockref("WINDOW", (0, 0), dxfattribs={"layer": "WALLS", "color": 6})
    msp.add_blockref("WINDOW", (10, 2), dxfattribs={"layer": "WALLS", "xscale": 2, "yscale": -1, "rotation": 45})
    msp.add_blockref("WINDOW", (0, 10), dxfattribs={"layer": "OWN", "rotation": -30})
    return doc


def attrib():
    """Inserts with ATTRIBs of several justifications, one invisible; the block's ATTDEFs are its
    template and not drawn."""
    doc, msp = new_doc()
    block = doc.blocks.new("TAG", base_point=(0, 0))
    block.add_lwpolyline([(0, 0), (6, 0), (6, 2), (0, 2)], close=True)
    block.add_attdef("NAME", (0.2, 0.5), dxfattribs={"height": 0.6})
    block.add_attdef("HIDDEN", (0.2, 1.2), dxfattribs={"height": 0.4, "flags": 1})
    for k, (x, y, rotation) in enumerate([(0, 0, 0), (10, 0, 0), (0, 6, 20)]):
        ref = msp.add_blockref("TAG", (x, y), dxfattribs={"rotation": rotation})
        ref.add_auto_attribs({"NAME": "Room %d" % (k + 1), "HIDDEN": "secret"})
    ref = msp.add_blockref("TAG", (12, 8))
    a = ref.add_attrib("NAME", "Centred", (15, 9), dxfattribs={"height": 0.5})
    a.set_placement((15, 9), align=TextEntityAlignment.MIDDLE_CENTER)
    b = ref.add_attrib("NOTE", "Right top", (18, 7.5), dxfattribs={"height": 0.4})
    b.set_placement((18, 7.5), align=TextEntityAlignment.TOP_RIGHT)
    return doc


def dimension():
    """Linear, aligned, radial and angular dimensions with their rendered geometry blocks."""
    doc, msp = new_doc(setup=True)
    msp.add_line((0, 0), (10, 0))
    msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF").render()
    msp.add_aligned_dim(p1=(12, 0), p2=(18, 6), distance=1.5, dimstyle="EZDXF").render()
    msp.add_circle((4, 14), 3)
    msp.add_radius_dim((4, 14), radius=3, angle=45, dimstyle="EZ_RADIUS").render()
    msp.add_angular_dim_cra((16, 14), 3, 10, 80, 1, dimstyle="EZ_CURVED").render()
    return doc


def dimension_tolerance():
    """Linear dimensions drawn by their blocks whose texts carry a tolerance and limits, which
    ezdxf writes as MTEXT stacks at 0.7 of the height ("{\\H0.70x;\\S+0.10^ -0.20;}")."""
    doc, msp = new_doc(setup=True)
    msp.add_line((0, 0), (10, 0))
    toleranced = msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF")
    toleranced.set_tolerance(0.1, 0.2, hfactor=0.7)
    toleranced.render()
    msp.add_line((0, 6), (8, 6))
    limited = msp.add_linear_dim(base=(0, 9), p1=(0, 6), p2=(8, 6), dimstyle="EZDXF")
    limited.set_limits(0.1, 0.2, hfactor=0.7)
    limited.render()
    return doc


def leader():
    """LEADERs: straight with an arrowhead, straight without, a spline path, and one of a text
    annotation whose hook line runs on under its text, its arrowhead enlarged by an override of
    its dimension style."""
    doc, msp = new_doc(setup=True)
    msp.add_leader([(0, 0), (4, 4), (8, 4)])
    no_arrow = msp.add_leader([(0, 8), (3, 12), (7, 12)])
    no_arrow.dxf.has_arrowhead = 0
    curved = msp.add_leader([(10, 0), (12, 5), (15, 3), (18, 6)])
    curved.dxf.path_type = 1
    noted = msp.add_leader([(12, 14), (15, 10), (18, 10)], override={"dimasz": 0.6, "dimgap": 0.2})
    noted.dxf.annotation_type = 0
    noted.dxf.text_width = 5
    return doc


def multileader():
    """MULTILEADERs with text content: one leader line, two leader lines on one side, and a
    centred text of two lines whose red spline leader has a small arrowhead, its text by layer."""
    doc, msp = new_doc(setup=True)
    ml = msp.add_multileader_mtext("Standard")
    ml.set_content("Note one", char_height=0.8)
    ml.add_leader_line(mleader.ConnectionSide.left, [Vec2(0, 0), Vec2(3, 3)])
    ml.build(insert=Vec2(5, 4))
    ml = msp.add_multileader_mtext("Standard")
    ml.set_content("Two leaders", char_height=0.8)
    ml.add_leader_line(mleader.ConnectionSide.right, [Vec2(22, 0)])
    ml.add_leader_line(mleader.ConnectionSide.right, [Vec2(24, 10), Vec2(22, 8)])
    ml.build(insert=Vec2(12, 5))
    doc.layers.add("NOTES", color=5)
    ml = msp.add_multileader_mtext("Standard", dxfattribs={"layer": "NOTES"})
    ml.set_content("Curved\\Pleader", char_height=0.8, alignment=mleader.TextAlignment.center, color=256)
    ml.set_leader_properties(color=1, leader_type=mleader.LeaderType.splines)
    ml.set_arrow_properties(size=1)
    ml.add_leader_line(mleader.ConnectionSide.left, [Vec2(2, 16), Vec2(4, 20), Vec2(7, 19)])
    ml.build(insert=Vec2(12, 20))
    # The line's own colour: ezdxf 0.18 takes a line's colour "by block" as its own, not as the
    # colour its MULTILEADER gives its leader lines.
    ml.multileader.context.leaders[0].lines[0].color = colors.encode_raw_color(1)
    return doc


def mline():
    """MLINEs of the standard style: open, closed, and with the top and bottom justifications."""
    doc, msp = new_doc()
    msp.add_mline([(0, 0), (10, 0), (10, 6), (16, 10)])
    msp.add_mline([(20, 0), (28, 0), (28, 8), (20, 8)], close=True)
    msp.add_mline([(0, 12), (8, 16)], dxfattribs={"justification": 0, "scale_factor": 2})
    msp.add_mline([(10, 12), (18, 16)], dxfattribs={"justification": 2})
    return doc


def solid():
    """SOLIDs: a quadrilateral (points in the file's 1, 2, 3, 4 order), a triangle, one in the
    mirrored plane."""
    doc, msp = new_doc()
    msp.add_solid([(0, 0), (6, 0), (0, 4), (6, 5)])
    msp.add_solid([(8, 0), (14, 0), (11, 5)])
    msp.add_solid([(-2, 8), (-8, 8), (-2, 12), (-8, 13)], dxfattribs={"extrusion": MIRRORED})
    return doc


def trace():
    """TRACEs, which keep the SOLID's point order."""
    doc, msp = new_doc()
    msp.add_trace([(0, 0), (10, 0), (0, 1), (10, 1)])
    msp.add_trace([(0, 4), (8, 8), (-0.5, 5), (7.5, 9)])
    return doc


def face3d():
    """3DFACEs: all edges shown, and with invisible edges (flags 1, 2, 4, 8 and mixes)."""
    doc, msp = new_doc()
    msp.add_3dface([(0, 0, 0), (6, 0, 1), (6, 5, 2), (0, 5, 0)])
    for k, flags in enumerate([1, 2, 4, 8, 5, 10]):
        x = 8 + 7 * (k % 3)
        y = 8 * (k // 3)
        msp.add_3dface([(x, y, 0), (x + 5, y, 0), (x + 5, y + 5, 3), (x, y + 5, 0)],
                       dxfattribs={"invisible": flags})
    msp.add_3dface([(0, 8, 0), (5, 8, 0), (2, 13, 4)])
    return doc


def polyface():
    """A polyface mesh: a box of six faces in plan, with an invisible edge (a negative vertex
    index) on a seventh face."""
    doc, msp = new_doc()
    mesh = msp.add_polyface()
    p = [(0, 0, 0), (6, 0, 0), (6, 4, 0), (0, 4, 0), (1, 1, 3), (7, 1, 3), (7, 5, 3), (1, 5, 3)]
    for face in [(0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]:
        mesh.append_face([p[i] for i in face])
    mesh.append_face([(10, 0, 0), (14, 0, 0), (14, 4, 0), (10, 4, 0)])
    mesh.optimize()
    # The last face's second edge (from its second to its third vertex) is hidden: the index of its
    # second vertex turns negative.
    faces = [v for v in mesh.vertices if v.is_face_record]
    last = faces[-1]
    last.dxf.vtx1 = -abs(last.dxf.vtx1)
    return doc


def polymesh():
    """A polygon mesh of 4 x 5 vertices over a curved surface."""
    doc, msp = new_doc()
    mesh = msp.add_polymesh(size=(4, 5))
    for m in range(4):
        for n in range(5):
            mesh.set_mesh_vertex((m, n), (m * 3 + 0.4 * n, n * 2.5, math.sin(m + n)))
    return doc


def mesh():
    """A MESH: a pyramid of a square base and four triangles."""
    doc, msp = new_doc()
    m = msp.add_mesh()
    with m.edit_data() as data:
        data.vertices = [(0, 0, 0), (8, 0, 0), (8, 8, 0), (0, 8, 0), (3, 5, 6)]
        data.faces = [(0, 1, 2, 3), (0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)]
    return doc


def _hatch_boundaries(hatch):
    hatch.paths.add_polyline_path([(0, 0), (12, 0), (12, 8), (0, 8)], is_closed=True)
    hatch.paths.add_polyline_path([(3, 2), (6, 2, 1), (6, 5), (3, 5)], is_closed=True)
    edges = hatch.paths.add_edge_path()
    edges.add_arc((9, 5.5), radius=1.5, start_angle=0, end_angle=360)


def hatch_pattern():
    """A pattern HATCH (ANSI31, scaled and turned) of an outer loop with a bulged hole and a
    round hole."""
    doc, msp = new_doc()
    hatch = msp.add_hatch(color=2)
    hatch.set_pattern_fill("ANSI31", scale=0.5, angle=15)
    _hatch_boundaries(hatch)
    return doc


def hatch_solid():
    """A solid HATCH of the same loops."""
    doc, msp = new_doc()
    hatch = msp.add_hatch(color=3)
    hatch.set_solid_fill()
    _hatch_boundaries(hatch)
    return doc


def tilted():
    """A CIRCLE, an ARC, a 2D POLYLINE with a bulge and a TEXT in a plane tilted against the
    drawing's, with a LINE and a 3D POLYLINE whose points have other heights."""
    doc, msp = new_doc()
    attribs = {"extrusion": TILTED}
    msp.add_circle((4, 2, 1), 3, dxfattribs=attribs)
    msp.add_arc((-4, 8, 1), 2, 30, 200, dxfattribs=attribs)
    msp.add_polyline2d([(0, 10, 0, 0, 0), (6, 10, 0, 0, 0.6), (6, 14, 0, 0, 0), (0, 14)], format="xyseb",
                       close=True, dxfattribs=attribs)
    msp.add_text("Tilted", dxfattribs={"insert": (-6, -2), "height": 1, "rotation": 20, **attribs})
    msp.add_line((10, 0, 0), (16, 6, 8))
    msp.add_polyline3d([(10, 8, 0), (14, 9, 5), (16, 13, -3)])
    return doc


def frozen_layer():
    """A frozen layer and a layer switched off beside a shown one, with layer "0", the table's
    first, frozen too; the current layer is the shown one."""
    doc, msp = new_doc()
    doc.layers.get("0").freeze()
    doc.layers.add("SHOWN", color=3)
    doc.layers.add("FROZEN", color=1).freeze()
    doc.layers.add("OFF", color=4).off()
    doc.header["$CLAYER"] = "SHOWN"
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "SHOWN"})
    msp.add_circle((5, 5), 4, dxfattribs={"layer": "SHOWN"})
    msp.add_line((0, 0), (10, 10), dxfattribs={"layer": "FROZEN"})
    msp.add_circle((15, 5), 3, dxfattribs={"layer": "FROZEN"})
    msp.add_line((0, 10), (10, 0), dxfattribs={"layer": "OFF"})
    msp.add_line((0, 12), (10, 12), dxfattribs={"layer": "0"})
    return doc


def insunits_mm():
    """A drawing in millimetres ($INSUNITS 4): a 100 mm square, a circle of 25.4 mm radius and a
    text 5 mm high."""
    doc, msp = new_doc(units=4)
    msp.add_lwpolyline([(0, 0), (100, 0), (100, 100), (0, 100)], close=True)
    msp.add_circle((50, 50), 25.4)
    msp.add_text("100 mm", dxfattribs={"insert": (10, 105), "height": 5})
    return doc


def _basics(version):
    """Lines, a circle, an arc, texts, a 2D polyline with bulges and an insert of an "HC" block,
    on layers of their own colours."""
    doc = ezdxf.new(version, units=0)
    doc.layers.add("WALLS", color=3)
    doc.layers.add("NOTES", color=5)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "WALLS"})
    msp.add_line((10, 0), (12, 6), dxfattribs={"color": 1})
    msp.add_circle((4, 4), 2.5)
    msp.add_arc((16, 2), 3, 20, 250, dxfattribs={"layer": "WALLS"})
    msp.add_text("Binary", dxfattribs={"insert": (0, 9), "height": 1, "rotation": 10, "layer": "NOTES"})
    msp.add_text("Right", dxfattribs={"height": 0.8}).set_placement((20, 9), align=TextEntityAlignment.RIGHT)
    msp.add_polyline2d([(0, 12, 0, 0, 0.5), (6, 12, 0, 0, 0), (8, 15, 0, 0, -1), (12, 14)], format="xyseb")
    block = doc.blocks.new("HCFRAME", base_point=(0, 0))
    block.add_line((0, 0), (3, 0))
    block.add_line((3, 0), (3, 2))
    msp.add_blockref("HCFRAME", (14, 10), dxfattribs={"xscale": 1.5, "yscale": 1, "rotation": 30})
    return doc


def binary_r12():
    """An AC1009 drawing of the entities every version reads, saved as binary DXF (one-byte group
    codes)."""
    return _basics("R12"), "bin"


def binary_r2010():
    """The same drawing in AC1024, saved as binary DXF (two-byte group codes)."""
    return _basics("R2010"), "bin"


KINDS = {
    "lwpolyline": lwpolyline,
    "point": point,
    "ellipse": ellipse,
    "spline": spline,
    "spline_fit": spline_fit,
    "mtext": mtext,
    "mtext_stacks": mtext_stacks,
    "aligned_text": aligned_text,
    "fitted_text": fitted_text,
    "insert": insert,
    "minsert": minsert,
    "nested_insert": nested_insert,
    "attrib": attrib,
    "dimension": dimension,
    "dimension_tolerance": dimension_tolerance,
    "leader": leader,
    "multileader": multileader,
    "mline": mline,
    "solid": solid,
    "trace": trace,
    "3dface": face3d,
    "polyface": polyface,
    "polymesh": polymesh,
    "mesh": mesh,
    "hatch_pattern": hatch_pattern,
    "hatch_solid": hatch_solid,
    "tilted": tilted,
    "frozen_layer": frozen_layer,
    "insunits_mm": insunits_mm,
    "binary_r12": binary_r12,
    "binary_r2010": binary_r2010,
}


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(KINDS))
        return 0
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    unknown = [k for k in argv[2:] if k not in KINDS]
    if unknown:
        print("unknown kind: " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for kind in argv[2:] or KINDS:
        made = KINDS[kind]()
        doc, fmt = made if isinstance(made, tuple) else (made, "asc")
        doc.saveas(os.path.join(argv[1], kind + ".dxf"), fmt=fmt)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
