"""Prints the box of every line of text that ezdxf's drawing add-on draws for the TEXT and MTEXT
entities of a DXF file's model space, one line of text a row: the entity's place among them
(from 0), the corners of the box, in world
coordinates, from the start of the baseline round to the top of the start (baseline start, baseline
end, top of the end, top of the start), then the line's text. The add-on measures a line of cap
height h as WIDTH x h per character (WIDTH the first argument, 0.8 unless given), with ezdxf's own
descender (0.333 h) and x-height (0.666 h).

usage: ezdxf_text_boxes.py FILE [WIDTH]
"""
import sys

import ezdxf
from ezdxf import recover
from ezdxf.addons.drawing.text import simplified_text_chunks
from ezdxf.math import Vec3
from ezdxf.tools.fonts import MonospaceFont


class Measure:
    """What simplified_text_chunks asks of a backend."""

    def __init__(self, width):
        self.width = width

    def get_text_line_width(self, text, cap_height, font=None):
        return self.width * len(text) * cap_height

    def get_font_measurements(self, cap_height, font=None):
        return MonospaceFont(cap_height).measurements


def main(path, width):
    try:
        doc = ezdxf.readfile(path)
    except ezdxf.DXFStructureError:
        doc, _ = recover.readfile(path)
    measure = Measure(width)
    for k, e in enumerate(doc.modelspace().query("TEXT MTEXT")):
        for line, transform, cap in simplified_text_chunks(e, measure):
            w = measure.get_text_line_width(line, cap)
            corners = transform.transform_vertices([Vec3(0, 0), Vec3(w, 0), Vec3(w, cap), Vec3(0, cap)])
            fields = [str(k)] + ["%.9g" % c for v in corners for c in (v.x, v.y)]
            print("\t".join(fields + [line]))


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 0.8)
