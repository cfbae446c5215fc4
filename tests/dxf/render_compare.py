"""Holds what Open DXF shows of a DXF file against what ezdxf's drawing add-on draws of it.

usage: render_compare.py [--dump PROGRAM] [--png FOLDER] [--no-units] [--recover] [--texts] [--bars]
                         FILE_OR_FOLDER...

Each file's model space is drawn twice into 1000 x 1000 pixels, in the window of ezdxf's extents
of the model space grown by 2 % about its centre, with one scale for x and y and lines one pixel
wide:
  - ezdxf's side: what ezdxf's Frontend hands to a backend of this script; line types drawn
    solid, filled polygons and paths as their outlines, hatches as their boundaries;
  - our side: what the program leaves shown after Open DXF, as tests/dxf/dxf_render_dump.cpp
    prints it (the import's units factor undone here);
  - on both sides each text line is the outline of its box, from its baseline to its cap height
    and as long as the face the program draws it in makes it (an empty line has none): ours as
    the program draws it, where and as large as the dump program says; ezdxf's as ezdxf lays it
    out with that face's widths, which the dump program measures (its --widths); a point is one
    pixel.

An MTEXT whose inline codes set heights, widths or paragraph properties or stack texts ("\H",
"\W", "\p", "\S"), or whose text style has a width factor, is laid out as ezdxf's complex MTEXT
renderer lays it out, with ezdxf's own word spacing, its stacks as two texts one over the other
(or side by side) with their bars, but as other programs draw it where ezdxf departs from them:
from its style's width factor, each line's words set on its baseline, a paragraph of the default
alignment at the attachment's side, without a reference width not broken into lines, in a box as
wide as its widest line with its paragraph's indents, a caret in a stack a divider, a stack glued
to the words it touches, and hung from a middle or bottom attachment by its letters (see
LineLayout). An
ALIGNED text of a width factor other than 1 takes the height at which it spans its points at
that factor.

For each file it prints the share of ezdxf's ink pixels that have ours within 2 pixels, the
number of those pixels, the import's result, and the kinds of entity whose ink ours misses most:

   97.31%  ink 12345  Done  lwpolyline.dxf  missing: HATCH 2.1%, MTEXT 0.6%

then how many of the file's lines of text lie within the figures below, and with --texts first
how each compares: each line ezdxf draws (an MTEXT's words joined into their line, or into their
runs between stacks, and a stack's each part) paired with the line of ours of the same text
(blanks aside; on both sides joined where a line of several heights or widths is drawn as one
text a part, and where a stack's lower part and the text after it meet) whose centre lies nearest, one row a line: whether it lies within the figures below ("ok") or not ("out"), what drew it (TEXT,
ATTRIB, ATTDEF, or MTEXT for an MTEXT's line and an attribute's embedded MTEXT), whether it is
written backwards or upside down (1) or not (0), the ratios of our capitals and length to
ezdxf's, our centre's offset from ezdxf's along the baseline in shares of ezdxf's length and
across it in shares of ezdxf's capitals, and the text; a line of ezdxf's that ours lacks is
"out" with "-" for its figures:

  text  ok  TEXT  0  1.0012  0.9987  +0.0031  -0.0042  CENTER
  texts 15 of 16 within

The figures: capitals and length within 4 %, the centre within 8 % of the length along the
baseline and within 1 % of the capitals across it (3 % for a TEXT hung from the bottom of its
letters or its middle, 10 % for an MTEXT's line).

With --bars, then each bar or slanted line that ezdxf draws of an MTEXT stack, paired with the
line of ours nearest to it: whether both its ends lie within 4 % of the bar's length of that
line's ("ok") or not ("out"), the farther end's distance in shares of the length, and the bar's
ends; and how many lie within:

  bar  ok  0.0000  1.6 -1.2 2.4 -1.2
  bars 3 of 3 within

A folder stands for the .dxf files in it. A file that ezdxf does not load, whose model space has
no extents or of which ezdxf draws nothing is listed without a figure; with --recover a file
ezdxf's readfile refuses is compared as its recover module reads it, and marked so. --png writes
each file's two images into FOLDER as NAME.png: ezdxf's ink that ours covers green, the ink ours
misses red, ours alone grey. --no-units takes what the program stores as in the file's own units
(for a program that converts none).
"""
import argparse
import math
import os
import re
import struct
import subprocess
import sys
import zlib

import ezdxf
from ezdxf import bbox, recover
from ezdxf.addons.drawing.backend import Backend
from ezdxf.addons.drawing.config import Configuration, HatchPolicy, LinePolicy
from ezdxf.addons.drawing.frontend import Frontend, is_spatial_text
from ezdxf.addons.drawing.mtext_complex import ComplexMTextRenderer
from ezdxf.addons.drawing.properties import RenderContext
from ezdxf.entities import MText
from ezdxf.enums import MTextParagraphAlignment, TextEntityAlignment
from ezdxf.math import Vec3
from ezdxf.render import abstract_mtext_renderer
from ezdxf.tools import fonts
from ezdxf.tools import text_layout as tl

