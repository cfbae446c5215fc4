#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dxf_fixture.h"
#include "edits/edit_frame.h"
#include "ezdxf_support.h"
#include "far_drawing.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/new_drawing.h"
#include "files/recovery_format.h"

namespace tav {
namespace {

using test::DxfText;
using test::FarPlan;

// The corners of the plan far from the origin, in the file's units, and the entry line's note of
// each move.
struct FarCorner {
  double x, y;
  const char* said;
};
const FarCorner kFarCorners[] = {
    {320000, 5820000, "Moved by -320000, -5820000 to keep its detail."},
    {-5e6, 3e6, "Moved by 5000000, -3000000 to keep its detail."},
    {4e6, -6e6, "Moved by -4000000, 6000000 to keep its detail."},
    {-246000, -375000, "Moved by 246000, 375000 to keep its detail."},
};

// An entity as the drawing holds it: its type and the numbers that place it (the points its type
// has, its radius and size).
struct Held {
  EntityType type;
  std::vector<double> values;
};

// A LINE on layer "0" from (x1, y1) to (x2, y2), and a file in metres of such records.
std::string LineRecord(double x1, double y1, double x2, double y2) {
  const auto number = [](double v) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
  };
  return test::DxfText({"  0", "LINE", "  8", "0", " 10", number(x1), " 20", number(y1), " 11", number(x2), " 21", number(y2)});
}
std::string MetresFile(const std::string& records) {
  return test::DxfText({"  0", "SECTION", "  2", "HEADER", "  9", "$INSUNITS", " 70", "6", "  0", "ENDSEC", "  0",
                        "SECTION", "  2", "ENTITIES"}) +
         records + test::DxfText({"  0", "ENDSEC", "  0", "EOF"});
}
// A line at the origin, as a survey file's stray entity, and a 10 m square at a corner of a UTM
// grid.
const std::string kStrayLine = LineRecord(0, 0, 1, 0);
std::string UtmSquare() {
  std::string square;
  for (const auto& [x1, y1, x2, y2] : {std::array{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}})
    square += LineRecord(320000 + x1, 5820000 + y1, 320000 + x2, 5820000 + y2);
  return square;
}

struct DxfFarDrawingTest : ::testing::Test, test::DxfFixture {
  std::vector<Held> shown() {
    std::vector<Held> out;
    for (int i = 1; i < p().entCount; ++i) {
      if (p().entStatus[i] != Status::On || !IsDrawnType(p().entType[i])) continue;
      Held h{p().entType[i], {p().entRadius[i], p().entX3[i]}};
      if (h.type == EntityType::Text) h.values = {p().entX2[i], p().entRadius[i]};
      if (h.type == EntityType::OrthoDimension || h.type == EntityType::RadialDimension)
        h.values = {p().entArrowSize[i], p().entRadius[i]};
      for (int k : PointsOfType(h.type)) h.values.insert(h.values.end(), {pt(i, k + 1).x, pt(i, k + 1).y});
      out.push_back(h);
    }
    return out;
  }
  void selectAll() {
    for (int i = 1; i < p().entCount; ++i)
      if (p().entStatus[i] == Status::On) p().entStatus[i] = Status::Sel;
  }
};

TEST_F(DxfFarDrawingTest, APlanFarFromTheOriginIsMovedNearItAndKeepsEveryDetail) {
  for (const int units : {1, 6}) {
    const FarPlan near{0, 0, units};
    SCOPED_TRACE(units == 1 ? "inches" : "metres");
    p().frmMain.entry.text.clear();  // as the file dialog clears it before an open
    ASSERT_EQ(import(near.file()), FileResult::Done);
    EXPECT_EQ(p().drawingOffset, DrawingOffset{}) << "a plan near the origin is not moved";
    EXPECT_EQ(p().frmMain.entry.text, "");
    const std::vector<Held> reference = shown();
    // The two bulged segments are arcs, beside the ARC itself; the DIMENSIONs the program's own.
    const auto count = [&](EntityType type) {
      return std::count_if(reference.begin(), reference.end(), [&](const Held& h) { return h.type == type; });
    };
    EXPECT_EQ(count(EntityType::Arc), 3);
    EXPECT_EQ(count(EntityType::OrthoDimension), 1);
    EXPECT_EQ(count(EntityType::RadialDimension), 1);
    const double tolerance = 1e-6 * FarPlan::kSide * near.inchesPerUnit() * 12;
    for (const FarCorner& corner : kFarCorners) {
      const FarPlan far{corner.x, corner.y, units};
      SCOPED_TRACE(corner.said);
      ASSERT_EQ(import(far.file()), FileResult::Done);
      EXPECT_EQ(p().frmMain.entry.text, corner.said);
      EXPECT_EQ(p().drawingOffset, (DrawingOffset{corner.x * far.inchesPerUnit() * 12, corner.y * far.inchesPerUnit() * -12}));
      // Moved by its offset, it is the plan at the origin.
      const std::vector<Held> moved = shown();
      ASSERT_EQ(moved.size(), reference.size());
      for (std::size_t e = 0; e < moved.size(); ++e) {
        ASSERT_EQ(moved[e].type, reference[e].type) << e;
        ASSERT_EQ(moved[e].values.size(), reference[e].values.size()) << e;
        for (std::size_t k = 0; k < moved[e].values.size(); ++k)
          EXPECT_NEAR(moved[e].values[k], reference[e].values[k], tolerance) << "entity " << e << " value " << k;
      }
      // Saved as DXF, where it came from, and opened again, a plan in inches is moved as before
      // (one in metres comes back in inches, which round its corner to other multiples).
      if (units == 1) {
        const DrawingOffset offset = p().drawingOffset;
        selectAll();
        ASSERT_EQ(WriteDxfFile(p(), path("saved.dxf")), FileResult::Done);
        ASSERT_EQ(ReadDxfFile(p(), path("saved.dxf")), FileResult::Done);
        EXPECT_EQ(p().drawingOffset, offset);
      }
    }
  }
}

TEST_F(DxfFarDrawingTest, EveryReplacementOfTheDrawingSetsItsOffset) {
  const FarPlan far{320000, 5820000};
  ASSERT_EQ(import(far.file()), FileResult::Done);
  ASSERT_NE(p().drawingOffset, DrawingOffset{});
  ASSERT_EQ(import(FarPlan{}.file()), FileResult::Done);
  EXPECT_EQ(p().drawingOffset, DrawingOffset{}) << "Open DXF of a near plan after a far one";

  ASSERT_EQ(import(far.file()), FileResult::Done);
  NewDrawing(p());
  EXPECT_EQ(p().drawingOffset, DrawingOffset{}) << "Close";

  // Open takes the offset of the file, none from a file saved without one.
  ASSERT_EQ(import(far.file()), FileResult::Done);
  const DrawingOffset moved = p().drawingOffset;
  ASSERT_TRUE(WriteDrawingBytes(p(), path("far.zkd"), DrawingSaveMode::Whole));
  NewDrawing(p());
  ASSERT_TRUE(WriteDrawingBytes(p(), path("near.zkd"), DrawingSaveMode::Whole));
  ASSERT_EQ(ReadDrawingFile(p(), path("far.zkd"), DrawingReadMode::Open), FileResult::Done);
  EXPECT_EQ(p().drawingOffset, moved);
  ASSERT_EQ(ReadDrawingFile(p(), path("near.zkd"), DrawingReadMode::Open), FileResult::Done);
  EXPECT_EQ(p().drawingOffset, DrawingOffset{});
}

// Save DXF puts a moved plan back where it came from: ezdxf finds every point of the original in
// the written file, in inches, within 1e-9 of its value or 1e-6 of the plan's side; directly, and
// after the drawing went through a drawing file or the recovery file. The written file says its
// units are inches. A plan moved by its bulk keeps its points beside an entity far from it (the
// smallest such file: a line at the origin beside a 10 m square at a UTM corner).
TEST_F(DxfFarDrawingTest, SaveDxfWritesEveryPointWhereTheOriginalHasIt) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  enum class Trip { Direct, DrawingFile, RecoveryFile };
  struct Case {
    std::string file;      // what is opened
    std::string original;  // the points to find
    std::size_t points;
    double side;  // in inches
    Trip trip;
  };
  const auto planCase = [](const FarPlan& plan, Trip trip, const std::string& extra = "") {
    return Case{plan.file(extra), plan.file(), 22, FarPlan::kSide * plan.inchesPerUnit(), trip};
  };
  std::vector<Case> cases;
  for (const int units : {1, 6}) {
    std::vector<FarPlan> plans = {FarPlan{0, 0, units}};
    for (const FarCorner& corner : kFarCorners) plans.push_back(FarPlan{corner.x, corner.y, units});
    for (const FarPlan& plan : plans)
      for (const Trip trip : {Trip::Direct, Trip::DrawingFile, Trip::RecoveryFile}) cases.push_back(planCase(plan, trip));
  }
  cases.push_back(planCase(FarPlan{0, 0, 4}, Trip::Direct));  // a millimetre file
  for (const Trip trip : {Trip::Direct, Trip::DrawingFile})
    cases.push_back(planCase(FarPlan{320000, 5820000, 6}, trip, kStrayLine));
  cases.push_back({MetresFile(kStrayLine + UtmSquare()), MetresFile(UtmSquare()), 8, 10 / 0.0254, Trip::Direct});
  // Each case's original and written files, held against each other in one run of ezdxf.
  std::string list;
  const test::ScratchFile folder("far_files");
  std::filesystem::create_directory(folder.path());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    ASSERT_EQ(import(c.file), FileResult::Done);
    if (c.trip == Trip::DrawingFile) {
      ASSERT_TRUE(WriteDrawingBytes(p(), path("plan.zkd"), DrawingSaveMode::Whole));
      NewDrawing(p());
      ASSERT_EQ(ReadDrawingFile(p(), path("plan.zkd"), DrawingReadMode::Open), FileResult::Done);
    } else if (c.trip == Trip::RecoveryFile) {
      files.contents[path("plan.recovery")] = EncodeRecovery(p());
      NewDrawing(p());
      ASSERT_EQ(ReadRecoveryFile(p(), path("plan.recovery")), FileResult::Done);
    }
    selectAll();
    const std::filesystem::path original = folder.path() / ("original" + std::to_string(k) + ".dxf");
    const std::filesystem::path written = folder.path() / ("written" + std::to_string(k) + ".dxf");
    std::ofstream(original, std::ios::binary) << c.original;
    std::ofstream(written, std::ios::binary) << DxfFileOfSelection(p());
    list += written.string() + " " + original.string() + " " + std::to_string(c.side) + "\n";
  }
  const auto lines = test::EzdxfScriptLines("ezdxf_far_points.py", list);
  ASSERT_TRUE(lines.has_value());
  std::size_t at = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE("case " + std::to_string(k) + " by trip " + std::to_string(int(c.trip)));
    ASSERT_LE(at + 3, lines->size());
    EXPECT_EQ((*lines)[at], "case " + std::to_string(k));
    EXPECT_EQ((*lines)[at + 1], "units 1 0");
    EXPECT_EQ((*lines)[at + 2], "points " + std::to_string(c.points));
    for (at += 3; at < lines->size() && !(*lines)[at].starts_with("case "); ++at) ADD_FAILURE() << (*lines)[at];
  }
}

