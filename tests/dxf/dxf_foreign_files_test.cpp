#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf/format/text_codes.h"
#include "dxf_fixture.h"

namespace tav {
namespace {

using test::DxfText;
using test::Entities;

// Files as other programs write them: codes without padding, names that spell record kinds,
// kinds the import passes over, polylines of every kind and texts with control codes.
struct DxfForeignFilesTest : ::testing::Test, test::DxfFixture {
  // The types of the slots of the import that are not layer-name records.
  std::vector<int> drawnTypes() {
    std::vector<int> out;
    for (int i = 1; i < p().entCount; ++i)
      if (p().entType[i] != EntityType::LayerName) out.push_back(TypeNumber(p().entType[i]));
    return out;
  }
};

// The same lines, one a line, ended by LF alone.
std::string Unpadded(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) (out += l) += '\n';
  return out;
}

TEST_F(DxfForeignFilesTest, RecordsAreReadByTheirGroupZeroAndWhatIsPassedOverIsSaid) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<int> types;
    std::string said;
  };
  const std::string line = DxfText({"  0", "LINE", " 10", "1", " 20", "2", " 11", "3", " 21", "4"});
  const Case cases[] = {
      {"codes without blanks",
       Unpadded({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "0", "10", "1", "20", "2", "11", "3", "21", "4",
                 "0", "ENDSEC", "0", "EOF"}),
       {1},
       ""},
      {"a byte-order mark", "\xEF\xBB\xBF" + Unpadded({"0", "SECTION", "2", "ENTITIES", "0", "CIRCLE", "40", "1", "0",
                                                       "ENDSEC", "0", "EOF"}),
       {2},
       ""},
      {"a block named CIRCLE and a hatch pattern named LINE",
       DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "CIRCLE", "  0", "ENDBLK", "  0", "ENDSEC"}) +
           Entities({"HATCH", "  2", "LINE", "  0", "TEXT", "  1", "CIRCLE", " 40", "1", "  0"}),
       {6},
       "Passed over 1 entity: HATCH 1"},
      {"a dictionary key TEXT",
       DxfText({"  0", "SECTION", "  2", "OBJECTS", "  0", "DICTIONARY", "  3", "TEXT", "350", "1F", "  0", "ENDSEC"}) +
           Entities({"LINE", "  0"}),
       {1},
       ""},
      {"a block's circle, text and polyline stay out",
       DxfText({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "HCX", "  0", "CIRCLE", " 40", "1", "  0",
                "TEXT", "  1", "A", "  0", "POLYLINE", "  0", "VERTEX", "  0", "VERTEX", "  0", "SEQEND", "  0",
                "ENDBLK", "  0", "ENDSEC"}) +
           Entities({"LINE", "  0"}),
       {1},
       ""},
      {"paper space", Entities({"LINE", " 67", "1", "  0", "CIRCLE", " 40", "1", "  0"}), {2},
       "Passed over 1 entity: PAPER 1"},
      {"a circle on edge is its plan, an ellipse without width",
       Entities({"CIRCLE", " 40", "1", "210", "1", "230", "0", "  0", "LINE", "  0"}), {4, 1}, ""},
      {"an insert of a block the file lacks", Entities({"INSERT", "  2", "DOOR", "  0", "LINE", "  0"}), {1},
       "Passed over 1 entity: INSERT 1"},
      {"a viewport is no drawing", Entities({"VIEWPORT", " 69", "1", "  0", "LINE", "  0"}), {1},
       "Passed over 1 entity: VIEWPORT 1"},
      {"what follows EOF", Entities({"LINE", "  0"}) + DxfText({"  0", "CIRCLE", "junk"}), {1}, ""},
      {"no EOF", DxfText({"  0", "SECTION", "  2", "ENTITIES"}) + line + DxfText({"  0", "ENDSEC"}), {1}, ""},
      {"the five largest kinds",
       Entities({"3DSOLID", "  0", "TOLERANCE", "  0", "IMAGE", "  0", "XLINE", "  0", "3DSOLID", "  0", "RAY", "  0",
                 "SHAPE", "  0", "IMAGE", "  0", "3DSOLID", "  0", "XLINE", "  0", "LINE", "  0"}),
       {1},
       "Passed over 10 entities: 3DSOLID 3, IMAGE 2, XLINE 2, RAY 1, SHAPE 1, \u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().entCount = 1;
    p().frmMain.entry.text.clear();
    ASSERT_EQ(import(c.file), FileResult::Done);
    EXPECT_EQ(drawnTypes(), c.types);
    EXPECT_EQ(p().frmMain.entry.text, c.said);
  }
}

