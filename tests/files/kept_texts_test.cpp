// The texts of a drawing file: an earlier program's drawing reads as it did and saves back byte
// for byte; a text longer than a string field holds is cut at a whole character, and the saves
// the user asks for say so.
#include <gtest/gtest.h>

#include <string>

#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/file_actions.h"
#include "files/file_dialog.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/records.h"
#include "support/test_program.h"
#include "settingsui/colours.h"

namespace tav {
namespace {

constexpr char kKeptIn[] = "/home/user/Documents/";
constexpr char kCutMessage[] = "Saved; a text longer than the file holds was cut.";

struct KeptTextsTest : test::FilesTest {
  // A left-justified text on layer 1, its anchor at its start and its width allowance ample, so
  // that an open leaves every number as the file has it.
  EntityRecord textRecord(int row) const {
    EntityRecord r;
    r.type = EntityType::Text;
    r.x1 = r.x4 = 100;
    r.y1 = r.y4 = float(100 + 60 * row);
    r.x2 = 48;
    r.radius = 100000;
    r.colour = kWhite;
    r.layer = 1;
    return r;
  }
  // A text of `text` put straight into the next slot, as textRecord lays it out.
  int putText(const std::string& text, Status status = Status::On) {
    EntityRecord r = textRecord(p.entCount);
    r.text = text;
    r.font = "Garamond";
    const int slot = put(6, status);
    StoreRecord(p, slot, r, kEntityLayout);
    return slot;
  }
  // Saves through the file dialog in `mode` under `name`.
  void save(FileMode mode, const std::string& name) {
    SetUpFileDialog(p, mode);
    p.frmfile.Text1.text = name;
    frmfile::Command1_Click(p);
    ASSERT_FALSE(p.frmfile.visible) << name << " not saved";
  }
};

// A record as the earlier program wrote it: the numbers of `r`, then its text and font as the
// bytes given.
std::string EarlierRecord(const EntityRecord& r, std::string_view text) {
  std::string out;
  EncodeRecord(out, r, kEntityLayout);
  out.resize(out.size() - 4);  // the counts of the empty text and font
  PutNumber(out, std::uint16_t(text.size()));
  out += text;
  PutNumber(out, std::uint16_t(8));
  return out + "Garamond";
}

TEST_F(KeptTextsTest, AnEarlierDrawingOpensAsItDidAndSavesBackByteForByte) {
  const struct {
    const char* bytes;
    const char* text;
  } texts[] = {
      {"Caf\xE9 \x80 5\xB0", "Caf\xC3\xA9 \xE2\x82\xAC 5\xC2\xB0"},  // Windows-1252
      {"a^b", "a^b"},
      {"C:\\plans\\", "C:\\plans\\"},
      {"\\U+ and \\U+12", "\\U+ and \\U+12"},
      {"90\\U+00B0", "90\\U+00B0"},
      {"\\U+0416", "\xD0\x96"},  // indistinguishable from the code the writer now makes for Ж
  };
  StoreSettingsInHeader(p);
  std::string file = EncodeDrawing(p, DrawingSaveMode::Whole);
  for (int k = 0; k < 6; ++k) file += EarlierRecord(textRecord(k), texts[k].bytes);
  EntityRecord layerName;
  layerName.type = kLayerNameType;
  layerName.x1 = 1 + 2;
  layerName.layer = 1;
  file += EarlierRecord(layerName, "Ma\xDF" "e");
  fs.contents[std::string(kKeptIn) + "earlier.zkd"] = file;

  ASSERT_EQ(ReadDrawingFile(p, std::string(kKeptIn) + "earlier.zkd", DrawingReadMode::Open), FileResult::Done);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(p.entText[1 + k], texts[k].text);
  EXPECT_EQ(p.layName[1], "Ma\xC3\x9F" "e");
  save(FileMode::SaveFile, "again.zkd");
  EXPECT_EQ(p.frmMain.entry.text, "");
  EXPECT_TRUE(fs.contents.at(std::string(kKeptIn) + "again.zkd") == file) << "not byte for byte";
}

// 20,000 Chinese characters take 7 bytes each: the text keeps the 9362 that fit. An emoji whose
// pair would pass the count is left out whole, though its first code would fit. Each save the
// user asks for says so once it has saved; a save with nothing cut says nothing.
TEST_F(KeptTextsTest, ATextTooLongIsCutAtAWholeCharacterAndEachSaveSaysSo) {
  const std::string zhong = "\xE4\xB8\xAD", emoji = "\xF0\x9F\x98\x80";
  std::string chinese, beforeEmoji;
  for (int k = 0; k < 20000; ++k) chinese += zhong;
  for (int k = 0; k < 9361; ++k) beforeEmoji += zhong;  // 65527 bytes: 8 left, the pair takes 14
  const int cut = putText(chinese, Status::Sel);
  const int emojiCut = putText(beforeEmoji + emoji, Status::Sel);
  const int shortOne = putText("short " + emoji, Status::Sel);
  p.frmfile.layerRow = 1;
  const struct {
    FileMode mode;
    const char* name;
  } saves[] = {{FileMode::SaveSelected, "selected.zkd"}, {FileMode::SaveLayer, "layer.zkd"},
               {FileMode::SaveFile, "plan.zkd"}};
  for (const auto& s : saves) {
    SCOPED_TRACE(s.name);
    for (int i : {cut, emojiCut, shortOne}) p.entStatus[i] = Status::Sel;
    p.frmMain.entry.text.clear();
    save(s.mode, s.name);
    EXPECT_EQ(p.frmMain.entry.text, kCutMessage);

    test::TestProgram fresh;
    fresh.files.contents = fs.contents;
    ASSERT_EQ(ReadDrawingFile(fresh.p(), std::string(kKeptIn) + s.name, DrawingReadMode::Open), FileResult::Done);
    ASSERT_EQ(fresh->entCount, 4);
    EXPECT_TRUE(fresh->entText[1] == chinese.substr(0, 9362 * zhong.size()));
    EXPECT_TRUE(fresh->entText[2] == beforeEmoji);
    EXPECT_EQ(fresh->entText[3], "short " + emoji);
  }

  p.entText[cut] = p.entText[emojiCut] = "short";
  p.frmMain.entry.text.clear();
  save(FileMode::SaveFile, "plan.zkd");
  EXPECT_EQ(p.frmMain.entry.text, "");
}

}  // namespace
}  // namespace tav
