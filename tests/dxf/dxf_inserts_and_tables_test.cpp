// Which inserts draw something and which are lost, where the attributes of nested inserts stand,
// and which entry a name given twice in a table means.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;

// A file of these blocks (BLOCK ... ENDBLK, as DefinedBlock gives them) and these records of the
// drawing (from the first record's name to the last one's closing "  0").
std::string FileWithBlocks(const std::string& blocks, const std::string& records,
                           const std::string& layers = "") {
  std::string tables;
  if (!layers.empty())
    tables = DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER"}) + layers +
             DxfText({"  0", "ENDTAB", "  0", "ENDSEC"});
  return tables + DxfText({"  0", "SECTION", "  2", "BLOCKS"}) + blocks +
         DxfText({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0"}) + records +
         DxfText({"ENDSEC", "  0", "EOF"});
}

// A block definition of these records (the first one's name to the last one's closing "  0").
std::string DefinedBlock(const std::string& name, const std::string& records = "") {
  return DxfText({"  0", "BLOCK", "  2", name, " 70", "0", " 10", "0", " 20", "0", "  0"}) + records +
         DxfText({"ENDBLK"});
}

// An insert of a block, with these groups, and, when it has some, its attributes (each ATTRIB
// record from its name to its closing "  0") and their SEQEND.
std::string InsertWith(const std::string& name, std::initializer_list<std::string_view> groups = {},
                       const std::string& attribs = "") {
  std::string out = DxfText({"INSERT", "  2", name}) + DxfText(groups);
  if (attribs.empty()) return out + DxfText({"  0"});
  return out + DxfText({" 66", "1", "  0"}) + attribs + DxfText({"SEQEND", "  0"});
}

struct Drawn {
  std::vector<std::string> texts;
  int lines = 0;
  std::map<std::string, int, std::less<>> passedOver;
  bool operator==(const Drawn&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  out << "{texts";
  for (const std::string& t : d.texts) out << " \"" << t << "\"";
  out << ", " << d.lines << " lines, passed over";
  for (const auto& [kind, count] : d.passedOver) out << " " << kind << " " << count;
  return out << "}";
}

Drawn DrawnOf(const std::string& file) {
  const DxfDrawing d = ParseDxf(file);
  Drawn out;
  for (const DxfEntity& e : d.entities) {
    if (e.type == EntityType::Text) out.texts.push_back(e.text);
    if (e.type == EntityType::Line) ++out.lines;
  }
  out.passedOver = d.passedOver;
  return out;
}

// An insert in a block stands for what it copies and for its visible attributes: a block of
// nothing but an insert of an empty block with a visible attribute draws that attribute (of one
// line, or of several in the MTEXT embedded in it, whose own group 70 is none of the
// attribute's flags). A block of nothing but an invisible insert draws nothing as it is meant
// to: its insert is no loss.
TEST(DxfNestedInsertsTest, AnInsertInABlockDrawsItsAttributesAndAnInvisibleOneIsNoLoss) {
  const std::string value = DxfText({"ATTRIB", " 10", "1", " 20", "1", " 40", "1", "  1", "VALUE", "  2", "TAG", " 70",
                                     "0", "  0"});
  const std::string lines =
      DxfText({"ATTRIB", "100", "AcDbEntity", "100", "AcDbText", " 10", "1", " 20", "1", " 40", "1", "  1", "One",
               "100", "AcDbAttribute", "  2", "TAG", " 70", "0", "101", "Embedded Object", " 70", "1", " 10", "1",
               " 20", "1", " 40", "1", " 41", "20", " 71", "1", "  1", "First\\PSecond", "  0"});
  struct Case {
    const char* what;
    std::string blocks, records;
    Drawn drawn;
  };
  const Case cases[] = {
      {"an attribute of an insert in a block",
       DefinedBlock("EMPTY") + DefinedBlock("OUTER", InsertWith("EMPTY", {}, value)), InsertWith("OUTER"),
       {{"VALUE"}, 0, {}}},
      {"an attribute of several lines",
       DefinedBlock("EMPTY") + DefinedBlock("OUTER", InsertWith("EMPTY", {}, lines)), InsertWith("OUTER"),
       {{"First", "Second"}, 0, {}}},
      {"an attribute of several lines of an insert of the drawing", DefinedBlock("EMPTY"),
       InsertWith("EMPTY", {}, lines), {{"First", "Second"}, 0, {}}},
      {"an invisible insert", DefinedBlock("INNER", DxfText({"LINE", " 11", "1", "  0"})) +
                                  DefinedBlock("HOLDER", InsertWith("INNER", {" 60", "1"})),
       InsertWith("HOLDER"), {{}, 0, {}}},
      {"an invisible insert beside a line", DefinedBlock("INNER", DxfText({"LINE", " 11", "1", "  0"})) +
                                                DefinedBlock("HOLDER", InsertWith("INNER", {" 60", "1"}) +
                                                                           DxfText({"LINE", " 11", "2", "  0"})),
       InsertWith("HOLDER"), {{}, 1, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DrawnOf(FileWithBlocks(c.blocks, c.records)), c.drawn);
  }
}

// A name given twice in a table means its first entry, whatever the case of its letters: a text
// on the layer stands on the first entry's row, an insert of the block copies the first block.
TEST(DxfTwiceNamedTest, ANameGivenTwiceInATableMeansItsFirstEntry) {
  for (const char* again : {"WALLS", "walls"}) {
    SCOPED_TRACE(again);
    const std::string layers = DxfText({"  0", "LAYER", "  2", "0", "  0", "LAYER", "  2", "WALLS", " 62", "1", "  0",
                                        "LAYER", "  2", again, " 62", "3"});
    const std::string blocks = DefinedBlock("WALLS", DxfText({"LINE", "  8", "WALLS", " 11", "1", "  0"})) +
                               DefinedBlock(again, DxfText({"LINE", "  8", "WALLS", " 11", "2", "  0"}));
    const DxfDrawing d = ParseDxf(FileWithBlocks(blocks, DxfText({"TEXT", "  8", "WALLS", " 40", "1", "  1", "T",
                                                                  "  0"}) + InsertWith("WALLS"),
                                                 layers));
    ASSERT_EQ(d.entities.size(), 2u);
    ASSERT_GE(d.layers.size(), 3u);
    EXPECT_EQ(d.entities[0].layer, 1);
    EXPECT_EQ(d.entities[1].type, EntityType::Line);
    EXPECT_EQ(d.entities[1].x2, 1);
    EXPECT_EQ(d.entities[1].layer, 1);
  }
}

}  // namespace
}  // namespace tav
