"""Writes, with ezdxf, a DXF file (R2018, no units) of texts drawn at other widths and heights
than their font's own, as other programs write them:
  - TEXTs of height 1 with a width factor (group 41) of 0.5 (left), 0.75 (middle centre), 1.5
    (left), 0.85 (right) and 0.7 (at 30 degrees); one string at 1 and at 0.5;
  - a fitted and an aligned TEXT between (0, y) and (20, y);
  - MTEXTs of height 1 attached at their top left: "\\H3;BIG", "{\\H2x;TWICE}", "\\W0.5;SLIM";
  - a plain TEXT;
  - an INSERT with a single-line ATTRIB placed middle centre and a multiline one, its MTEXT
    embedded as release 2018 writes it (ezdxf's Attrib.embed_mtext), attached middle centre;
  - an ATTDEF in model space;
  - an INSERT of a block holding a TEXT, scaled 2 along x and 1 along y.

usage: ezdxf_text_factors.py FILE
"""
import sys

import ezdxf
from ezdxf.entities import MText
from ezdxf.enums import TextEntityAlignment


def text(msp, string, at, width=None, align=TextEntityAlignment.LEFT, rotation=0.0, end=None):
    attribs = {"height": 1, "rotation": rotation}
    if width is not None:
        attribs["width"] = width
    msp.add_text(string, dxfattribs=attribs).set_placement(at, end, align=align)


def main(path):
    doc = ezdxf.new("R2018", units=0)
    msp = doc.modelspace()
    text(msp, "Half as wide", (0, 0), 0.5)
    text(msp, "Three quarters", (10, -3), 0.75, TextEntityAlignment.MIDDLE_CENTER)
    text(msp, "Wider", (0, -6), 1.5)
    text(msp, "Right side", (20, -9), 0.85, TextEntityAlignment.RIGHT)
    text(msp, "Turned", (0, -14), 0.7, rotation=30)
    text(msp, "Same string", (0, -18))
    text(msp, "Same string", (14, -18), 0.5)
    text(msp, "FIT BETWEEN", (0, -22), align=TextEntityAlignment.FIT, end=(20, -22))
    text(msp, "ALIGNED BETWEEN", (0, -26), align=TextEntityAlignment.ALIGNED, end=(20, -26))
    for content, at in (("\\H3;BIG", (0, -30)), ("{\\H2x;TWICE}", (12, -30)), ("\\W0.5;SLIM", (0, -36))):
        msp.add_mtext(content, dxfattribs={"insert": at, "char_height": 1, "attachment_point": 1})
    text(msp, "Plain", (0, -40))

    block = doc.blocks.new("FRAME")
    block.add_lwpolyline([(-6, -4), (6, -4), (6, 4), (-6, 4)], close=True)
    ref = msp.add_blockref("FRAME", (36, -4))
    single = ref.add_attrib("NAME", "Centred value", (36, -2), dxfattribs={"height": 1})
    single.set_placement((36, -2), align=TextEntityAlignment.MIDDLE_CENTER)
    multiline = ref.add_attrib("NOTE", "First line", (36, -6), dxfattribs={"height": 0.8})
    mtext = MText.new(dxfattribs={"insert": (36, -6), "char_height": 0.8, "attachment_point": 5, "width": 10})
    mtext.text = "First line\\PSecond line"
    multiline.embed_mtext(mtext)

    msp.add_attdef("FIELD", (30, -14), dxfattribs={"height": 1, "text": "default value"})

    sign = doc.blocks.new("SIGN")
    sign.add_text("Stretched", dxfattribs={"height": 1, "insert": (0, 0)})
    msp.add_blockref("SIGN", (30, -20), dxfattribs={"xscale": 2, "yscale": 1})
    doc.saveas(path)


if __name__ == "__main__":
    main(sys.argv[1])