SIZE = 1000  # pixels a side
PAD = 3  # blank pixels around the image, so that growing ink by NEAR stays within a row
STRIDE = SIZE + 2 * PAD
NEAR = 2  # how close ours must come, in pixels
MARGIN = 0.02  # the window's growth over the extents
TEXT_FONT = "Garamond"  # the font the program draws every imported text in
FLATNESS = 0.25  # how far a flattened curve may stray, in pixels

# How near a line of text of ours must come to ezdxf's: capitals and length, as shares of
# ezdxf's; the centre along the baseline, as a share of the length, and across it, as a share of
# the capitals, for a TEXT, for one hung from the bottom of its letters or its middle, and for an
# MTEXT's line.
SIZE_SHARE = 0.04
ALONG_SHARE = 0.08
ACROSS_TEXT, ACROSS_LOOSE, ACROSS_MTEXT = 0.01, 0.03, 0.10
BLANKS = re.compile(r"\s+")
# An MTEXT's "\H", "\W", "\p" or "\S", not an escaped backslash's letter.
LAYOUT_CODES = re.compile(r"(?<!\\)(?:\\\\)*\\[HWpS]")

# Inches per drawing unit of the $INSUNITS values Open DXF converts (AC1015 and later).
INCHES_PER_UNIT = {1: 1.0, 2: 12.0, 4: 1 / 25.4, 5: 1 / 2.54, 6: 1 / 0.0254}

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_DUMP = os.path.join(REPOSITORY, "build", "tests", "dxf_render_dump")


class Raster:
    """A 1000 x 1000 image of one-pixel ink over the window, which it maps to pixels."""

    def __init__(self, window):
        self.x0, self.y_top, self.scale = window
        self.ink = bytearray(STRIDE * STRIDE)
        self.kinds = bytearray(STRIDE * STRIDE)  # which kind drew a pixel first
        self.kind_names = [""]
        self.kind = 0

    def set_kind(self, name):
        if name not in self.kind_names:
            if len(self.kind_names) == 255:
                name = "other"
                if name not in self.kind_names:
                    self.kind_names[-1] = name
            else:
                self.kind_names.append(name)
        self.kind = self.kind_names.index(name)

    def pixel_of(self, x, y):
        return (x - self.x0) * self.scale, (self.y_top - y) * self.scale

    def _mark(self, px, py):
        if 0 <= px < SIZE and 0 <= py < SIZE:
            at = (py + PAD) * STRIDE + px + PAD
            if not self.ink[at]:
                self.ink[at] = 1
                self.kinds[at] = self.kind

    def point(self, x, y):
        px, py = self.pixel_of(x, y)
        if math.isfinite(px) and math.isfinite(py):
            self._mark(math.floor(px), math.floor(py))

    def line(self, x1, y1, x2, y2):
        a = self.pixel_of(x1, y1)
        b = self.pixel_of(x2, y2)
        clipped = clip(a, b)
        if clipped is None:
            return
        (ax, ay), (bx, by) = clipped
        steps = int(math.ceil(max(abs(bx - ax), abs(by - ay))))
        if steps == 0:
            self._mark(math.floor(ax), math.floor(ay))
            return
        dx, dy = (bx - ax) / steps, (by - ay) / steps
        for k in range(steps + 1):
            self._mark(math.floor(ax + dx * k), math.floor(ay + dy * k))

    def polyline(self, points, closed=False):
        points = list(points)
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1])
        if closed and len(points) > 2:
            self.line(points[-1][0], points[-1][1], points[0][0], points[0][1])

    def segments_for(self, radius, sweep):
        """How many chords keep an arc of `radius` (drawing units) within the flatness."""
        r = radius * self.scale
        if not math.isfinite(r) or r <= FLATNESS:
            return 4
        step = 2 * math.acos(1 - FLATNESS / r)
        return max(4, min(100000, int(math.ceil(abs(sweep) / step))))

    def text_box(self, x, y, angle, cap, characters, width):
        """The outline of a text line's box from (x, y), the start of its baseline, `width` long;
        an empty line has none."""
        if characters == 0:
            return
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        corners = [(0, 0), (width, 0), (width, cap), (0, cap)]
        self.polyline([(x + u * c - v * s, y + u * s + v * c) for u, v in corners], closed=True)