TEST_F(DxfForeignFilesTest, FilesThatAreNoDxfOrGiveNothingLeaveTheDrawing) {
  const int i = line(0, 0, 10, 10, Status::On);
  p().drawingName = "house.zkd";
  const int count = p().entCount;
  struct Case {
    const char* what;
    std::string file;
    FileResult result;
    std::string said;  // what the reader put in the entry line
  };
  const Case cases[] = {
      {"empty", "", FileResult::NotRead, ""},
      {"text that is no DXF", "Dear reader,\nthis is a letter.\n", FileResult::NotRead, ""},
      {"pairs without a section or an entity", DxfText({"  0", "FOO", "  1", "bar"}), FileResult::NotRead, ""},
      {"only kinds passed over and polylines without two vertices",
       Entities({"LWPOLYLINE", " 10", "1", "  0", "OLE2FRAME", "  0", "LWPOLYLINE", "  0"}), FileResult::NothingRead,
       "Nothing read: 3 entities passed over: LWPOLYLINE 2, OLE2FRAME 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().frmMain.entry.text.clear();
    EXPECT_EQ(import(c.file), c.result);
    EXPECT_EQ(p().frmMain.entry.text, c.said);
    EXPECT_EQ(p().entCount, count);
    EXPECT_EQ(p().drawingName, "house.zkd");
    EXPECT_EQ(p().entX2[i], 10);
  }
  // A DXF file without any entity is an empty drawing.
  ASSERT_EQ(import(DxfText({"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC", "  0", "EOF"})), FileResult::Done);
  EXPECT_TRUE(drawnTypes().empty());
}

TEST_F(DxfForeignFilesTest, PolylinesAreReadInPlanAndMeshesAsTheEdgesOfTheirFaces) {
  const std::string file = Entities(
      {// A 3D polyline: its vertices in plan.
       "POLYLINE", " 70", "8", "  0", "VERTEX", " 10", "0", " 20", "0", " 30", "5", " 70", "32", "  0", "VERTEX",
       " 10", "1", " 20", "0", " 30", "6", " 70", "32", "  0", "VERTEX", " 10", "1", " 20", "1", " 30", "7", " 70",
       "32", "  0", "SEQEND", "  0",
       // A 2D polyline with a spline frame point and a stray face record, neither of them a vertex.
       "POLYLINE", "  0", "VERTEX", " 10", "0", " 20", "2", "  0", "VERTEX", " 10", "5", " 20", "5", " 70", "16", "  0",
       "VERTEX", " 10", "2", " 20", "2", "  0", "VERTEX", " 10", "9", " 20", "9", " 70", "128", "  0", "SEQEND", "  0",
       // A polyface mesh: two vertices and a face.
       "POLYLINE", " 70", "64", "  0", "VERTEX", " 10", "0", " 20", "0", " 70", "192", "  0", "VERTEX", " 10", "1",
       " 20", "0", " 70", "192", "  0", "VERTEX", " 71", "1", " 72", "2", " 70", "128", "  0", "SEQEND", "  0",
       // A polygon mesh of 2 x 2 vertices.
       "POLYLINE", " 70", "16", " 71", "2", " 72", "2", "  0", "VERTEX", " 10", "0", " 20", "0", " 70", "64", "  0",
       "VERTEX", " 10", "1", " 20", "0", " 70", "64", "  0", "VERTEX", " 10", "0", " 20", "1", " 70", "64", "  0",
       "VERTEX", " 10", "1", " 20", "1", " 70", "64", "  0", "SEQEND", "  0"});
  ASSERT_EQ(import(file), FileResult::Done);
  ASSERT_EQ(drawnTypes(), (std::vector<int>(8, 1)));
  EXPECT_EQ(pt(1, 1), (PointF{0, 0}));
  EXPECT_EQ(pt(1, 2), (PointF{12, 0}));
  EXPECT_EQ(pt(2, 2), (PointF{12, -12}));
  EXPECT_EQ(pt(3, 1), (PointF{0, -24}));
  EXPECT_EQ(pt(3, 2), (PointF{24, -24}));
  // The polyface's face of two vertices is one edge, there and back; the polygon mesh's face its
  // four edges, row by row.
  EXPECT_EQ(pt(4, 1), (PointF{0, 0}));
  EXPECT_EQ(pt(4, 2), (PointF{12, 0}));
  const PointF meshCorners[] = {{0, 0}, {12, 0}, {12, -12}, {0, -12}, {0, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(pt(5 + k, 1), meshCorners[k]) << k;
    EXPECT_EQ(pt(5 + k, 2), meshCorners[k + 1]) << k;
  }
  EXPECT_EQ(p().frmMain.entry.text, "");
}

TEST(DxfTextCodesTest, ControlCodesAndEncodingsBecomeTheirCharacters) {
  struct Case {
    std::string bytes;
    bool utf8;
    std::string text;
  };
  const Case cases[] = {
      {"20%%d %%P0.1 %%c5 %%C5", false, "20\u00B0 \u00B10.1 \u00D85 \u00D85"},
      {"\\U+00B0 \\U+00b0C", false, "\u00B0 \u00B0C"},
      {"100%%% %%uunder%%u %%Oover%%o", false, "100% under over"},
      {"%%176 %%128 %%999 %%12", false, "\u00B0 \u20AC %%999 %%12"},
      {"50% %%x \\U+12 \\P", false, "50% %%x \\U+12 \\P"},
      {"caf\xE9", false, "caf\u00E9"},
      {"W\xC3\xA4nde", true, "W\u00E4nde"},
      {"caf\xE9 \x80", true, "caf\u00E9 \u20AC"},  // bytes of no UTF-8 sequence: Windows-1252
      // Carets: "^ " is one, "^@" to "^_" the control characters; before anything else it stays.
      {"\xE3\x83\x90\xE3\x82\xB9^ 2", true, "\u30D0\u30B9^2"},
      {"A^IB^JC^@D^_E^[", false, std::string("A\tB\nC") + '\0' + "D\x1F" "E\x1B"},
      {"m^2 ^a ^` ^~ x^", false, "m^2 ^a ^` ^~ x^"},
      {"^^ ^ ^%%d", false, "\x1E ^^\u00B0"},
      // A high surrogate's code followed by a low one's is the character of the pair; a
      // surrogate alone, or before anything but a low one, is U+FFFD.
      {"\\U+D83D\\U+DE00 \\U+d83d\\U+de00", false, "\U0001F600 \U0001F600"},
      {"\\U+DE00\\U+D83D \\U+D83D\\U+0041 \\U+D83D", true, "\uFFFD\uFFFD \uFFFDA \uFFFD"},
      // MIF codes: the digit names the code page of the two bytes (1 cp932, 2 cp950, 3 cp949,
      // 4 Johab, 5 GBK); a code whose bytes are no one character of it stays as written.
      {"\\M+1844C\\M+18449\\M+18452\\M+18453", false, "\u041B\u0418\u0421\u0422"},
      {"\\M+2A4A4 \\M+3B0A1 \\M+48861 \\M+5d6d0", true, "\u4E2D \uAC00 \uAC00 \u4E2D"},
      {"\\M+1FFFF \\M+10041 \\M+6844C \\M+0844C \\M+1844 \\M+1844G \\m+1844C", false,
       "\\M+1FFFF \\M+10041 \\M+6844C \\M+0844C \\M+1844 \\M+1844G \\m+1844C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(DecodeDxfText(c.bytes, c.utf8), c.text);
  }
  // A name's MIF codes stay as written; its other codes are read.
  EXPECT_EQ(DecodeDxfText("\\M+1844C \\U+0416", false, DxfTextKind::Name), "\\M+1844C \u0416");
}

TEST_F(DxfForeignFilesTest, FilesSince2007AreUtf8AndTextsKeepTheirCodesThroughOurWriter) {
  const std::string header =
      DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1021", "  0", "ENDSEC", "  0",
               "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "W\xC3\xA4nde %%c",
               "  0", "ENDTAB", "  0", "ENDSEC"});
  ASSERT_EQ(import(header + Entities({"TEXT", "  8", "W\xC3\xA4nde %%c", "  1", "45%%d \xC3\xB8", "  0"})),
            FileResult::Done);
  EXPECT_EQ(p().layName[0], "W\u00E4nde \u00D8");
  EXPECT_EQ(p().entLayer[1], 0);
  EXPECT_EQ(p().entText[1], "45\u00B0 \u00F8");

  // Our writer: the degree sign as its Windows-1252 byte, a "%" before another as "%%%", every
  // caret as "^ ".
  p().entCount = 1;
  const int i = add(6, {0, 0, 12, 0, 0, 0, 0, 0});
  p().entText[i] = "50%% 20\u00B0 %%d 2^N x^2 ^ ^";
  const auto records = exportRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(test::ValueOf(records[0], "  1"), "50%%%% 20\xB0 %%%%d 2^ N x^ 2 ^  ^ ");
  ASSERT_EQ(import(DxfFileOfSelection(p())), FileResult::Done);
  EXPECT_EQ(p().entText[1], "50%% 20\u00B0 %%d 2^N x^2 ^ ^");
}

TEST_F(DxfForeignFilesTest, ByLayerAndByBlockColoursResolveThroughTheLayerAndTheInsert) {
  const std::string file =
      DxfText({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", "  0", "LAYER", "  2", "0", " 62",
               "7", "  0", "LAYER", "  2", "WALLS", " 62", "1", "  0", "LAYER", "  2", "OFF", " 62", "-5", "  0",
               "LAYER", "  2", "PLAIN", "  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS", "  0",
               "BLOCK", "  2", "HCB", "  0", "LINE", "  8", "0", " 62", "0", " 11", "1", "  0", "LINE", "  8", "WALLS",
               " 11", "2", "  0", "ENDBLK", "  0", "ENDSEC"}) +
      Entities({"LINE", "  8", "WALLS", "  0", "LINE", "  8", "WALLS", " 62", "256", "  0", "LINE", "  8", "OFF", "  0",
                "LINE", "  8", "PLAIN", "  0", "LINE", "  8", "WALLS", " 62", "0", "  0", "INSERT", "  2", "HCB", "  8",
                "OFF", " 62", "3", "  0", "INSERT", "  2", "HCB", "  8", "WALLS", "  0"});
  ASSERT_EQ(import(file), FileResult::Done);
  // Slots: five lines, then each insert's two copies where the insert stands.
  struct Expected {
    int slot;
    Rgb colour;
    int layer;
    Status status;
  };
  const Expected expected[] = {
      {1, 0x0000FF, 1, Status::On},   // by layer: WALLS is red
      {2, 0x0000FF, 1, Status::On},   // 256 is by layer
      {3, 0xFF0000, 2, Status::Off},  // OFF is blue (-5) and hidden
      {4, 0xFFFFFF, 3, Status::On},   // a layer without a colour: white
      {5, 0x0000FF, 1, Status::On},   // by block outside a block is by layer
      {6, 0x00FF00, 2, Status::Off},  // by block, on layer 0: the insert's colour and hidden layer
      {7, 0x0000FF, 1, Status::Off},  // by layer: its own layer's, hidden with the insert
      {8, 0x0000FF, 1, Status::On},   // the second insert is by layer: red on WALLS
      {9, 0x0000FF, 1, Status::On},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.slot);
    EXPECT_EQ(p().entType[e.slot], EntityType::Line);
    EXPECT_EQ(p().entColour[e.slot], e.colour);
    EXPECT_EQ(p().entLayer[e.slot], e.layer);
    EXPECT_EQ(p().entStatus[e.slot], e.status);
  }
  EXPECT_EQ(p().layState[2], "Off:");
  EXPECT_EQ(p().entCount, 10 + p().layCount);
}

}  // namespace
}  // namespace tav
