#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/journal.h"
#include "files/drawing_writer.h"
#include "files/file_fixture.h"
#include "files/records.h"

namespace tav {
namespace {

// The X1 of every record after the header: the fixture's entities carry their slot there.
std::vector<int> SlotsIn(const std::string& bytes) {
  std::vector<int> slots;
  ParseRecords<EntityRecord>(bytes, kEntityLayout, [&](EntityRecord& r) {
    slots.push_back(int(r.x1));
    return FileResult::Done;
  });
  if (!slots.empty()) slots.erase(slots.begin());
  return slots;
}

std::string StatusesOf(const Program& p) {
  std::string out;
  for (int i = 1; i < p.entCount; ++i) out += std::string(statusText(p.entStatus[i])) + " ";
  return out;
}

struct DrawingWriterTest : test::FilesTest {
  DrawingWriterTest() {
    put(1, Status::On, 3);
    put(1, Status::Sel, 3);
    put(1, Status::Out, 3);
    put(1, Status::Off, 3);
    put(25, Status::On, 0);  // a layer-name record; its own layer field is whatever the slot held
    put(2, Status::Sel, 5);
  }
};

TEST_F(DrawingWriterTest, EachModeWritesItsRecordsAndLeavesItsStatuses) {
  struct Case {
    DrawingSaveMode mode;
    int layer;
    std::vector<int> written;
    std::string statuses;
    bool saved;
  };
  const Case cases[] = {
      {DrawingSaveMode::Whole, -1, {1, 2, 4, 5, 6}, "on on out off on on ", true},
      {DrawingSaveMode::Selected, -1, {2, 5, 6}, "on on out off on on ", false},
      {DrawingSaveMode::Layer, 3, {1, 2, 4}, "on sel out off on sel ", false},
      {DrawingSaveMode::Layer, 0, {5}, "on sel out off on sel ", false},
      {DrawingSaveMode::Layer, 9, {}, "on sel out off on sel ", false},
  };
  for (const Case& c : cases) {
    const Status start[] = {Status::On, Status::Sel, Status::Out, Status::Off, Status::On, Status::Sel};
    for (int i = 1; i < p.entCount; ++i) p.entStatus[i] = start[i - 1];
    MarkDrawingUnsaved(p);
    ASSERT_EQ(WriteDrawingFile(p, "/home/user/t.zkd", c.mode, c.layer), FileResult::Done);
    const std::string bytes = fs.contents.at("/home/user/t.zkd");
    EXPECT_EQ(SlotsIn(bytes), c.written) << int(c.mode) << " " << c.layer;
    EXPECT_EQ(StatusesOf(p), c.statuses) << int(c.mode) << " " << c.layer;
    EXPECT_EQ(!DrawingChanged(p), c.saved) << int(c.mode) << " " << c.layer;
    if (c.written.empty()) {
      EXPECT_EQ(bytes.size(), 100u);  // the header alone
    }
  }
}

TEST_F(DrawingWriterTest, AFailedWriteKeepsTheOldFileTheSelectionAndTheUnsavedState) {
  fs.contents["/home/user/t.zkd"] = "old bytes";
  MarkDrawingUnsaved(p);
  fs.failWrites = true;
  EXPECT_EQ(WriteDrawingFile(p, "/home/user/t.zkd", DrawingSaveMode::Whole), FileResult::NotSaved);
  EXPECT_EQ(fs.contents.at("/home/user/t.zkd"), "old bytes");
  EXPECT_EQ(StatusesOf(p), "on sel out off on sel ");
  EXPECT_TRUE(DrawingChanged(p));
}

TEST_F(DrawingWriterTest, ASavedSelectionIsRepaintedUnselected) {
  ASSERT_EQ(WriteDrawingFile(p, "/home/user/t.zkd", DrawingSaveMode::Selected), FileResult::Done);
  EXPECT_GE(d.canvas.clears, 1);
  for (const auto& op : d.canvas.ops) EXPECT_NE(op.colour, kWhite) << "a selected entity is drawn white";
}

// A drawing written part by part from a buffer of a fixed size, as a handler that may not allocate
// writes it: the bytes are those of EncodeDrawing, the header taken straight from the settings is
// the one StoreSettingsInHeader puts in slot 0, and the buffer never grows past what it was given,
// also with texts as long as a record holds, each character of them a code.
TEST_F(DrawingWriterTest, ADrawingWrittenFromABufferOfFixedSizeIsTheFileAndNeverGrowsIt) {
  std::string longest;
  for (int k = 0; k < 10000; ++k) longest += "\xD0\x94";  // Д, written \U+0414: cut at 65535 bytes
  for (const int slot : {1, 6}) p.entText[slot] = p.entFont[slot] = longest;
  p.textFont = "Noto Sans CJK JP";
  p.numStyle = "br";
  p.drawingOffset = {3840000, -69840000};

  constexpr std::size_t kSpill = 4096;
  std::string buffer, written;
  buffer.reserve(kSpill + kMostEntityRecordBytes);
  const std::size_t room = buffer.capacity();
  struct Out {
    std::string& written;
    std::size_t most = 0;
  } out{written};
  const RecordSpill spill{[](std::string& bytes, void* context) {
                            Out& o = *static_cast<Out*>(context);
                            o.most = std::max(o.most, bytes.size());
                            if (bytes.size() < kSpill) return;
                            o.written += bytes;
                            bytes.clear();
                          },
                          &out};
  EXPECT_TRUE(AppendDrawingRecords(buffer, p, DrawingHeaderOf(p), DrawingSaveMode::Whole, -1, spill));
  written += buffer;
  EXPECT_EQ(buffer.capacity(), room);
  EXPECT_GT(out.most, kMostEntityRecordBytes - 2 * 10) << "no record as long as a record may be";

  StoreSettingsInHeader(p);
  EXPECT_EQ(written, EncodeDrawing(p, DrawingSaveMode::Whole));
}

}  // namespace
}  // namespace tav