class TextLine:
    """A line of text as drawn: its text, the corners of its box (the start and end of its
    baseline, the top of the end and of the start), what drew it and the share of its capitals
    its centre may stray across its baseline, and whether it is written backwards or upside
    down."""

    def __init__(self, text, corners, kind="", across=ACROSS_TEXT, mirrored=False):
        self.text, self.kind, self.across, self.mirrored = text, kind, across, mirrored
        self.key = BLANKS.sub("", text)
        (x0, y0), (x1, y1), _, (x3, y3) = corners
        self.corners = corners
        self.length = math.hypot(x1 - x0, y1 - y0)
        self.cap = math.hypot(x3 - x0, y3 - y0)
        self.along = ((x1 - x0) / self.length, (y1 - y0) / self.length) if self.length > 0 else (1.0, 0.0)
        self.up = ((x3 - x0) / self.cap, (y3 - y0) / self.cap) if self.cap > 0 else (-self.along[1], self.along[0])
        self.centre = (sum(c[0] for c in corners) / 4, sum(c[1] for c in corners) / 4)

    def offset(self, other):
        """Where other's centre lies from this one's: along the baseline in shares of the length,
        across it in shares of the capitals."""
        dx, dy = other.centre[0] - self.centre[0], other.centre[1] - self.centre[1]
        along = (dx * self.along[0] + dy * self.along[1]) / self.length if self.length > 0 else math.inf
        across = (dx * self.up[0] + dy * self.up[1]) / self.cap if self.cap > 0 else math.inf
        return along, across


def box_corners(x, y, angle, cap, length):
    """The corners of the box of a line from (x, y), the start of its baseline."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(x + u * c - v * s, y + u * s + v * c) for u, v in ((0, 0), (length, 0), (length, cap), (0, cap))]


def joined_parts(lines):
    """Lines of text, each line drawn as one text a part (an MTEXT's line of several heights or
    widths) joined into one: a part that starts where the one before it ends, on its baseline."""
    out = []
    for line in lines:
        if out:
            last = out[-1]
            (ex, ey), (sx, sy) = last.corners[1], line.corners[0]
            near = 0.02 * max(last.cap, line.cap)
            same_way = abs(last.along[0] * line.along[1] - last.along[1] * line.along[0]) < 1e-6 and \
                last.along[0] * line.along[0] + last.along[1] * line.along[1] > 0
            if same_way and math.hypot(sx - ex, sy - ey) < near:
                top = max(last.cap, line.cap)
                (x0, y0), (x1, y1) = last.corners[0], line.corners[1]
                up = last.up
                corners = [(x0, y0), (x1, y1), (x1 + top * up[0], y1 + top * up[1]), (x0 + top * up[0], y0 + top * up[1])]
                out[-1] = TextLine(last.text + line.text, corners, last.kind, last.across, last.mirrored)
                continue
        out.append(line)
    return out


def compare_texts(theirs, ours, rows_too):
    """The rows of the report on the lines of text: each of ezdxf's paired with ours of the same
    text whose centre lies nearest, the nearest pairs first, when `rows_too`; and how many lie
    within the figures."""
    pairs = []
    for t, their in enumerate(theirs):
        for o, our in enumerate(ours):
            if their.key and their.key == our.key:
                pairs.append((math.dist(their.centre, our.centre), t, o))
    pairs.sort()
    matched, used = {}, set()
    for _, t, o in pairs:
        if t not in matched and o not in used:
            matched[t] = o
            used.add(o)
    rows, within = [], 0
    for t, their in enumerate(theirs):
        if not their.key:
            continue
        if t not in matched:
            rows.append("  text\tout\t%s\t%d\t-\t-\t-\t-\t%s" % (their.kind, their.mirrored, their.text))
            continue
        our = ours[matched[t]]
        cap = our.cap / their.cap if their.cap > 0 else math.inf
        length = our.length / their.length if their.length > 0 else math.inf
        along, across = their.offset(our)
        ok = abs(cap - 1) <= SIZE_SHARE and abs(length - 1) <= SIZE_SHARE and abs(along) <= ALONG_SHARE and \
            abs(across) <= their.across
        within += ok
        rows.append("  text\t%s\t%s\t%d\t%.4f\t%.4f\t%+.4f\t%+.4f\t%s" % (
            "ok" if ok else "out", their.kind, their.mirrored, cap, length, along, across, their.text))
    if not rows_too:
        rows = []
    rows.append("  texts %d of %d within" % (within, sum(1 for t in theirs if t.key)))
    return rows


def compare_bars(theirs, ours):
    """The rows of the report on the bars and slanted lines of stacks: each of ezdxf's paired with
    the line of ours whose farther end from its lies nearest, that distance in shares of ezdxf's
    bar's length, and how many lie within SIZE_SHARE of it."""
    rows, within = [], 0
    for a, b in theirs:
        length = math.dist(a, b)
        nearest = min((max(math.dist(a, p), math.dist(b, q)) for p, q in ours for p, q in ((p, q), (q, p))),
                      default=math.inf)
        share = nearest / length if length > 0 else math.inf
        ok = share <= SIZE_SHARE
        within += ok
        rows.append("  bar\t%s\t%.4f\t%.6g %.6g %.6g %.6g" % ("ok" if ok else "out", share, a[0], a[1], b[0], b[1]))
    rows.append("  bars %d of %d within" % (within, len(theirs)))
    return rows