// One entity far from the rest of a far plan (a line, a text or a north arrow's block at the
// origin, as survey files hold) does not stop the move: the plan is moved by its own corner and
// keeps every detail, and the entry line says that the stray keeps less. A DIMENSION without the
// middle of its text has no point at the origin: the plan it belongs to is moved as a whole.
TEST_F(DxfFarDrawingTest, OneEntityFarFromTheRestNeitherStopsTheMoveNorGoesUnsaid) {
  const auto stray = [](std::initializer_list<std::string_view> lines) {
    return [text = DxfText(lines)](const FarPlan&) { return text; };
  };
  struct Case {
    const char* what;
    std::function<std::string(const FarPlan&)> records;
    bool strays;  // else the records belong to the plan, which is compared with them
  };
  const Case cases[] = {
      {"a LINE", stray({"  0", "LINE", "  8", "0", " 10", "0", " 20", "0", " 11", "1", " 21", "0"}), true},
      {"a TEXT", stray({"  0", "TEXT", "  8", "0", "  1", "N", " 10", "0", " 20", "0", " 40", "0.3"}), true},
      {"an INSERT of a block of one line at its origin",
       stray({"  0", "INSERT", "  8", "0", "  2", "MARK", " 10", "0", " 20", "0"}), true},
      {"a DIMENSION without group 11",
       [](const FarPlan& plan) {
         return plan.record("DIMENSION", {{10, 2}, {20, 4}, {70, 0}, {13, 2}, {23, 3}, {14, 6}, {24, 3}, {50, 0}});
       },
       false},
  };
  const FarCorner& corner = kFarCorners[0];
  for (const int units : {6, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (units == 6 ? " in metres" : " in inches"));
      const FarPlan near{0, 0, units}, far{corner.x, corner.y, units};
      ASSERT_EQ(import(near.file(c.strays ? "" : c.records(near))), FileResult::Done);
      const std::vector<Held> reference = shown();
      ASSERT_EQ(import(far.file(c.records(far))), FileResult::Done);
      EXPECT_EQ(p().drawingOffset, (DrawingOffset{corner.x * far.inchesPerUnit() * 12, corner.y * far.inchesPerUnit() * -12}));
      // In inches the stray lies 5.8 million inches from the moved origin, where a float steps by
      // 2/3 of an inch.
      EXPECT_EQ(p().frmMain.entry.text,
                std::string(corner.said) + (c.strays ? " 1 entity far from the rest keeps less detail." : ""));
      const std::vector<Held> moved = shown();
      ASSERT_EQ(moved.size(), reference.size() + (c.strays ? 1 : 0));
      const double tolerance = 1e-6 * FarPlan::kSide * near.inchesPerUnit() * 12;
      for (std::size_t e = 0; e < reference.size(); ++e) {
        ASSERT_EQ(moved[e].type, reference[e].type) << e;
        ASSERT_EQ(moved[e].values.size(), reference[e].values.size()) << e;
        for (std::size_t k = 0; k < moved[e].values.size(); ++k)
          EXPECT_NEAR(moved[e].values[k], reference[e].values[k], tolerance) << "entity " << e << " value " << k;
      }
    }
  }
}

