// A text stands where it is drawn whatever justification a file gives it: 1 is right, 2 centre and
// every other value left, in the header's setting for new text as in a text record, through Open,
// the recovery file and Load Layer, Place Text, Text Edit and a change of font; and a drawing the
// program wrote opens and saves byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "database/journal.h"
#include "database/number_text.h"
#include "database/text_width_factor.h"
#include "engine/geometry.h"
#include "files/drawing_reader.h"
#include "files/drawing_records.h"
#include "files/drawing_writer.h"
#include "files/file_fixture.h"
#include "files/records.h"
#include "files/recovery_format.h"
#include "mainwindow/main_events.h"
#include "mainwindow/palette.h"

namespace tav {
namespace {

using test::DrawingFileOf;
using test::DrawingHeader;

constexpr char kStandingPath[] = "/home/user/site.zkd";
constexpr char kRecoveryPath[] = "/home/user/site.recovery";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// "NOTE" of size 48 (the header's) at (300, 200): 96 long with the tests' metrics, so that a text
// taken as right starts 79.2 back from its anchor.
constexpr PointF kStart{300, 200};

// A text record of `justification` at kStart, with the anchor a right text would have there: an
// anchor the file holds and the reader replaces.
EntityRecord NoteRecord(float justification, double degrees) {
  EntityRecord r;
  r.type = EntityType::Text, r.layer = 1;
  r.x1 = kStart.x, r.y1 = kStart.y, r.x2 = 48, r.y2 = justification, r.angle1 = degrees;
  r.x4 = kStart.x + 79.2f, r.y4 = kStart.y;
  r.radius = 1.2f * 96;
  r.text = "NOTE", r.font = "Garamond";
  return r;
}

// The ways a drawing file reaches the drawing: opened, opened from the recovery file that holds it,
// and loaded as a layer onto row 1 of the empty drawing.
struct ReadPath {
  const char* what;
  std::function<FileResult(test::FilesTest&, const std::string& drawing)> read;
};
const ReadPath kReadPaths[] = {
    {"Open",
     [](test::FilesTest& t, const std::string& drawing) {
       t.fs.contents[kStandingPath] = drawing;
       return ReadDrawingFile(t.p, kStandingPath, DrawingReadMode::Open);
     }},
    {"the recovery file",
     [](test::FilesTest& t, const std::string& drawing) {
       // The mark, name and folder of a recovery file, then the drawing's bytes.
       test::TestProgram crashed;
       const std::string recovery = EncodeRecovery(crashed.p());
       t.fs.contents[kRecoveryPath] = recovery.substr(0, ReadRecoveryHeader(recovery)->drawingStart) + drawing;
       return ReadRecoveryFile(t.p, kRecoveryPath);
     }},
    {"Load Layer",
     [](test::FilesTest& t, const std::string& drawing) {
       t.fs.contents[kStandingPath] = drawing;
       return ReadDrawingFile(t.p, kStandingPath, DrawingReadMode::LoadLayer, 1);
     }},
};

struct TextStandingTest : test::FilesTest {
  void typeOnSurface(const std::string& keys) {
    for (char c : keys) {
      int key = static_cast<unsigned char>(c);
      frmMain::pic1_KeyPress(p, key);
    }
  }

  // Text Edit of the text at slot i with nothing typed: picked at its start, then Enter. The
  // slot of the copy it stores.
  int textEditUnchanged(int i) {
    frmMain::Command16_Click(p);  // "TE"
    d.click(p.entX1[i], p.entY1[i]);
    EXPECT_EQ(p.entStatus[i], Status::Sel) << "picked";
    typeOnSurface("\r");
    d.rightClick();
    return p.entCount - 1;
  }