class TextWidths:
    """The lengths of texts in cap heights in the face the program draws them in, as the dump
    program measures them: one process, asked a line at a time."""

    def __init__(self, dump):
        self.process = subprocess.Popen([dump, "--widths", TEXT_FONT], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.known = {}

    def length(self, text, cap_height):
        if text not in self.known:
            self.process.stdin.write(text.encode("utf-8").hex() + "\n")
            self.process.stdin.flush()
            self.known[text] = float(self.process.stdout.readline())
        return self.known[text] * cap_height

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def clip(a, b):
    """The part of the segment a-b near the image (Liang-Barsky), or None."""
    lo, hi = -2.0, SIZE + 2.0
    (x1, y1), (x2, y2) = a, b
    if not all(math.isfinite(v) for v in (x1, y1, x2, y2)):
        return None
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - lo), (dx, hi - x1), (-dy, y1 - lo), (dy, hi - y1)):
        if p == 0:
            if q < 0:
                return None
        else:
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return None
    return (x1 + t0 * dx, y1 + t0 * dy), (x1 + t1 * dx, y1 + t1 * dy)


class OutlineBackend(Backend):
    """ezdxf's side: every primitive as one-pixel ink, filled shapes as outlines."""

    def __init__(self, raster, widths):
        super().__init__()
        self.raster = raster
        self.widths = widths
        self.text_lines = []
        self.text_bars = []  # the bars and slanted lines of MTEXT stacks, each a pair of points
        self.in_mtext = False  # the lines drawn are an MTEXT's

    def enter_entity(self, entity, properties):
        super().enter_entity(entity, properties)
        self.raster.set_kind(self.entity_stack[0][0].dxftype())

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        self.raster.point(pos.x, pos.y)

    def draw_line(self, start, end, properties):
        self.raster.line(start.x, start.y, end.x, end.y)

    def draw_solid_lines(self, lines, properties):
        for start, end in lines:
            self.draw_line(start, end, properties)

    def draw_path(self, path, properties):
        if len(path):
            self.raster.polyline(path.flattening(FLATNESS / self.raster.scale, segments=4))

    def draw_filled_paths(self, paths, holes, properties):
        for path in list(paths) + list(holes):
            if len(path):
                self.raster.polyline(path.flattening(FLATNESS / self.raster.scale, segments=4), closed=True)

    def draw_filled_polygon(self, points, properties):
        self.raster.polyline([(p.x, p.y) for p in points], closed=True)

    def text_line(self, line):
        """A line of text laid out whole: kept for the comparison of texts, and its box drawn."""
        self.text_lines.append(line)
        self.raster.polyline(line.corners, closed=True)

    def text_bar(self, start, end):
        """A stack's bar or slanted line: kept, and drawn."""
        self.text_bars.append((start, end))
        self.raster.line(start[0], start[1], end[0], end[1])

    def draw_text(self, text, transform, properties, cap_height):
        if not text:
            return
        kind, across, mirrored, height = "MTEXT", ACROSS_MTEXT, False, cap_height
        entity = self.current_entity
        if not self.in_mtext and entity is not None and entity.dxftype() in ("TEXT", "ATTRIB", "ATTDEF"):
            d = entity.dxf
            kind = entity.dxftype()
            loose = d.get("halign", 0) == 4 or d.get("valign", 0) == 1
            across = ACROSS_LOOSE if loose else ACROSS_TEXT
            mirrored = (d.get("text_generation_flag", 0) & 6) != 0
            # ezdxf sizes an aligned text as if its width factor were 1.
            factor = d.get("width", 1.0)
            if entity.get_align_enum() == TextEntityAlignment.ALIGNED and factor > 0:
                height = cap_height / factor
        width = self.widths.length(text, cap_height)
        corners = [Vec3(0, 0), Vec3(width, 0), Vec3(width, height), Vec3(0, height)]
        placed = [(p.x, p.y) for p in transform.transform_vertices(corners)]
        self.text_line(TextLine(text, placed, kind, across, mirrored))

    def get_font_measurements(self, cap_height, font=None):
        return fonts.FontMeasurements(baseline=0, cap_height=cap_height, x_height=fonts.X_HEIGHT_FACTOR * cap_height,
                                      descender_height=fonts.DESCENDER_FACTOR * cap_height)

    def get_text_line_width(self, text, cap_height, font=None):
        return self.widths.length(text, cap_height)

    def clear(self):
        pass


class FaceFont:
    """What ezdxf's MTEXT layout asks of a font: widths in the face the program draws texts in, at
    a cap height and width factor."""

    def __init__(self, widths, cap_height, width_factor):
        self.widths, self.cap_height, self.width_factor = widths, cap_height, width_factor

    def text_width(self, text):
        return self.widths.length(text, self.cap_height) * self.width_factor

    def space_width(self):
        return self.text_width(" ")


