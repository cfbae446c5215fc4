"""What ezdxf's recover reader makes of the names in a file Save DXF wrote.

usage: ezdxf_names.py FILE

Prints, tab-separated, one row a line in UTF-8:
  AUDIT errors fixes    what the audit of the recovered document finds and fixes
  CLAYER name           the header's $CLAYER
  LAYER name            each entry of the LAYER table, in the table's order
  STYLE name font       each entry of the STYLE table with its font file
  ENTITY kind layer     each entity of the model space, a TEXT with its style after its layer
"""
import sys

from ezdxf import recover


def main(path):
    sys.stdout.reconfigure(encoding="utf-8")
    doc, auditor = recover.readfile(path)
    rows = [["AUDIT", str(len(auditor.errors)), str(len(auditor.fixes))],
            ["CLAYER", doc.header.get("$CLAYER", "")]]
    rows += [["LAYER", layer.dxf.name] for layer in doc.layers]
    rows += [["STYLE", style.dxf.name, style.dxf.font] for style in doc.styles]
    for e in doc.modelspace():
        row = ["ENTITY", e.dxftype(), e.dxf.layer]
        if e.dxftype() == "TEXT":
            row.append(e.dxf.style)
        rows.append(row)
    for row in rows:
        print("\t".join(row))


if __name__ == "__main__":
    main(sys.argv[1])
