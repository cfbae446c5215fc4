// The save dialog's name box takes a name in any alphabet: the letters of every script with their
// accents and vowel signs and the decimal digits of every script pass as a to z and 0 to 9 do,
// typed or pasted (an input method's commit reaches the box as a paste does), each as typed;
// every other mark, symbol, control, format and private-use character is dropped. The name is
// then saved, listed and opened under its own letters.
#include <gtest/gtest.h>

#include <string>

#include "files/file_dialog.h"
#include "files/file_fixture.h"
#include "files/file_form.h"
#include "files/name_letters.h"
#include "mainwindow/file_menu.h"
#include "program/focus.h"
#include "support/form_events.h"

namespace tav {
namespace {

constexpr char kDocs[] = "/home/user/Documents";

struct NameBoxTest : test::FilesTest {
  FileForm& f = p.frmfile;

  // File > Save Drawing, and a click in the name box, which takes the focus and empties it.
  void emptySaveBox() {
    frmMain::fil7_Click(p);
    SetFocus(p, "frmfile.Text1");
    ASSERT_TRUE(RaiseEvent(p, "frmfile.Text1", Event::Click));
    ASSERT_EQ(f.Text1.text, "");
  }
  void type(const std::string& keys) { test::TypeKeys(p, "frmfile.Text1", keys); }
  void paste(const std::string& text) { PasteText(p, "frmfile.Text1", text); }
};

TEST_F(NameBoxTest, LettersAndDigitsOfEveryScriptPassAndEveryOtherMarkIsDropped) {
  const struct {
    const char* what;
    std::string in, kept;
  } cases[] = {
      {"Cyrillic", "Чертёж 1", "Чертёж 1"},
      {"Greek", "Ωμέγα", "Ωμέγα"},
      {"Chinese", "图纸", "图纸"},
      {"Japanese kana and its long mark", "ドラフト", "ドラフト"},
      {"Polish", "Łódź plan", "Łódź plan"},
      {"an accented letter", "café", "café"},
      {"an accent of its own, kept as typed", "cafe\u0301", "cafe\u0301"},
      {"Korean", "도면 한국", "도면 한국"},
      {"Devanagari vowel signs and virama", "हिन्दी", "हिन्दी"},
      {"a full-width digit", "plan１", "plan１"},
      {"an Arabic-Indic digit", "٣ plan", "٣ plan"},
      {"the safe marks", "a_b-c.d", "a_b-c.d"},
      {"a comma becomes a full stop", "x,y", "x.y"},
      {"the marks a file name cannot hold", "a/b c:d e*f g?h\"i<j>k|l\\m", "ab cd ef ghijklm"},
      {"currency", "5€", "5"},
      {"ideographic comma and full stop", "図、面。", "図面"},
      {"dashes and quotes", "a—b «c»", "ab c"},
      {"an emoji", "plan😀", "plan"},
      {"a zero-width space", "a\u200Bb", "ab"},
      {"a right-to-left override", "a\u202Eb", "ab"},
      {"a byte-order mark", "a\uFEFFb", "ab"},
      {"a private-use character", "a\uE000b", "ab"},
      {"a C1 control", "a\u0085b", "ab"},
      {"a circled letter and a Roman numeral, no letters", "aⒶⅫb", "ab"},
  };
  for (const auto& c : cases) {
    for (const bool pasted : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (pasted ? ", pasted" : ", typed"));
      emptySaveBox();
      if (pasted)
        paste(c.in);
      else
        type(c.in);
      EXPECT_EQ(f.Text1.text, c.kept);
      EXPECT_EQ(f.focus, "Text1") << "no key moved the focus away";
    }
  }
}

// The zero-width non-joiner and joiner are part of the spelling between two letters (Persian
// "نقشه‌ها", "drawings"; Sinhala "ශ්‍රී", whose joiner follows a vowel sign); anywhere else they
// show nothing: a joiner typed where no letter stands before it is dropped, and one that no
// letter follows goes when the name is taken, so that no two names look the same and differ.
TEST_F(NameBoxTest, JoinersStayBetweenLettersOnly) {
  const struct {
    const char* what;
    std::string typed, kept, saved;  // the box as typed, and once Enter has taken the name
  } cases[] = {
      {"Persian, a non-joiner", "نقشه\u200Cها", "نقشه\u200Cها", "نقشه\u200Cها.zkd"},
      {"Sinhala, a joiner after a vowel sign", "ශ්\u200Dරී", "ශ්\u200Dරී", "ශ්\u200Dරී.zkd"},
      {"Malayalam, a joiner between letters", "ക\u200Dക", "ക\u200Dക", "ക\u200Dക.zkd"},
      {"at the start", "\u200Cنقشه", "نقشه", "نقشه.zkd"},
      {"after a digit", "1\u200Da", "1a", "1a.zkd"},
      {"after a blank", "a \u200Cb", "a b", "a b.zkd"},
      {"at the end", "نقشه\u200C", "نقشه\u200C", "نقشه.zkd"},
      {"before the extension", "نقشه\u200C.zkd", "نقشه\u200C.zkd", "نقشه.zkd"},
      {"a second one after the first", "a\u200C\u200Db", "a\u200Cb", "a\u200Cb.zkd"},
      {"a zero-width space is no joiner", "a\u200Bb", "ab", "ab.zkd"},
  };
  for (const auto& c : cases) {
    for (const bool pasted : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (pasted ? ", pasted" : ", typed"));
      emptySaveBox();
      if (pasted)
        paste(c.typed);
      else
        type(c.typed);
      EXPECT_EQ(f.Text1.text, c.kept);
      type("\r");
      EXPECT_EQ(f.Text1.text, c.saved);
      ASSERT_TRUE(RaiseEvent(p, "frmfile.Command2", Event::Click));
    }
  }
  // Saved under its own spelling.
  emptySaveBox();
  type("نقشه\u200Cها\r");
  ASSERT_TRUE(RaiseEvent(p, "frmfile.Command1", Event::Click));
  EXPECT_TRUE(fs.contents.count(std::string(kDocs) + "/نقشه\u200Cها.zkd"));
}