def caret_divided(text):
    """An MTEXT's text with each caret of a stack that neither a blank nor a caret code's letter
    ("@" to "_") follows written "^ ": ezdxf reads a caret and whatever follows it as a caret code
    even in a stack ("+0.1^-0.2" as "+0.1k0.2"), where only those are codes and any other caret
    divides, and it reads "^ " as a caret, which divides."""
    out, k, n = [], 0, len(text)
    in_stack = False
    while k < n:
        c = text[k]
        if c == "\\" and k + 1 < n:
            in_stack = in_stack or text[k + 1] == "S"
            out.append(text[k:k + 2])
            k += 2
            continue
        if in_stack and c == ";":
            in_stack = False
        elif in_stack and c == "^" and k + 1 < n and text[k + 1] != " " and not "@" <= text[k + 1] <= "_":
            c = "^ "
        out.append(c)
        k += 1
    return "".join(out)


class RigidOnTheBaseline(tl.RigidConnection):
    """Cells glued together, each set on their common baseline: ezdxf sets them at their common
    top, which lifts a word glued to a taller cell (a stack, a larger height) off the baseline."""

    def place(self, x, y):
        tl.ContentCell.place(self, x, y)
        height = self.total_height
        for cell in self._cells:
            cell.place(x, y + tl.vertical_cell_shift(cell, height))
            x += cell.total_width


class LineLayout(ComplexMTextRenderer):
    """ezdxf's complex MTEXT layout, its words measured in the program's face and starting from
    the MTEXT's style's width factor, which gives the lines it lays out and the parts of their
    stacks; set as other programs set them where ezdxf departs from them:
      - a paragraph of the default alignment (no "\\pq" code, or "\\pq*;") at the attachment's
        side, not left;
      - without a reference width each paragraph on one line, in a box as wide as the widest line
        with its paragraph's indents;
      - a caret in a stack divides it (caret_divided);
      - a stack glued to the word before and after it, which ezdxf lets a line break from, and
        a word glued to a stack or a taller word on the baseline, where ezdxf lifts it to their
        top (RigidOnTheBaseline);
      - hung from a middle or bottom attachment by its letters, not by its cells: the point
        halfway between the last baseline and the top of the first line's highest small letters
        (two thirds of a text's height above its baseline), or the last baseline the descent of
        the last line's tallest letters (a third of their height) above the point, where ezdxf
        takes the middle of the box from the first line's top to the last baseline, or that
        baseline."""

    def __init__(self, ctx, properties, widths, style_factor):
        super().__init__(ctx, None, properties)
        self.widths, self.style_factor = widths, style_factor

    def get_font(self, ctx):
        return FaceFont(self.widths, ctx.cap_height, ctx.width_factor)

    def make_mtext_context(self, mtext):
        ctx = super().make_mtext_context(mtext)
        ctx.width_factor = self.style_factor
        return ctx

    def placed(self, mtext, width=None):
        """The MTEXT laid out and placed by its attachment point, at the reference width `width`
        when one is given."""
        copy = MText.new(dxfattribs=mtext.dxf.all_existing_dxf_attribs())
        copy.text = caret_divided(mtext.text)
        if width is not None:
            copy.dxf.width = width
        attachment = mtext.dxf.attachment_point
        # The default alignment, which ezdxf's table sets left, at the attachment's side; glue
        # next to a stack holds; glued cells stand on the baseline.
        table = abstract_mtext_renderer.ALIGN
        default, no_break, rigid = table[MTextParagraphAlignment.DEFAULT], tl._no_break, tl.RigidConnection
        table[MTextParagraphAlignment.DEFAULT] = abstract_mtext_renderer.ATTACHMENT_POINT_TO_ALIGN.get(
            attachment, tl.ParagraphAlignment.LEFT)
        tl._no_break = no_break + (tl.Fraction,)
        tl.RigidConnection = RigidOnTheBaseline
        try:
            layout = self.layout_engine(copy)
            layout.place(align=tl.LayoutAlignment(attachment))
            row = (attachment - 1) // 3
            if row > 0:
                lines = [line for _, _, line, _, _ in self.drawn_lines(layout)]
                if lines:
                    x, y = layout.final_location()
                    tl.Container.place(layout, x, y + self.lift(lines, row))
            return layout
        finally:
            table[MTextParagraphAlignment.DEFAULT] = default
            tl._no_break, tl.RigidConnection = no_break, rigid

    @staticmethod
    def lift(lines, row):
        """How far a layout placed by ezdxf from a middle (row 1) or bottom (2) attachment point
        moves up to hang from it by its letters."""

        def baseline(line):
            return line.final_location()[1] - line.total_height

        def texts(line):
            for cell in line.flatten():
                if isinstance(cell, tl.Fraction):
                    yield cell._top_content
                    yield cell._bottom_content
                elif isinstance(cell, tl.Text):
                    yield cell

        last = baseline(lines[-1])
        if row == 2:
            return -(last - max(t.total_height for t in texts(lines[-1])) / 3)
        small = max(t.final_location()[1] - t.total_height / 3 for t in texts(lines[0]))
        return -(small + last) / 2

    @staticmethod
    def drawn_lines(layout):
        """Each line of a layout that shows text: its paragraph, whether it is the paragraph's
        first, the line, its texts and stacks, and its texts."""
        for column in layout:
            for paragraph in column:
                if not isinstance(paragraph, tl.Paragraph):  # an empty one
                    continue
                for k, line in enumerate(paragraph):
                    cells = [c for c in line.flatten() if isinstance(c, (tl.Text, tl.Fraction))]
                    texts = [c for c in cells if isinstance(c, tl.Text)]
                    if cells:
                        yield paragraph, k == 0, line, cells, texts

    def widest(self, mtext):
        """How wide the widest line of the MTEXT laid out unbroken is, with its paragraph's
        indents."""
        widest = 0.0
        for paragraph, first, _, cells, _ in self.drawn_lines(self.placed(mtext, 1e6 * mtext.dxf.char_height)):
            length = max(c.final_location()[0] + c.total_width for c in cells) - min(c.final_location()[0] for c in cells)
            indent = paragraph._indent_first if first else paragraph._indent_left
            widest = max(widest, indent + length + paragraph._indent_right)
        return widest

    def lines(self, mtext):
        """Each line's runs of words between its stacks (a run's words joined) and the parts of its
        stacks, as boxes in the world, in the order the line holds them (a stack's upper part
        before its lower one), and the bars and slanted lines of its stacks, each a pair of points
        in the world. A run is set on its line's baseline, which lies its tallest cell's height
        below its top."""
        width = None
        if mtext.dxf.get("width", 0.0) < 1e-6 and not mtext.has_columns:
            # A hair wider than the widest line, so that it fits as it did.
            width = max(self.widest(mtext) * (1 + 1e-9), 1e-3 * mtext.dxf.char_height)
        m = mtext.ucs().matrix

        def box(text, left, baseline, right, cap):
            corners = m.transform_vertices([(left, baseline), (right, baseline), (right, baseline + cap),
                                            (left, baseline + cap)])
            return TextLine(text, [(p.x, p.y) for p in corners], "MTEXT", ACROSS_MTEXT)

        lines, bars = [], []
        for _, _, line, _, _ in self.drawn_lines(self.placed(mtext, width)):
            baseline = line.final_location()[1] - line.total_height
            run = []  # the words since the last stack
            stack_end = None  # where the last stack ends, if one stands before the run

            def end_run(stack_start):
                # A run's box reaches over the blanks between it and a stack, as ours does.
                if run:
                    left = run[0].final_location()[0] if stack_end is None else stack_end
                    right = run[-1].final_location()[0] + run[-1].total_width if stack_start is None else stack_start
                    cap = max(c.total_height for c in run)
                    lines.append(box("".join(c.renderer.text for c in run), left, baseline, right, cap))
                    run.clear()

            for cell in line.flatten():
                if isinstance(cell, tl.Text):
                    run.append(cell)
                if not isinstance(cell, tl.Fraction):
                    continue
                x = cell.final_location()[0]
                end_run(x)
                stack_end = x + cell.total_width
                for part in (cell._top_content, cell._bottom_content):
                    if part.renderer.text.strip():
                        x, top = part.final_location()
                        lines.append(box(part.renderer.text, x, top - part.total_height, x + part.total_width,
                                         part.total_height))
                if cell._stacking != tl.Stacking.OVER:
                    cell.renderer = BarKeeper()
                    cell._render_line(None)
                    a, b = m.transform_vertices(cell.renderer.ends)
                    bars.append(((a.x, a.y), (b.x, b.y)))
            end_run(None)
        # Joined as ours are, where a part starts where the one before it ends.
        return joined_parts(lines), bars