  // Change Select Font of the text at slot i alone; the slot of its copy.
  int changeFont(int i) {
    for (int k = 1; k < p.entCount; ++k)
      if (p.entStatus[k] == Status::Sel) p.entStatus[k] = Status::On;
    p.entStatus[i] = Status::Sel;
    d.desktop.fontAnswer = FontChoice{.face = "Courier"};
    EXPECT_TRUE(ClickControl(p, "tk14"));
    return p.entCount - 1;
  }
};

// A header whose justification no menu gives (a file written elsewhere, or damaged) sets left:
// Place Text then starts its text on the clicked point, and the text keeps still through Save,
// Open and a Text Edit that changes nothing.
TEST_F(TextStandingTest, AHeaderJustificationOtherThanTheMenusGivesLeftAndATextPlacedSoKeepsStill) {
  for (const float justification : {3.0f, -1.0f, 32767.0f}) {
    SCOPED_TRACE(justification);
    EntityRecord header = DrawingHeader();
    header.y2 = justification;
    fs.contents[kStandingPath] = DrawingFileOf({header});
    ASSERT_EQ(ReadDrawingFile(p, kStandingPath, DrawingReadMode::Open), FileResult::Done);
    EXPECT_EQ(p.textJust, 0);
    EXPECT_TRUE(p.frmMain.menus.at("tk7").checked) << "Left Justification";
    EXPECT_FALSE(p.frmMain.menus.at("tk8").checked || p.frmMain.menus.at("tk9").checked);

    p.frmMain.freecurs.caption = "Ortho/Off";
    frmMain::Command15_Click(p);  // "TP"
    d.moveAndClick(kStart.x, kStart.y);
    typeOnSurface("NOTE\r");
    d.rightClick();
    ASSERT_EQ(p.entCount, 2);
    EXPECT_EQ((PointF{p.entX1[1], p.entY1[1]}), kStart) << "placed as a left text";
    EXPECT_EQ(p.entY2[1], 0);

    ASSERT_EQ(WriteDrawingFile(p, kStandingPath, DrawingSaveMode::Whole), FileResult::Done);
    ASSERT_EQ(ReadDrawingFile(p, kStandingPath, DrawingReadMode::Open), FileResult::Done);
    const int edited = textEditUnchanged(1);
    ASSERT_EQ(edited, 2);
    EXPECT_NEAR(p.entX1[edited], kStart.x, 1e-3);
    EXPECT_NEAR(p.entY1[edited], kStart.y, 1e-3);
  }
}

// A text record whose justification is neither 1 nor 2 is a left text however it reaches the
// drawing: it stands on its start, and neither a Text Edit that changes nothing nor a change of
// font moves it.
TEST_F(TextStandingTest, ATextRecordOfAnotherJustificationStandsOnItsStartAndKeepsStill) {
  for (const ReadPath& path : kReadPaths)
    for (const float justification : {3.0f, 0.5f, -1.0f})
      for (const double degrees : {0.0, 30.0}) {
        SCOPED_TRACE(std::string(path.what) + ", justification " + std::to_string(justification) + ", " +
                     std::to_string(degrees) + " degrees");
        frmMain::Form_Load(p);
        p.entCount = 1;
        ASSERT_EQ(path.read(*this, DrawingFileOf({DrawingHeader(), NoteRecord(justification, degrees)})),
                  FileResult::Done);
        ASSERT_EQ(p.entCount, 2);
        EXPECT_EQ((PointF{p.entX1[1], p.entY1[1]}), kStart) << "drawn where the file starts it";
        EXPECT_EQ((PointF{p.entX4[1], p.entY4[1]}), kStart) << "standing on its start";
        EXPECT_EQ(p.entY2[1], justification) << "kept as the file holds it";

        const int edited = textEditUnchanged(1);
        ASSERT_EQ(edited, 2);
        EXPECT_NEAR(p.entX1[edited], kStart.x, 1e-3) << "Text Edit";
        EXPECT_NEAR(p.entY1[edited], kStart.y, 1e-3) << "Text Edit";
        const int changed = changeFont(edited);
        ASSERT_EQ(changed, 3);
        EXPECT_EQ(p.entFont[changed], "Courier");
        EXPECT_NEAR(p.entX1[changed], kStart.x, 1e-3) << "font changed";
        EXPECT_NEAR(p.entY1[changed], kStart.y, 1e-3) << "font changed";
      }
}

// A justification that is no number marks the file as damaged, in the header as in a text record,
// however it is read; the drawing stays as it was.
TEST_F(TextStandingTest, AJustificationThatIsNoNumberIsRefusedAsDamaged) {
  EntityRecord header = DrawingHeader();
  header.y2 = kNaN;
  const std::string files[] = {DrawingFileOf({header, NoteRecord(0, 0)}),
                               DrawingFileOf({DrawingHeader(), NoteRecord(kNaN, 0)})};
  for (const ReadPath& path : kReadPaths)
    for (const std::string& file : files) {
      SCOPED_TRACE(std::string(path.what) + (&file == &files[0] ? ", header" : ", text record"));
      frmMain::Form_Load(p);
      p.entCount = 1;
      drawLine(10, 10, 100, 10);
      if (path.read(*this, file) != FileResult::Damaged) {
        ADD_FAILURE() << "read";
        continue;
      }
      EXPECT_EQ(p.entCount, 2);
      EXPECT_EQ(p.entType[1], EntityType::Line);
      EXPECT_TRUE(DrawingChanged(p));
    }
}

// A drawing the program wrote, of right and centred texts at width factors 0.5, 1 and 2 and at 0,
// 30, 60 and 90 degrees, opens and saves as the same bytes: Open stands each text on the anchor
// the file holds. Those anchors take the factor 1.1 of a right text as a float: a right "FACTOR"
// of size 1 drawn from the origin, 3 long at a factor of 1, stands on 1.1f x 0.75 x 3 = 2.47500014
// (1.1 as a double would give 2.4749999).
TEST_F(TextStandingTest, ADrawingTheProgramWroteOfRightAndCentredTextsOpensAndSavesAsTheSameBytes) {
  std::vector<EntityRecord> records{DrawingHeader()};
  for (const PointF start : {PointF{0, 0}, PointF{1234.5f, -678.25f}})
    for (const float justification : {1.0f, 2.0f})
      for (const float factor : {1.0f, 0.5f, 2.0f})
        for (const double degrees : {0.0, 30.0, 60.0, 90.0}) {
          EntityRecord r;
          r.type = EntityType::Text, r.layer = 1;
          r.x1 = r.x4 = start.x, r.y1 = r.y4 = start.y;  // the anchor as the first Open gives it
          r.x2 = 1, r.y2 = justification, r.angle1 = degrees;
          r.termStyle = StoredTextWidthFactor(factor), r.radius = 1.2f * 3 * factor;
          r.text = "FACTOR", r.font = "Arial";
          records.push_back(r);
        }
  fs.contents[kStandingPath] = DrawingFileOf(records);
  ASSERT_EQ(ReadDrawingFile(p, kStandingPath, DrawingReadMode::Open), FileResult::Done);
  ASSERT_EQ(WriteDrawingFile(p, kStandingPath, DrawingSaveMode::Whole), FileResult::Done);
  const std::string written = fs.contents.at(kStandingPath);

  // The right texts drawn from the origin at 0 degrees, factors 1, 0.5 and 2 (slots 1, 5 and 9),
  // each anchor as the shortest text that reads back as that float.
  EXPECT_EQ(formatFloatExact(p.entX4[1]), "2.4750001");  // 1.1 in double: "2.475"
  EXPECT_EQ(formatFloatExact(p.entX4[5]), "1.2375001");  // "1.2375"
  EXPECT_EQ(formatFloatExact(p.entX4[9]), "4.9500003");  // "4.95"
  for (int i : {1, 5, 9}) EXPECT_EQ(p.entY4[i], 0) << i;

  ASSERT_EQ(ReadDrawingFile(p, kStandingPath, DrawingReadMode::Open), FileResult::Done);
  ASSERT_EQ(WriteDrawingFile(p, kStandingPath, DrawingSaveMode::Whole), FileResult::Done);
  EXPECT_TRUE(fs.contents.at(kStandingPath) == written) << "saved as read";
}

}  // namespace
}  // namespace tav