// A drawing stays where it is when no move keeps its detail, or when it needs none, and the entry
// line says when it loses detail: by the step of a float at its farthest point, in the display
// units.
TEST_F(DxfFarDrawingTest, ADrawingThatNoMoveKeepsStaysAndSaysSo) {
  const std::string twoSites = FarPlan{320000, 5820000, 6}.file(FarPlan{5320000, 5820000, 6}.entities());
  // 5.82 million metres are 2.7 billion drawing units, where a float steps by 256 (21 1/3 inches).
  const std::string spread = "Spread too wide to keep detail finer than 1'-9 3/8\".";
  struct Case {
    const char* what;
    std::string file;
    std::string numStyle;
    std::string said;
  };
  const Case cases[] = {
      {"two equal sites 5,000 km apart", twoSites, "us", spread},
      {"the same in metric units", twoSites, "br", "Spread too wide to keep detail finer than 54.187cm."},
      {"a far line and a line from the origin past it: too few entities to tell the bulk from the rest",
       MetresFile(LineRecord(320000, 5820000, 320010, 5820000) + LineRecord(0, 0, 400000, 6000000)), "us", spread},
      {"a plan whose every point keeps 1/10 inch, with a stray", FarPlan{-246000, -375000, 1}.file(kStrayLine), "us", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p().numStyle = c.numStyle;
    p().frmMain.entry.text.clear();
    ASSERT_EQ(import(c.file), FileResult::Done);
    EXPECT_EQ(p().drawingOffset, DrawingOffset{});
    EXPECT_EQ(p().frmMain.entry.text, c.said);
  }
}

// The entry line's notes are sentences in their order: what was passed over, the move, the loss.
TEST_F(DxfFarDrawingTest, TheNotesReadAsSentences) {
  const auto paper = [](int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += DxfText({"  0", "LINE", "  8", "0", " 67", "1", " 10", "0", " 20", "0", " 11", "1", " 21", "0"});
    return out;
  };
  const FarPlan plan{320000, 5820000, 6};
  struct Case {
    std::string file;
    const char* said;
  };
  const Case cases[] = {
      {MetresFile(kStrayLine + UtmSquare()),
       "Moved by -320000, -5820000 to keep its detail. 1 entity far from the rest keeps less detail."},
      // The fewest entities the bulk is told by: a stray, a far line and a short far line inside the
      // far line's box; the stray and the far line are the outermost, and the short line is the bulk.
      {MetresFile(kStrayLine + LineRecord(320000, 5820000, 320010, 5820010) + LineRecord(320004, 5820004, 320005, 5820005)),
       "Moved by -320004, -5820004 to keep its detail. 1 entity far from the rest keeps less detail."},
      // A stray and three far lines, each the outermost of the three on one side (the least left, the
      // most right, the highest): only the first is the bulk, and every line keeps its detail.
      {MetresFile(kStrayLine + LineRecord(320000, 5820004, 320001, 5820005) + LineRecord(320009, 5820004, 320010, 5820005) +
                  LineRecord(320004, 5820009, 320005, 5820010)),
       "Moved by -320000, -5820004 to keep its detail. 1 entity far from the rest keeps less detail."},
      {plan.file(paper(1)), "Passed over 1 entity: PAPER 1. Moved by -320000, -5820000 to keep its detail."},
      {plan.file(paper(3)), "Passed over 3 entities: PAPER 3. Moved by -320000, -5820000 to keep its detail."},
      // A stray beyond each side of the plan: left, right, below, above.
      {plan.file(paper(3) + LineRecord(0, 5820005, 1, 5820005) + LineRecord(1e6, 5820005, 1e6 + 1, 5820005) +
                 LineRecord(320005, 0, 320006, 0) + LineRecord(320005, 9e6, 320006, 9e6)),
       "Passed over 3 entities: PAPER 3. Moved by -320000, -5820000 to keep its detail. 4 entities far from the rest keep "
       "less detail."},
      // The whole drawing's rule comes first: a plan with a neighbour 10 km off is moved by the box of
      // both, rounded to whole kilometres, as before; by the plan alone it would be moved by -320050,
      // -5820050.
      {FarPlan{320050, 5820050, 6}.file(LineRecord(330000, 5830000, 330001, 5830000)),
       "Moved by -320000, -5820000 to keep its detail."},
      // A list cut short by an ellipsis needs no full stop.
      {plan.file(DxfText({"  0", "3DSOLID", "  0", "IMAGE", "  0", "XLINE", "  0", "RAY", "  0", "SHAPE", "  0", "TOLERANCE"})),
       "Passed over 6 entities: 3DSOLID 1, IMAGE 1, RAY 1, SHAPE 1, TOLERANCE 1, \u2026 Moved by -320000, -5820000 to keep "
       "its detail."},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(import(c.file), FileResult::Done);
    EXPECT_EQ(p().frmMain.entry.text, c.said);
  }
}

}  // namespace
}  // namespace tav
