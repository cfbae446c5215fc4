"""Writes the DXF files of tests/dxf/code_pages/: drawings of releases 12, 2000 and 2004 in the
code page their header's $DWGCODEPAGE names, their strings encoded by Python's codecs. Each holds
a LAYER table of "0" and two layers, two blocks each holding a TEXT of its own name, a TEXT on
each layer, in releases 2000 and 2004 an MTEXT of two paragraphs, and an INSERT of the second
block. dxf_code_pages_test.cpp holds what the import must make of them.

usage: code_page_fixtures.py [FOLDER]   (tests/dxf/code_pages beside this script by default)
"""
import os
import sys

# The code page's name in the header, Python's codec, the two layers, the two texts, the MTEXT's
# text and the two blocks. Among them the characters whose second byte is a code's or a letter's
# in the double-byte code pages: cp932 予 97 5C, 与 97 5E, 倍 94 7B, 党 93 7D; Big5 許 B3 5C and
# 么 A4 5C; GBK 乗 81 5C, 乛 81 5E, and the layers and blocks 丄 81 41 and 乤 81 61; CP949 갂
# 81 41 and 갵 81 61.
PAGES = [
    ("ISO8859-2", "iso8859_2", ["Výkres", "Řez"], ["Árvíztűrő tükörfúrógép", "Zażółć gęślą jaźń"],
     "Příčný řez\\PŠířka", ["Razítko", "Rámeček"]),
    ("ANSI_1250", "cp1250", ["Kóty", "Osy"], ["Árvíztűrő tükörfúrógép", "Zażółć gęślą jaźń"],
     "Příčný řez\\PŠířka", ["Razítko", "Rámeček"]),
    ("ANSI_1251", "cp1251", ["РАЗМЕРЫ", "Оси"], ["Разраб. ЛИСТ 1", "Проверил"],
     "Примечание\\PЛист 2", ["Штамп", "Рамка"]),
    ("DOS866", "cp866", ["РАЗМЕРЫ", "Оси"], ["Разраб. ЛИСТ 1", "Проверил"],
     "Примечание\\PЛист 2", ["Штамп", "Рамка"]),
    ("ANSI_936", "gbk", ["丄", "乤"], ["产品线 Product", "乗U+0416"], "乗\\P乛A", ["丄", "乤"]),
    ("ANSI_932", "cp932", ["図面", "寸法"], ["予U+0416 与A", "倍党"], "予\\P与A倍党", ["図枠", "表題"]),
    ("ANSI_949", "cp949", ["갂", "갵"], ["도면 치수", "갂갵"], "도면\\P치수", ["갂", "갵"]),
    ("BIG5", "cp950", ["圖層", "許"], ["許U+0416功能", "么"], "許\\P么", ["圖框", "許"]),
]

RELEASES = [("r12", "AC1009"), ("r2000", "AC1015"), ("r2004", "AC1018")]


def drawing(version, name, layers, texts, mtext, blocks):
    # Releases 2000 and 2004 mark the groups of each class a record is made of.
    def marked(*classes):
        return [] if version == "AC1009" else [v for c in classes for v in ("100", c)]

    lines = ["0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", version, "9", "$DWGCODEPAGE", "3", name,
             "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "3"]
    for layer in ["0"] + layers:
        lines += ["0", "LAYER"] + marked("AcDbSymbolTableRecord", "AcDbLayerTableRecord") + [
            "2", layer, "70", "0", "62", "7", "6", "CONTINUOUS"]
    lines += ["0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS"]
    for block in blocks:
        lines += ["0", "BLOCK"] + marked("AcDbEntity") + ["8", "0"] + marked("AcDbBlockBegin") + [
            "2", block, "70", "0", "10", "0.0", "20", "0.0", "30", "0.0", "3", block, "0", "TEXT"] + marked(
            "AcDbEntity") + ["8", "0"] + marked("AcDbText") + [
            "10", "0.0", "20", "0.0", "30", "0.0", "40", "1.0", "1", block] + marked("AcDbText") + [
            "0", "ENDBLK"] + marked("AcDbEntity") + ["8", "0"] + marked("AcDbBlockEnd")
    lines += ["0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"]
    for k, text in enumerate(texts):
        lines += ["0", "TEXT"] + marked("AcDbEntity") + ["8", layers[k]] + marked("AcDbText") + [
            "10", "0.0", "20", str(2.0 * k), "30", "0.0", "40", "1.0", "1", text] + marked("AcDbText")
    if version != "AC1009":
        lines += ["0", "MTEXT"] + marked("AcDbEntity") + ["8", layers[0]] + marked("AcDbMText") + [
            "10", "0.0", "20", "6.0", "30", "0.0", "40", "1.0", "71", "1", "1", mtext]
    lines += ["0", "INSERT"] + marked("AcDbEntity") + ["8", layers[0]] + marked("AcDbBlockReference") + [
        "2", blocks[1], "10", "10.0", "20", "0.0", "30", "0.0", "0", "ENDSEC", "0", "EOF"]
    return "".join(line + "\r\n" for line in lines)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "code_pages")
    os.makedirs(folder, exist_ok=True)
    for release, version in RELEASES:
        for name, codec, layers, texts, mtext, blocks in PAGES:
            path = os.path.join(folder, "%s_%s.dxf" % (release, name.lower().replace("-", "")))
            with open(path, "wb") as out:
                out.write(drawing(version, name, layers, texts, mtext, blocks).encode(codec))


if __name__ == "__main__":
    main()