class BarKeeper(tl.ContentRenderer):
    """Keeps the ends of the one line a stack draws: its bar or slanted line."""

    ends = None

    def render(self, left, bottom, right, top, m=None):
        pass

    def line(self, x1, y1, x2, y2, m=None):
        self.ends = [(x1, y1), (x2, y2)]


class LineBoxFrontend(Frontend):
    """ezdxf's Frontend with every MTEXT laid out as plain lines, so that each line makes one box,
    as each line of ours does: its codes removed; one with codes of heights, widths, paragraphs or
    stacks or a style's width factor is laid out by LineLayout, whose runs of words between stacks
    and stacks' parts each make one box, and whose stacks draw their bars. A polyface mesh shows the edges of its faces but those a face record marks invisible (by
    a negative vertex index), as the Frontend shows a 3DFACE's; it would draw every edge."""

    def __init__(self, ctx, out, config, doc, widths):
        super().__init__(ctx, out, config=config)
        self.doc, self.widths = doc, widths

    def draw_polyline_entity(self, entity, properties):
        if entity.dxftype() != "POLYLINE" or not entity.is_poly_face_mesh:
            super().draw_polyline_entity(entity, properties)
            return
        vertices, faces = entity.indexed_faces()
        for face in faces:
            record = face.face_record.dxf
            indices = [i for i in (record.get(name, 0) for name in ("vtx0", "vtx1", "vtx2", "vtx3")) if i != 0]
            for k, index in enumerate(indices):
                if index > 0:
                    after = indices[(k + 1) % len(indices)]
                    self._designer.draw_line(vertices[index - 1].dxf.location, vertices[abs(after) - 1].dxf.location,
                                             properties)

    def style_factor(self, mtext):
        style = self.doc.styles.get(mtext.dxf.get("style", "Standard"))
        factor = style.dxf.get("width", 1.0) if style is not None else 1.0
        return factor if factor > 0 else 1.0

    def draw_mtext_entity(self, entity, properties):
        if is_spatial_text(Vec3(entity.dxf.extrusion)):
            self.skip_entity(entity, "3D MTEXT not supported")
            return
        factor = self.style_factor(entity)
        if LAYOUT_CODES.search(entity.text) or factor != 1.0:
            lines, bars = LineLayout(self.ctx, properties, self.widths, factor).lines(entity)
            for line in lines:
                self.out.text_line(line)
            for start, end in bars:
                self.out.text_bar(start, end)
            return
        self.out.in_mtext = True
        try:
            self.draw_simple_mtext(entity, properties)
        finally:
            self.out.in_mtext = False


