#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "dxf/read/blocks.h"
#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;

// A block definition: its records run from the first one's name to the last one's closing "  0".
std::string BlockOf(const std::string& name, const std::string& records, int flags = 0) {
  return DxfText({"  0", "BLOCK", "  2", name, " 70", std::to_string(flags), " 10", "0", " 20", "0", "  0"}) + records +
         DxfText({"ENDBLK"});
}

// A file of these blocks and these records of the drawing (in the same form).
std::string FileOfBlocks(const std::string& blocks, const std::string& entities) {
  return DxfText({"  0", "SECTION", "  2", "BLOCKS"}) + blocks +
         DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"}) + entities +
         DxfText({"ENDSEC", "  0", "EOF"});
}

std::string LineTo(const std::string& x2) { return DxfText({"LINE", " 11", x2, "  0"}); }
std::string InsertOf(const std::string& name, std::initializer_list<std::string_view> groups = {}) {
  return DxfText({"INSERT", "  2", name}) + DxfText(groups) + DxfText({"  0"});
}

// The x of the end of every line the parse made, in order.
std::vector<float> LineEndsOf(const DxfDrawing& d) {
  std::vector<float> out;
  for (const DxfEntity& e : d.entities)
    if (e.type == EntityType::Line) out.push_back(e.x2);
  return out;
}

