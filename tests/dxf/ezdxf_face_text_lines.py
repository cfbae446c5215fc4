"""Prints every line of text that ezdxf's drawing add-on draws of a DXF file's model space, boxed
as render_compare.py boxes it: in the face the program draws texts in (its widths measured by
the dump program), an MTEXT of heights or widths laid out by ezdxf's complex renderer. One line
of text a row: the corners of its box in the file's units, from the start of its baseline round
to the top of its start (baseline start, baseline end, top of the end, top of the start), then
after a tab its text.

usage: ezdxf_face_text_lines.py FILE DUMP
"""
import sys

import ezdxf
from ezdxf import bbox

import render_compare


def main(path, dump):
    doc = ezdxf.readfile(path)
    raster = render_compare.Raster(render_compare.window_of(bbox.extents(doc.modelspace())))
    widths = render_compare.TextWidths(dump)
    lines = render_compare.draw_ezdxf(doc, raster, widths)
    widths.close()
    for line in lines:
        fields = ["%.9g" % c for corner in line.corners for c in corner]
        print("\t".join(fields + [line.text]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
