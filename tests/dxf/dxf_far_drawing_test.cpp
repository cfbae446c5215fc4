#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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
};

// An entity as the drawing holds it: its type and the numbers that place it (the points its type
// has, its radius and size).
struct Held {
  EntityType type;
  std::vector<double> values;
};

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
// units are inches.
TEST_F(DxfFarDrawingTest, SaveDxfWritesEveryPointWhereTheOriginalHasIt) {
  if (!test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh installs it)";
  enum class Trip { Direct, DrawingFile, RecoveryFile };
  struct Case {
    FarPlan plan;
    Trip trip;
  };
  std::vector<Case> cases;
  for (const int units : {1, 6})
    for (const FarPlan plan : {FarPlan{0, 0, units}, FarPlan{320000, 5820000, units}, FarPlan{-5e6, 3e6, units}})
      for (const Trip trip : {Trip::Direct, Trip::DrawingFile, Trip::RecoveryFile}) cases.push_back({plan, trip});
  cases.push_back({FarPlan{0, 0, 4}, Trip::Direct});  // a millimetre file
  // Each case's original and written files, held against each other in one run of ezdxf.
  std::string list;
  std::vector<std::filesystem::path> scratch;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const std::string file = c.plan.file();
    ASSERT_EQ(import(file), FileResult::Done);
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
    const std::filesystem::path original = test::ScratchPath("far_original" + std::to_string(k) + ".dxf");
    const std::filesystem::path written = test::ScratchPath("far_written" + std::to_string(k) + ".dxf");
    std::ofstream(original, std::ios::binary) << file;
    std::ofstream(written, std::ios::binary) << DxfFileOfSelection(p());
    scratch.insert(scratch.end(), {original, written});
    list += written.string() + " " + original.string() + " " + std::to_string(FarPlan::kSide * c.plan.inchesPerUnit()) + "\n";
  }
  const auto lines = test::EzdxfScriptLines("ezdxf_far_points.py", list);
  for (const auto& file : scratch) std::filesystem::remove(file);
  ASSERT_TRUE(lines.has_value());
  std::size_t at = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(std::to_string(c.plan.x) + ", " + std::to_string(c.plan.y) + " in units " +
                 std::to_string(c.plan.units) + " by trip " + std::to_string(int(c.trip)));
    ASSERT_LE(at + 3, lines->size());
    EXPECT_EQ((*lines)[at], "case " + std::to_string(k));
    EXPECT_EQ((*lines)[at + 1], "units 1 0");
    EXPECT_EQ((*lines)[at + 2], "points 22");
    for (at += 3; at < lines->size() && !(*lines)[at].starts_with("case "); ++at) ADD_FAILURE() << (*lines)[at];
  }
}

}  // namespace
}  // namespace tav