TEST(DxfBlocksTest, ABlockThatInsertsItselfIsCopiedOnceAndStops) {
  struct Case {
    const char* what;
    std::string blocks;
    std::vector<float> ends;
  };
  const Case cases[] = {
      {"itself", BlockOf("A", LineTo("1") + InsertOf("A")), {1}},
      {"through another", BlockOf("A", LineTo("1") + InsertOf("B")) + BlockOf("B", LineTo("2") + InsertOf("a")), {1, 2}},
      {"through two others, twice each",
       BlockOf("A", LineTo("1") + InsertOf("B") + InsertOf("B")) + BlockOf("B", LineTo("2") + InsertOf("C")) +
           BlockOf("C", LineTo("3") + InsertOf("A") + InsertOf("B")),
       {1, 2, 3, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfDrawing d = ParseDxf(FileOfBlocks(c.blocks, InsertOf("A")));
    EXPECT_EQ(LineEndsOf(d), c.ends);
    EXPECT_TRUE(d.passedOver.empty());
  }
}

// A chain of blocks B0 .. B(n-1), each inserting the next, the last holding a line.
std::string ChainOfBlocks(int n) {
  std::string blocks;
  for (int k = 0; k < n; ++k)
    blocks += BlockOf("B" + std::to_string(k), k + 1 < n ? InsertOf("B" + std::to_string(k + 1)) : LineTo("5"));
  return blocks;
}

TEST(DxfBlocksTest, AnInsertNestedTooDeepIsPassedOverAndTheRestIsRead) {
  struct Case {
    int levels;  // of inserts, the one in the drawing included
    bool read;
  };
  for (const Case c : {Case{kDxfMaxNesting, true}, Case{kDxfMaxNesting + 1, false}, Case{1000, false}}) {
    SCOPED_TRACE(c.levels);
    const DxfDrawing d = ParseDxf(FileOfBlocks(ChainOfBlocks(c.levels), InsertOf("B0") + LineTo("7")));
    EXPECT_EQ(LineEndsOf(d), c.read ? (std::vector<float>{5, 7}) : (std::vector<float>{7}));
    EXPECT_EQ(d.passedOver.count("INSERT"), c.read ? 0u : 1u);
  }
}

TEST(DxfBlocksTest, BadInsertsArePassedOverByKindAndTheRestIsRead) {
  const std::string blocks = BlockOf("DOOR", LineTo("1")) + BlockOf("PLAN", LineTo("1"), 4) + BlockOf("OVER", LineTo("1"), 8) +
                             BlockOf("FAR", DxfText({"LINE", " 10", "1e30", " 11", "1", "  0"}));
  struct Case {
    const char* what;
    std::string insert;
    const char* kind;
  };
  const Case cases[] = {
      {"a block the file lacks", InsertOf("WINDOW"), "INSERT"},
      {"no block name", DxfText({"INSERT", " 10", "1", "  0"}), "INSERT"},
      {"an X scale of 0", InsertOf("DOOR", {" 41", "0"}), "INSERT"},
      {"a Y scale of 0", InsertOf("DOOR", {" 42", "0"}), "INSERT"},
      {"a block whose only line lies beyond the numbers", InsertOf("FAR"), "INSERT"},
      {"copies beyond the numbers", InsertOf("DOOR", {" 41", "1e38", " 42", "1e38", " 10", "1e38"}), "INSERT"},
      {"a point beyond the numbers", InsertOf("DOOR", {" 10", "1e39"}), "INSERT"},
      {"an external reference", InsertOf("PLAN"), "XREF"},
      {"an overlaid external reference", InsertOf("over"), "XREF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfDrawing d = ParseDxf(FileOfBlocks(blocks, c.insert + LineTo("7")));
    EXPECT_EQ(LineEndsOf(d), (std::vector<float>{7}));
    EXPECT_EQ(d.passedOver, (std::map<std::string, int, std::less<>>{{c.kind, 1}}));
  }
}

TEST(DxfBlocksTest, ColumnsAndRowsRepeatTheBlockAtDistinctPlacesOnly) {
  struct Case {
    const char* columns;
    const char* rows;
    const char* columnSpacing;
    const char* rowSpacing;
    std::size_t copies;
  };
  const Case cases[] = {
      {"3", "2", "1", "1", 6}, {"3", "2", "0", "1", 2}, {"3", "2", "1", "0", 3},
      {"3", "2", "0", "0", 1}, {"0", "-2", "1", "1", 1}, {"1", "1", "5", "5", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.columns) + " x " + c.rows + " at " + c.columnSpacing + ", " + c.rowSpacing);
    const DxfDrawing d = ParseDxf(FileOfBlocks(BlockOf("DOOR", LineTo("1")), InsertOf("DOOR", {" 70", c.columns, " 71", c.rows, " 44", c.columnSpacing, " 45", c.rowSpacing})));
    EXPECT_EQ(d.entities.size(), c.copies);
  }
}

TEST(DxfBlocksTest, CopiesThatWouldOverfillTheTableStopAtItsLastSlot) {
  // Ten levels of blocks that insert the next ten times: ten billion copies of the line at the
  // bottom, of which the table takes what fits. A like nesting of blocks that hold nothing but an
  // invisible circle draws nothing and is read at once.
  std::string lines, empty;
  for (int k = 0; k < 10; ++k) {
    std::string next;
    for (int n = 0; n < 10; ++n) next += InsertOf("L" + std::to_string(k + 1));
    lines += BlockOf("L" + std::to_string(k), next);
    std::string nothing;
    for (int n = 0; n < 10; ++n) nothing += InsertOf("E" + std::to_string(k + 1));
    empty += BlockOf("E" + std::to_string(k), nothing);
  }
  lines += BlockOf("L10", LineTo("1"));
  empty += BlockOf("E10", DxfText({"CIRCLE", " 60", "1", " 40", "1", "  0"}));
  const DxfDrawing full = ParseDxf(FileOfBlocks(lines, InsertOf("L0")));
  EXPECT_EQ(full.entities.size(), std::size_t(kLastEntitySlot));
  EXPECT_TRUE(full.tooMany);

  const DxfDrawing none = ParseDxf(FileOfBlocks(empty, InsertOf("E0") + LineTo("7")));
  EXPECT_EQ(LineEndsOf(none), (std::vector<float>{7}));
  EXPECT_TRUE(none.passedOver.empty());
  EXPECT_FALSE(none.tooMany);
}

// An ATTDEF of flags `flags` (group 70).
std::string AttdefOf(const char* flags) {
  return DxfText({"ATTDEF", "  2", "TAG", "  1", "x", " 40", "1", " 70", flags, "  0"});
}

TEST(DxfBlocksTest, AnInsertOfABlockThatDrawsNothingIsNoLossButOneOfWhatIsPassedOverIs) {
  // A block that draws nothing as it is meant to: it holds nothing, attribute definitions that
  // are not constant (flag 2) or are invisible (flag 1), invisible attributes and entities, and
  // inserts without visible attributes of such blocks, the block itself among them. One that
  // draws nothing because what it holds is passed over, or that holds a constant attribute
  // definition (other programs draw it in each copy; this one does not), is a loss.
  const std::string invisibleAttribs = DxfText({"ATTRIB", "  2", "A", "  1", "a", " 40", "1", " 70", "1", "  0",
                                                "ATTRIB", "  2", "B", "  1", "b", " 40", "1", " 60", "1", "  0"});
  const std::string blocks =
      BlockOf("EMPTY", "") + BlockOf("DEFS", AttdefOf("0") + AttdefOf("8") + AttdefOf("3") + invisibleAttribs) +
      BlockOf("HIDDEN", DxfText({"LINE", " 60", "1", " 11", "1", "  0"})) +
      BlockOf("NESTED", InsertOf("EMPTY") + InsertOf("defs") + InsertOf("NESTED") +
                            DxfText({"INSERT", " 66", "1", "  2", "EMPTY", "  0"}) + invisibleAttribs +
                            DxfText({"SEQEND", "  0"})) +
      BlockOf("SOLID", DxfText({"3DSOLID", "  0"})) + BlockOf("CONSTANT", AttdefOf("2")) +
      BlockOf("LOST", InsertOf("EMPTY") + InsertOf("SOLID")) + BlockOf("MISSING", InsertOf("WINDOW")) +
      BlockOf("PLAN", LineTo("1"), 4) + BlockOf("XREFS", InsertOf("PLAN"));
  struct Case {
    const char* what;
    std::string insert;
    const char* kind;  // what it is passed over as, "" for nothing
  };
  const Case cases[] = {
      {"no entity", InsertOf("EMPTY"), ""},
      {"attribute definitions and invisible attributes", InsertOf("DEFS"), ""},
      {"invisible entities", InsertOf("HIDDEN"), ""},
      {"inserts of such blocks", InsertOf("NESTED"), ""},
      {"columns and rows of copies", InsertOf("EMPTY", {" 70", "3", " 71", "2", " 44", "1", " 45", "1"}), ""},
      {"invisible attributes of its own",
       DxfText({"INSERT", " 66", "1", "  2", "EMPTY", "  0"}) + invisibleAttribs + DxfText({"SEQEND", "  0"}), ""},
      {"a block the file lacks", InsertOf("WINDOW"), "INSERT"},
      {"a kind passed over", InsertOf("SOLID"), "INSERT"},
      {"a constant attribute definition", InsertOf("CONSTANT"), "INSERT"},
      {"an insert of a block of a kind passed over", InsertOf("LOST"), "INSERT"},
      {"an insert of a block the file lacks", InsertOf("MISSING"), "INSERT"},
      {"an insert of an external reference", InsertOf("XREFS"), "INSERT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfDrawing d = ParseDxf(FileOfBlocks(blocks, c.insert + LineTo("7")));
    EXPECT_EQ(LineEndsOf(d), (std::vector<float>{7}));
    EXPECT_EQ(d.drawn, 1);
    EXPECT_EQ(d.passedOver, *c.kind ? (std::map<std::string, int, std::less<>>{{c.kind, 1}})
                                    : (std::map<std::string, int, std::less<>>{}));
  }
}

struct DxfEmptyInsertsTest : ::testing::Test, test::DxfFixture {
  // What opening a file does: its result, what the entry line says and how many entities the
  // drawing then holds, layer names aside.
  struct Opened {
    FileResult result;
    std::string said;
    int entities = 0;
    bool operator==(const Opened&) const = default;
  };
  Opened open(const std::string& file) {
    line(0, 0, 10, 10, Status::On);
    p().frmMain.entry.text = "typed";
    Opened o{import(file), p().frmMain.entry.text};
    for (int i = 1; i < p().entCount; ++i) o.entities += p().entType[i] != EntityType::LayerName;
    return o;
  }
};

TEST_F(DxfEmptyInsertsTest, AFileOfNothingButInsertsOfEmptyBlocksOpensAsAFileWithNothingToDraw) {
  const Opened nothing = open(FileOfBlocks("", ""));
  EXPECT_EQ(nothing.result, FileResult::Done);
  EXPECT_EQ(nothing.entities, 0);
  const Opened inserts = open(FileOfBlocks(BlockOf("EMPTY", ""), InsertOf("EMPTY") + InsertOf("EMPTY")));
  EXPECT_EQ(inserts, nothing);
}


TEST(DxfBlocksTest, AttributesStandWhereTheyAreAndOnlyVisibleOnesAreStored) {
  // The block's attribute definition is not stored; of the insert's attributes, the invisible
  // one (flag 1) is not either. An attribute's vertical alignment is its group 74 (73 is its
  // field length); it is not moved by the insert's turn.
  const std::string blocks = BlockOf("DOOR", LineTo("1") + DxfText({"ATTDEF", "  2", "TAG", "  1", "x", " 40", "1", "  0"}));
  const std::string insert = DxfText({"INSERT", " 66", "1", "  2", "DOOR", " 10", "10", " 50", "90", "  0", "ATTRIB",
                                      " 10", "1", " 20", "2", " 40", "0.5", "  1", "Shown", " 73", "5", " 74", "2", "  0",
                                      "ATTRIB", " 10", "3", " 20", "4", " 40", "0.5", "  1", "Hidden", " 70", "1", "  0",
                                      "SEQEND", "  0"});
  // An attribute definition of the drawing's own shows its tag, as other programs show it.
  const std::string definitions = DxfText({"ATTDEF", "  2", "TAG", "  1", "Default", " 40", "1", "  0", "ATTDEF",
                                           "  2", "OFF", "  1", "Hidden", " 70", "1", " 40", "1", "  0"});
  const DxfDrawing d = ParseDxf(FileOfBlocks(blocks, insert + LineTo("7") + definitions));
  ASSERT_EQ(d.entities.size(), 4u);
  EXPECT_EQ(d.entities[3].text, "TAG");
  const DxfEntity& copy = d.entities[0];
  EXPECT_EQ(copy.type, EntityType::Line);
  EXPECT_EQ(copy.x1, 10);
  EXPECT_EQ(copy.y2, 1);  // turned a quarter turn exactly
  const DxfEntity& text = d.entities[1];
  ASSERT_EQ(text.type, EntityType::Text);
  EXPECT_EQ(text.text, "Shown");
  EXPECT_EQ(text.x1, 1);
  EXPECT_EQ(text.y1, 2);
  EXPECT_EQ(text.angle1, 0);
  EXPECT_EQ(text.vertical, 2);
  EXPECT_EQ(d.entities[2].x2, 7);
}

TEST(DxfBlocksTest, AnAttributesOwnGroupsAfterItsMarkerAreNotTheTexts) {
  // An ATTRIB as release 2018 writes it: its text's groups, then after its marker its tag,
  // flags, vertical alignment and the 71, 72 and 11/21 of its MTEXT form; a value of several
  // lines after that, from 101, as the MTEXT embedded in it (attached at its middle: the first of
  // its two lines of height 0.5 stands 0.25 above its point).
  const std::string_view text[] = {"100", "AcDbText", " 10", "1", " 20", "2", " 40", "1", "  1", "Value", " 72", "1",
                                   " 11", "3", " 21", "4"};
  const std::string_view attribute[] = {"100", "AcDbAttribute", "280", "0", "  2", "TAG", " 70", "0", " 74", "2",
                                        " 71", "2", " 72", "0", " 11", "9", " 21", "9"};
  const std::string_view release12[] = {"  2", "TAG", " 70", "0", " 74", "2", " 72", "0", " 11", "9", " 21", "9"};
  const std::string_view embedded[] = {"101", "Embedded Object", " 10", "5", " 20", "6", " 40", "0.5", " 41", "10",
                                       " 71", "5", " 72", "5", "  1", "First\\PSecond"};
  const auto record = [](std::string_view kind, std::initializer_list<std::span<const std::string_view>> parts,
                         std::initializer_list<std::string_view> more = {}) {
    std::string r = DxfText({kind});
    for (std::span<const std::string_view> part : parts)
      for (std::string_view line : part) r += DxfText({line});
    return r + DxfText(more) + DxfText({"  0"});
  };
  struct Case {
    const char* what;
    std::string records;  // of the drawing
    std::vector<std::string> texts;
    float justification;
    double x3, y3;
    int vertical;
  };
  const std::string attdef = record("ATTDEF", {text}, {"100", "AcDbAttributeDefinition", "  3", "Prompt", "  2",
                                                       "FIELD", " 70", "0", " 71", "2", " 72", "0"});
  const Case cases[] = {
      {"one line, centred on its own point", record("ATTRIB", {text, attribute}), {"Value"}, 1, 3, 4, 2},
      {"several lines: the embedded MTEXT, centred", record("ATTRIB", {text, attribute, embedded}),
       {"First", "Second"}, 1, 5, 6.25, 0},
      {"invisible after its marker", record("ATTRIB", {text, attribute}, {" 70", "1"}), {}, 0, 0, 0, 0},
      // Without markers (release 12) every group is the text's: the last 72 and 11/21 count.
      {"release 12", record("ATTRIB", {std::span(text).subspan(2), release12}), {"Value"}, 0, 9, 9, 2},
      {"a definition of the drawing's own shows its tag", attdef, {"FIELD"}, 1, 3, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The attributes of an insert of a block that draws nothing else.
    const bool definition = c.records.starts_with("ATTDEF");
    const std::string entities =
        definition ? c.records : DxfText({"INSERT", " 66", "1", "  2", "EMPTY", "  0"}) + c.records + DxfText({"SEQEND", "  0"});
    const DxfDrawing d = ParseDxf(FileOfBlocks(BlockOf("EMPTY", ""), entities));
    std::vector<std::string> texts;
    for (const DxfEntity& e : d.entities) texts.push_back(e.text);
    EXPECT_EQ(texts, c.texts);
    if (d.entities.empty()) continue;
    const DxfEntity& e = d.entities[0];
    EXPECT_EQ(e.y2, c.justification);
    EXPECT_EQ(e.angle1, 0);  // not read backwards
    EXPECT_EQ(e.x3, c.x3);
    EXPECT_EQ(e.y3, c.y3);
    EXPECT_EQ(e.vertical, c.vertical);
    EXPECT_EQ(e.x2, texts.size() > 1 ? 0.5 : 1);
  }
}

TEST(DxfBlocksTest, AnInsertScaledUnequallyWidensItsTextsAlongTheirBaseline) {
  // A text of height 1 in a block: its size is its height across its baseline, its width factor
  // its own times the stretch along its baseline over the stretch across it.
  struct Case {
    const char* what;
    const char* xscale;
    const char* yscale;
    const char* rotation;  // the text's, in the block
    const char* factor;    // the text's own
    double size, widthFactor;
  };
  const Case cases[] = {
      {"twice as wide", "2", "1", "0", "1", 1, 2},
      {"twice as tall", "1", "2", "0", "1", 2, 0.5},
      {"turned in the block: stretched across", "2", "1", "90", "1", 2, 0.5},
      {"equal scales", "2", "2", "0", "1", 2, 1},
      {"its own factor too", "2", "1", "0", "0.5", 1, 1},
      {"mirrored", "-2", "1", "0", "0.75", 1, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string block = BlockOf("SIGN", DxfText({"TEXT", " 40", "1", " 50", c.rotation, " 41", c.factor, "  1",
                                                       "Sign", "  0"}));
    const DxfDrawing d = ParseDxf(FileOfBlocks(block, InsertOf("SIGN", {" 41", c.xscale, " 42", c.yscale})));
    ASSERT_EQ(d.entities.size(), 1u);
    EXPECT_DOUBLE_EQ(d.entities[0].x2, c.size);
    EXPECT_DOUBLE_EQ(d.entities[0].widthFactor, c.widthFactor);
  }
}

TEST(DxfBlocksTest, ATextCopiedThroughAMirrorReadsForwardsOverTheSameBox) {
  // Mirrored by an X scale of -1 (and twice as tall): a left-justified text ends where it began,
  // a right-justified one begins where it ended; both keep reading left to right.
  const std::string blocks =
      BlockOf("SIGN", DxfText({"TEXT", " 10", "1", " 20", "0", " 40", "1", "  1", "Left", "  0", "TEXT", " 10", "0",
                             " 20", "0", " 11", "2", " 21", "0", " 40", "1", " 72", "2", "  1", "Right", "  0"}));
  const DxfDrawing d = ParseDxf(FileOfBlocks(blocks, InsertOf("SIGN", {" 10", "10", " 41", "-1", " 42", "2"})));
  ASSERT_EQ(d.entities.size(), 2u);
  const DxfEntity& left = d.entities[0];
  EXPECT_EQ(left.y2, 2);  // right-justified now
  EXPECT_EQ(left.x3, 9);
  EXPECT_EQ(left.angle1, 0);
  EXPECT_EQ(left.x2, 2);
  const DxfEntity& right = d.entities[1];
  EXPECT_EQ(right.y2, 0);  // left-justified now
  EXPECT_EQ(right.x1, 8);
  EXPECT_EQ(right.angle1, 0);
}

TEST(DxfBlocksTest, ATextWrittenBackwardsOrUpsideDownReadsForwardsOverTheSameBox) {
  // A left-justified text at (1, 0): backwards its letters run to the left of its point, upside
  // down they hang below its baseline; seen from below its point is (-1, 0) and backwards there
  // it runs to the right.
  struct Case {
    const char* flags;  // group 71
    bool fromBelow;
    float justification, x;  // where it stands as a left- or right-justified text
    double angle;
  };
  const Case cases[] = {
      {"0", false, 0, 1, 0},   {"2", false, 2, 1, 0}, {"4", false, 2, 1, 180},
      {"6", false, 0, 1, 180}, {"2", true, 0, -1, 0}, {"0", true, 2, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flags) + (c.fromBelow ? ", seen from below" : ""));
    const DxfDrawing d = ParseDxf(FileOfBlocks("", DxfText({"TEXT", " 10", "1", " 20", "0", " 40", "1", "  1", "AB",
                                                            " 71", c.flags, "230", c.fromBelow ? "-1" : "1", "  0"})));
    ASSERT_EQ(d.entities.size(), 1u);
    const DxfEntity& e = d.entities[0];
    EXPECT_EQ(e.y2, c.justification);
    EXPECT_EQ(c.justification == 2 ? e.x3 : e.x1, c.x);
    EXPECT_EQ(e.angle1, c.angle);
  }
}

TEST(DxfBlocksTest, ADimensionShowsItsBlockAsItStandsAndIsPassedOverWithoutIt) {
  const std::string blocks = BlockOf("*D1", LineTo("3") + DxfText({"POINT", " 10", "4", "  0"}));
  const std::string dimensions = DxfText({"DIMENSION", "  2", "*D1", "  0", "DIMENSION", "  2", "*D1", " 12", "10", "  0",
                                          "DIMENSION", "  2", "*D9", "  0", "DIMENSION", "  0"});
  const DxfDrawing d = ParseDxf(FileOfBlocks(blocks, dimensions));
  ASSERT_EQ(d.entities.size(), 4u);
  EXPECT_EQ(d.entities[0].x2, 3);
  EXPECT_EQ(d.entities[1].x1, 4);
  EXPECT_EQ(d.entities[2].x2, 13);  // moved by its insertion point
  EXPECT_EQ(d.passedOver, (std::map<std::string, int, std::less<>>{{"DIMENSION", 2}}));
}

TEST(DxfBlocksTest, TablesAndBlocksThatComeAfterTheDrawingStillApplyToIt) {
  // The drawing first, then its layer table and its block: the drawing is read again once they
  // are known.
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "ENTITIES", "  0"}) + InsertOf("DOOR", {" 10", "5"}) +
      DxfText({"LINE", "  8", "WALLS", " 11", "7", "  0", "ENDSEC", "  0", "SECTION", "  2", "TABLES", "  0", "TABLE",
               "  2", "LAYER", "  0", "LAYER", "  2", "WALLS", " 62", "1", "  0", "ENDTAB", "  0", "ENDSEC", "  0",
               "SECTION", "  2", "BLOCKS"}) +
      BlockOf("DOOR", LineTo("1")) + DxfText({"  0", "ENDSEC", "  0", "EOF"});
  const DxfDrawing d = ParseDxf(file);
  EXPECT_EQ(LineEndsOf(d), (std::vector<float>{6, 7}));
  ASSERT_EQ(d.entities.size(), 2u);
  EXPECT_EQ(d.entities[1].colour, 0x0000FFu);
  EXPECT_EQ(d.layers.size(), 2u);  // WALLS from the table, and "0" for the copy
  EXPECT_TRUE(d.passedOver.empty());
}

}  // namespace
}  // namespace tav