def window_of(extents):
    """The window as (left, top, pixels per unit): the extents grown by the margin about their
    centre, square."""
    (x1, y1), (x2, y2) = (extents.extmin.x, extents.extmin.y), (extents.extmax.x, extents.extmax.y)
    side = max(x2 - x1, y2 - y1) * (1 + MARGIN)
    if not side > 0:
        side = 1.0
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    return cx - side / 2, cy + side / 2, SIZE / side


def draw_ezdxf(doc, raster, widths, bars=None):
    """Draws the model space into the raster; returns the lines of text drawn, and puts the bars
    and slanted lines of MTEXT stacks into the list `bars` when one is given."""
    config = Configuration.defaults().with_changes(line_policy=LinePolicy.SOLID,
                                                   hatch_policy=HatchPolicy.SHOW_OUTLINE)
    backend = OutlineBackend(raster, widths)
    LineBoxFrontend(RenderContext(doc), backend, config, doc, widths).draw_layout(doc.modelspace())
    if bars is not None:
        bars.extend(backend.text_bars)
    return backend.text_lines


def import_factor(doc):
    """Inches per drawing unit as Open DXF converts the file."""
    if doc.dxfversion < "AC1015":
        return 1.0
    return INCHES_PER_UNIT.get(doc.header.get("$INSUNITS", 0), 1.0)