// The table's ends and the last letters of the planes it reaches.
TEST_F(NameBoxTest, TheLetterTableHoldsItsEdgesAndNothingBeyondTheLastCode) {
  const struct {
    char32_t c;
    bool letter;
  } cases[] = {
      {U'/', false},      {U'0', true},      {U'9', true},       {U':', false},     {U'@', false},
      {U'A', true},       {U'Z', true},      {U'[', false},      {U'z', true},      {U'{', false},
      {0x00AA, true},     {0x00D7, false},   {0x00F7, false},    {0x0300, true},    {0x2160, false},
      {0x3134A, true},    {0x3134B, false},  {0xE0100, true},    {0xE01EF, true},   {0xE01F0, false},
      {0x10FFFF, false},  {0x110000, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNameLetter(c.c), c.letter) << std::hex << std::uint32_t(c.c);
}

TEST_F(NameBoxTest, ANameInAnyAlphabetIsSavedListedAndOpenedUnderItsOwnLetters) {
  const std::string file = std::string(kDocs) + "/Чертёж 1.zkd";
  drawLine(10, 10, 100, 10);
  emptySaveBox();
  type("Чертёж 1\r");
  EXPECT_EQ(f.Text1.text, "Чертёж 1.zkd");
  EXPECT_EQ(f.Text1.selStart, 12) << "the caret after the last character";
  EXPECT_EQ(f.Command1.caption, "Save");
  EXPECT_EQ(f.focus, "Command1");
  ASSERT_TRUE(RaiseEvent(p, "frmfile.Command1", Event::Click));
  ASSERT_TRUE(fs.contents.count(file));
  EXPECT_EQ(p.drawingName, "Чертёж 1.zkd");

  // The same name again is listed: "Overwrite?".
  emptySaveBox();
  type("Чертёж 1\r");
  EXPECT_EQ(f.Command1.caption, "Overwrite?");
  ASSERT_TRUE(RaiseEvent(p, "frmfile.Command2", Event::Click));

  ASSERT_TRUE(RaiseEvent(p, "frmMain.fil5", Event::Click));  // Close
  ASSERT_EQ(p.entCount, 1);
  frmMain::fil4_Click(p);  // Open Drawing
  const auto listed = std::find(f.File1.items.begin(), f.File1.items.end(), "Чертёж 1.zkd");
  ASSERT_NE(listed, f.File1.items.end());
  f.File1.listIndex = int(listed - f.File1.items.begin());
  ASSERT_TRUE(RaiseEvent(p, "frmfile.File1", Event::Click));
  ASSERT_TRUE(RaiseEvent(p, "frmfile.Command1", Event::Click));
  EXPECT_EQ(p.entCount, 2);
  EXPECT_EQ(p.drawingName, "Чертёж 1.zkd");
}

// An input method's commit reaches the box as a paste does; the keys typed after it go on at the
// caret, and Enter adds the extension.
TEST_F(NameBoxTest, ACommittedWordThenADigitAndEnterNameTheFile) {
  emptySaveBox();
  paste("中国");
  type("1\r");
  EXPECT_EQ(f.Text1.text, "中国1.zkd");
  ASSERT_TRUE(RaiseEvent(p, "frmfile.Command1", Event::Click));
  EXPECT_TRUE(fs.contents.count(std::string(kDocs) + "/中国1.zkd"));
}

}  // namespace
}  // namespace tav