def draw_ours(dump, path, factor, raster, segments=None):
    """Draws what the dump program prints; returns the import's result and the lines of text,
    and puts each line (L) into the list `segments`, a pair of points, when one is given."""
    run = subprocess.run([dump, path], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError("%s failed on %s: %s" % (dump, path, run.stderr.strip()))
    result = "?"
    lines = []
    for row in run.stdout.splitlines():
        fields = row.split()
        if not fields:
            continue
        kind, values = fields[0], fields[1:]
        if kind == "R":
            result = values[0]
            continue
        if kind == "T":
            x, y, angle, cap = (float(v) for v in values[:4])
            length = float(values[5]) / factor
            raster.text_box(x / factor, y / factor, angle, cap / factor, int(values[4]), length)
            text = bytes.fromhex(values[6]).decode("utf-8") if values[6] != "-" else ""
            lines.append(TextLine(text, box_corners(x / factor, y / factor, angle, cap / factor, length), "ours"))
            continue
        v = [float(x) / factor for x in values]
        if kind == "L":
            raster.line(*v)
            if segments is not None:
                segments.append(((v[0], v[1]), (v[2], v[3])))
        elif kind == "P":
            raster.point(*v)
        elif kind == "C":
            arc(raster, v[0], v[1], v[2], 0.0, 2 * math.pi)
        elif kind == "A":
            start, end = float(values[3]), float(values[4])
            sweep = (end - start) % (2 * math.pi)
            arc(raster, v[0], v[1], v[2], start, sweep)
        elif kind == "E":
            ellipse(raster, v[0], v[1], v[2] - v[0], v[3] - v[1], float(values[4]))
    return result, joined_parts(lines)


def arc(raster, cx, cy, r, start, sweep):
    n = raster.segments_for(r, sweep)
    raster.polyline([(cx + r * math.cos(start + sweep * k / n), cy + r * math.sin(start + sweep * k / n))
                     for k in range(n + 1)])


def ellipse(raster, cx, cy, ux, uy, ratio):
    """A whole ellipse: its first semi-axis (ux, uy), its second that turned a quarter turn
    counter-clockwise times the ratio."""
    a = math.hypot(ux, uy)
    n = raster.segments_for(a, 2 * math.pi)
    vx, vy = -uy * ratio, ux * ratio
    raster.polyline([(cx + ux * math.cos(t) + vx * math.sin(t), cy + uy * math.cos(t) + vy * math.sin(t))
                     for t in (2 * math.pi * k / n for k in range(n + 1))])


def grown(ink):
    """The ink grown by NEAR pixels every way (a disc), as one integer of a byte a pixel."""
    bits = int.from_bytes(ink, "little")
    out = 0
    for dy in range(-NEAR, NEAR + 1):
        for dx in range(-NEAR, NEAR + 1):
            if dx * dx + dy * dy <= NEAR * NEAR:
                shift = 8 * (dy * STRIDE + dx)
                out |= bits << shift if shift >= 0 else bits >> -shift
    return out & ((1 << (8 * len(ink))) - 1)


def compare(theirs, ours):
    """The share of their ink that ours covers, their ink's pixel count, and the uncovered ink by
    kind (as shares of all their ink), largest first."""
    their_bits = int.from_bytes(theirs.ink, "little")
    total = their_bits.bit_count()
    if total == 0:
        return 1.0, 0, [], 0
    ours_near = grown(ours.ink)
    covered = (their_bits & ours_near).bit_count()
    missed = (their_bits & ~ours_near).to_bytes(len(theirs.ink), "little")
    by_kind = {}
    at = missed.find(1)
    while at >= 0:
        name = theirs.kind_names[theirs.kinds[at]]
        by_kind[name] = by_kind.get(name, 0) + 1
        at = missed.find(1, at + 1)
    kinds = sorted(((n / total, name) for name, n in by_kind.items()), reverse=True)
    return covered / total, total, kinds, ours_near


def write_png(path, theirs, ours, ours_near):
    near = ours_near.to_bytes(len(theirs.ink), "little")
    rows = []
    for y in range(SIZE):
        row = bytearray(b"\0")
        base = (y + PAD) * STRIDE + PAD
        for x in range(SIZE):
            at = base + x
            if theirs.ink[at]:
                row += b"\x00\xa0\x00" if near[at] else b"\xff\x00\x00"
            elif ours.ink[at]:
                row += b"\x90\x90\x90"
            else:
                row += b"\xff\xff\xff"
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        out.write(chunk(b"IEND", b""))


def files_of(arguments):
    for argument in arguments:
        if os.path.isdir(argument):
            for name in sorted(os.listdir(argument)):
                if name.lower().endswith(".dxf"):
                    yield os.path.join(argument, name)
        else:
            yield argument


def load(path, recovering):
    """ezdxf's reading of the file and a note on how it was read, or None and why not."""
    try:
        return ezdxf.readfile(path), ""
    except Exception as error:  # ezdxf's reasons are many; the row says which
        reason = str(error).splitlines()[0][:80] if str(error) else type(error).__name__
    if recovering:
        try:
            return recover.readfile(path)[0], "  (ezdxf recovered it)"
        except Exception:
            pass
    return None, "not loaded by ezdxf: " + reason


def compare_file(path, dump, widths, png, units, recovering, text_rows, bar_rows=False):
    """One row of the report."""
    name = os.path.basename(path)
    doc, note = load(path, recovering)
    if doc is None:
        return "     --              %s  %s" % (name, note)
    extents = bbox.extents(doc.modelspace())
    if not extents.has_data:
        return "     --              %s  no extents%s" % (name, note)
    window = window_of(extents)
    theirs, ours = Raster(window), Raster(window)
    their_bars, our_segments = [], []
    their_lines = draw_ezdxf(doc, theirs, widths, their_bars)
    result, our_lines = draw_ours(dump, path, import_factor(doc) if units else 1.0, ours, our_segments)
    share, total, kinds, ours_near = compare(theirs, ours)
    texts = "\n".join(compare_texts(their_lines, our_lines, text_rows) +
                      (compare_bars(their_bars, our_segments) if bar_rows else []))
    if total == 0:
        return "     --   ink 0       %s  %s  ezdxf draws nothing%s\n%s" % (result, name, note, texts)
    missing = ", ".join("%s %.1f%%" % (kind, 100 * s) for s, kind in kinds[:4])
    if png:
        write_png(os.path.join(png, os.path.splitext(name)[0] + ".png"), theirs, ours, ours_near)
    return "%7.2f%%  ink %-7d %s  %s%s%s\n%s" % (100 * share, total, result, name, note,
                                              "  missing: " + missing if missing else "", texts)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dump", default=DEFAULT_DUMP, help="the dxf_render_dump program")
    parser.add_argument("--png", help="a folder for the images")
    parser.add_argument("--no-units", action="store_true",
                        help="take what the program stores as in the file's units, for a program that converts none")
    parser.add_argument("--recover", action="store_true",
                        help="compare a file ezdxf loads only with its recover module too")
    parser.add_argument("--texts", action="store_true", help="a row for each line of text of each file")
    parser.add_argument("--bars", action="store_true", help="a row for each bar or slanted line of an MTEXT stack")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv[1:])
    if not os.access(args.dump, os.X_OK):
        print("%s: no dump program (build the target dxf_render_dump)" % args.dump, file=sys.stderr)
        return 2
    if args.png:
        os.makedirs(args.png, exist_ok=True)
    widths = TextWidths(args.dump)
    for path in files_of(args.files):
        print(compare_file(path, args.dump, widths, args.png, not args.no_units, args.recover, args.texts, args.bars),
              flush=True)
    widths.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
