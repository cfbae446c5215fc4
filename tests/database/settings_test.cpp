/*
 * Tests LoadSettings, SaveSettings and ApplyDecimalSeparator against the in-memory settings store
 * that TestProgram holds. A Rig gives a program on its start-up defaults, with distinct work
 * folders, and reads or writes the store directly under one app and section. Snapshot collects the
 * settings, the work paths and the marked menu entries into one record, so a load can be compared
 * whole with defaults() or with the program that saved it. The tests cover a save and load round
 * trip, the plain text written for numbers, independence from the locale, refusal of each bad
 * value while loading goes on, and check marks that follow the loaded values.
 */
#include "database/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "locale_guard.h"
#include "support/test_program.h"

namespace tav {
namespace {

const std::string kApp = "Tavolin 4.00";
const std::string kSection = "datest";

// The menu entries whose marks snapshot records, in this order. markAll checks every one, so a
// test can see that LoadSettings clears the marks it does not want.
const std::vector<std::string> kMarkedEntries = {"num1", "num2", "num3", "num4", "num5", "dim3", "dim4", "dim5",
                                                 "dtol2", "dtol3", "dtol4", "dtol5", "dtol6", "ang1", "ang2",
                                                 "tk7", "tk8", "tk9"};

// The twenty settings and the check marks as one comparable record.
struct Snapshot {
  std::string font, setts, pic1, units;
  float textSize, arrowSize, tolerance;
  int dimStyle, textJust, comma, angleFormat, autoSaveSeconds;
  std::vector<std::string> work;
  std::vector<std::string> checked;
  // The defaulted comparison goes member by member, including vector order, so checked must list
  // names in kMarkedEntries order.
  bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
  os << s.font << "|" << s.textSize << "|" << s.arrowSize << "|" << s.dimStyle << "|" << s.textJust << "|"
     << s.tolerance << "|" << s.comma << "|" << s.angleFormat << "|" << s.units << "|" << s.autoSaveSeconds << "|";
  for (const auto& w : s.work) os << w << ",";
  os << "| checked:";
  for (const auto& c : s.checked) os << " " << c;
  return os;
}

Snapshot snapshot(Program& p) {
  // The aggregate follows Snapshot's member order: textFont→font, setts and pic1 font names,
  // numStyle→units, then the three floats and five ints. Work paths are listed drives first, then
  // dirs.
  Snapshot s{p.textFont, p.frmMain.setts.fontName, p.frmMain.pic1.fontName, p.numStyle, p.textSize, p.arrowSize,
             p.numTolerance, p.dimStyle, p.textJust, p.decimalComma, p.angleFormat, p.autoSaveSeconds,
             {p.wkDriveDrawing, p.wkDriveAssoc, p.wkDriveHatch, p.wkDriveMl, p.wkDriveDxf, p.wkDirDrawing,
              p.wkDirAssoc, p.wkDirHatch, p.wkDirMl, p.wkDirDxf},
             {}};
  for (const std::string& name : kMarkedEntries)
    if (p.frmMain.menu(name).checked) s.checked.push_back(name);
  return s;
}

// Gives the paths texts ending 0 to 9 in drive-then-dir order, so index 5, "/home/default5", is
// wkDirDrawing. WritesNumbersAsPlainText expects that text under "wkp".
void setWorkFolders(Program& p) {
  int i = 0;
  for (std::string* w : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf,
                         &p.wkDirDrawing, &p.wkDirAssoc, &p.wkDirHatch, &p.wkDirMl, &p.wkDirDxf})
    *w = "/home/default" + std::to_string(i++);
}

// A program on its start-up defaults, with work folders that tell whether loading kept them.
struct Rig {
  test::TestProgram t;
  Rig() { setWorkFolders(t.p()); }
  // store and stored reach the store directly, without SaveSettings, so tests can plant damaged
  // text and read back raw text.
  void store(const std::string& key, const std::string& value) { t.settings.set(kApp, kSection, key, value); }
  std::string stored(const std::string& key) { return t.settings.get(kApp, kSection, key); }
  void markAll() {
    for (const std::string& name : kMarkedEntries) t->frmMain.menu(name).checked = true;
  }
};

// The state LoadSettings gives on an empty store: the defaults with their check marks.
Snapshot defaults() {
  // A fresh Rig has never loaded, so its marks come from its construction. The five marks
  // LoadSettings sets for the default values are therefore written in by hand.
  Rig fresh;
  Snapshot s = snapshot(fresh.t.p());
  s.checked = {"num1", "dim5", "dtol3", "ang1", "tk7"};
  return s;
}

TEST(Settings, EmptyStoreKeepsEveryDefault) {
  Rig rig;
  test::TestProgram& t = rig.t;
  // Marking everything first shows that loading from an empty store clears every mark except the
  // five defaults.
  rig.markAll();  // stale marks
  LoadSettings(t.p());
  const Snapshot s = snapshot(t.p());
  EXPECT_EQ(s, defaults());
  EXPECT_EQ(s.units, "us");
  EXPECT_EQ(s.textSize, 48.0f);
  EXPECT_EQ(s.font, "Garamond");
}

TEST(Settings, SaveThenLoadGivesBackAllTwenty) {
  Rig rig;
  test::TestProgram& t = rig.t;
  Program& p = t.p();
  p.frmMain.pic1.fontName = "Courier New";
  // Every setting changes. The expected marks below follow from them: br with comma 1→num5,
  // dimStyle 3→dim3, tolerance 1/64→dtol6, angleFormat 1→ang2, textJust 2→tk8.
  p.textSize = 123.45678f;  // more digits than seven: still comes back exactly
  p.arrowSize = 36.25f;
  p.dimStyle = 3;
  p.textJust = 2;
  p.numTolerance = 0.015625f;
  p.decimalComma = 1;
  p.angleFormat = 1;
  p.numStyle = "br";
  p.autoSaveSeconds = 0;
  int i = 0;
  for (std::string* w : {&p.wkDriveDrawing, &p.wkDriveAssoc, &p.wkDriveHatch, &p.wkDriveMl, &p.wkDriveDxf,
                         &p.wkDirDrawing, &p.wkDirAssoc, &p.wkDirHatch, &p.wkDirMl, &p.wkDirDxf})
    *w = "/data/é folder " + std::to_string(i++);
  SaveSettings(p);
  // One stored text per setting: twenty keys.
  EXPECT_EQ(t.settings.values.size(), 20u);

  Rig other;
  // Only the stored map is copied. The second program loads from its own defaults, not from the
  // saved program's state.
  other.t.settings.values = t.settings.values;
  LoadSettings(other.t.p());
  // Loading sends the stored font to textFont and to the setts box as well as to pic1, so the
  // expected record mirrors that.
  p.textFont = p.frmMain.setts.fontName = "Courier New";
  Snapshot expected = snapshot(p);
  expected.checked = {"num5", "dim3", "dtol6", "ang2", "tk8"};
  EXPECT_EQ(snapshot(other.t.p()), expected);
}

TEST(Settings, WritesNumbersAsPlainText) {
  Rig rig;
  test::TestProgram& t = rig.t;
  SaveSettings(t.p());
  // Whole floats are written with no decimal part ("48"), and fractions only to the digits they
  // need ("0.125").
  const std::map<std::string, std::string> expected = {
      {"tnam", "Garamond"}, {"tsize", "48"}, {"asize", "48"}, {"dstyle", "1"}, {"tjust", "0"},
      {"ntol", "0.125"},    {"ncom", "0"},   {"acom", "0"},   {"nstyle", "us"}, {"wkp", "/home/default5"},
      {"AutoSaveSeconds", "300"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(rig.stored(key), value) << key;
}

TEST(Settings, SaveUnderACommaLocaleWritesAPoint) {
  Rig rig;
  test::TestProgram& t = rig.t;
  // rig is built before the guard, so the guard is destroyed first and restores the locale while
  // rig still exists.
  test::CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no comma-decimal locale installed";
  ASSERT_NE(std::to_string(0.5).find(','), std::string::npos) << "the comma locale is not in effect";
  t->arrowSize = 4.5f;
  SaveSettings(t.p());
  EXPECT_EQ(rig.stored("ntol"), "0.125");
  EXPECT_EQ(rig.stored("asize"), "4.5");

  Rig other;
  other.t.settings.values = t.settings.values;
  LoadSettings(other.t.p());
  EXPECT_EQ(other.t->numTolerance, 0.125f);
  EXPECT_EQ(other.t->arrowSize, 4.5f);
}

TEST(Settings, DamagedValuesKeepTheirDefaultAndLoadingGoesOn) {
  Rig rig;
  test::TestProgram& t = rig.t;
  // tsize is not a number and dstyle 7 is out of range. Both keep their defaults, while the valid
  // asize and nstyle still load, and dimStyle 1 keeps its mark dim5.
  rig.store("tsize", "abc");
  rig.store("dstyle", "7");
  rig.store("asize", "60");
  rig.store("nstyle", "3i");
  LoadSettings(t.p());
  EXPECT_EQ(t->textSize, 48.0f);
  EXPECT_EQ(t->dimStyle, 1);
  EXPECT_EQ(t->arrowSize, 60.0f);
  EXPECT_EQ(t->numStyle, "3i");
  EXPECT_TRUE(t->frmMain.menu("dim5").checked);
}

// Each stored text alone: the bad ones leave every setting at its default.
TEST(Settings, RefusesEachValueOutOfRange) {
  // Among the refusals: a size must be a positive, finite float with no trailing text; a tolerance
  // of 0.1 is refused while the halving steps from 0.25 down to 0.015625 load; nstyle must match
  // exactly, case and spaces included. AutoSaveSeconds takes bare digits only, at most 86400, so
  // 99999999999 is refused.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"tsize", "0"},     {"tsize", "-5"},  {"tsize", "1e40"}, {"tsize", "12 px"}, {"asize", "nan"},
      {"asize", "1e-50"}, {"dstyle", "0"},  {"dstyle", "4"},   {"dstyle", "1.5"},  {"tjust", "3"},
      {"tjust", "-1"},    {"ntol", "0.1"},  {"ntol", "0"},     {"ntol", "-0.125"}, {"ncom", "3"},
      {"acom", "2"},      {"acom", "x"},    {"nstyle", "xx"},  {"nstyle", "US"},   {"nstyle", " br"},
      {"AutoSaveSeconds", "86401"}, {"AutoSaveSeconds", "-1"}, {"AutoSaveSeconds", "12.5"},
      {"AutoSaveSeconds", "+60"},   {"AutoSaveSeconds", " 60"}, {"AutoSaveSeconds", "60s"},
      {"AutoSaveSeconds", "99999999999"},
  };
  const Snapshot expected = defaults();
  for (const auto& [key, text] : bad) {
    // A fresh Rig for each case keeps one bad key from affecting the next.
    Rig one;
    one.store(key, text);
    LoadSettings(one.t.p());
    EXPECT_EQ(snapshot(one.t.p()), expected) << key << " = " << text;
  }
}

// The automatic save's interval: a whole number of seconds up to a day, 0 turning it off.
TEST(Settings, TheAutoSaveIntervalTakesWholeSecondsUpToADay) {
  for (const auto& [text, seconds] : std::vector<std::pair<std::string, int>>{{"0", 0}, {"1", 1}, {"86400", 86400}}) {
    Rig one;
    // Presetting 7 shows that the load itself writes each accepted value, including both bounds, 0
    // and 86400.
    one.t->autoSaveSeconds = 7;
    one.store("AutoSaveSeconds", text);
    LoadSettings(one.t.p());
    EXPECT_EQ(one.t->autoSaveSeconds, seconds) << text;
  }
  Rig stale;
  stale.t->autoSaveSeconds = 7;
  stale.store("AutoSaveSeconds", "x");
  LoadSettings(stale.t.p());
  // Text that cannot be read resets the interval to 300 rather than keeping the 7 held before.
  EXPECT_EQ(stale.t->autoSaveSeconds, 300) << "a value out of range gives the usual interval";
}

TEST(Settings, ReadsNumbersWithPointOrComma) {
  Rig rig;
  test::TestProgram& t = rig.t;
  // Unlike AutoSaveSeconds, the float keys accept a comma and surrounding spaces, and dstyle
  // accepts "2.0" as a whole number, while "1.5" is refused. The tolerance 0.0625 marks dtol4, and
  // dimStyle 2 marks dim4.
  rig.store("tsize", "60,5");
  rig.store("ntol", "0,0625");
  rig.store("asize", " 24 ");
  rig.store("dstyle", "2.0");
  LoadSettings(t.p());
  EXPECT_EQ(t->textSize, 60.5f);
  EXPECT_EQ(t->numTolerance, 0.0625f);
  EXPECT_EQ(t->arrowSize, 24.0f);
  EXPECT_EQ(t->dimStyle, 2);
  EXPECT_TRUE(t->frmMain.menu("dtol4").checked);
  EXPECT_TRUE(t->frmMain.menu("dim4").checked);
}

TEST(Settings, StoredFontGoesToSurfaceBoxAndNewText) {
  Rig rig;
  test::TestProgram& t = rig.t;
  rig.store("tnam", "Liberation Serif");
  LoadSettings(t.p());
  EXPECT_EQ(t->frmMain.pic1.fontName, "Liberation Serif");
  EXPECT_EQ(t->frmMain.setts.fontName, "Liberation Serif");
  EXPECT_EQ(t->textFont, "Liberation Serif");
}

TEST(Settings, CheckMarksFollowTheLoadedValues) {
  struct Case {
    std::map<std::string, std::string> stored;
    std::vector<std::string> checked;
  };
  const std::vector<Case> cases = {
      {{{"nstyle", "br"}, {"ncom", "1"}}, {"num5", "dim5", "dtol3", "ang1", "tk7"}},
      {{{"nstyle", "br"}, {"ncom", "0"}}, {"num4", "dim5", "dtol3", "ang1", "tk7"}},
      {{{"nstyle", "br"}, {"ncom", "2"}}, {"dim5", "dtol3", "ang1", "tk7"}},
      {{{"nstyle", "us"}, {"ncom", "1"}}, {"num1", "dim5", "dtol3", "ang1", "tk7"}},
      {{{"nstyle", "2f"}, {"dstyle", "3"}, {"tjust", "1"}}, {"num2", "dim3", "dtol3", "ang1", "tk9"}},
      {{{"ntol", "0.25"}, {"acom", "1"}, {"tjust", "2"}}, {"num1", "dim5", "dtol2", "ang2", "tk8"}},
      {{{"ntol", "0.03125"}, {"dstyle", "2"}}, {"num1", "dim4", "dtol5", "ang1", "tk7"}},
  };
  for (const Case& c : cases) {
    Rig one;
    one.markAll();
    for (const auto& [key, value] : c.stored) one.store(key, value);
    LoadSettings(one.t.p());
    // The label is the value of the key that sorts first in the map.
    EXPECT_EQ(snapshot(one.t.p()).checked, c.checked) << c.stored.begin()->second;
  }
}

TEST(Settings, LoadingAppliesTheSeparatorToTheBoxes) {
  Rig rig;
  test::TestProgram& t = rig.t;
  rig.store("nstyle", "us");
  rig.store("ncom", "1");
  // A stored flag of 1 rewrites point texts already in the boxes to commas during the load.
  t->frmMain.angle.text = "045.500";
  t->frmMain.snapper.text = "025.000";
  LoadSettings(t.p());
  EXPECT_EQ(t->frmMain.angle.text, "045,500");
  EXPECT_EQ(t->frmMain.snapper.text, "025,000");
}

TEST(ApplyDecimalSeparator, RewritesAllSixBoxes) {
  struct Case {
    int flag;
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {0, "025,000", "025.000"}, {1, "123.456", "123,456"}, {2, "025,000", "025,000"}, {2, "123.456", "123.456"},
      {1, "1.2,3", "1,2,3"},     {0, "abc", "abc"},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    MainForm& f = t->frmMain;
    std::vector<TextBox*> boxes = {&f.memy, &f.angle, &f.textrot, &f.assrot, &f.hatrot, &f.snapper};
    for (TextBox* b : boxes) b->text = c.before;
    f.entry.text = c.before;
    t->decimalComma = std::int16_t(c.flag);
    ApplyDecimalSeparator(t.p());
    for (TextBox* b : boxes) EXPECT_EQ(b->text, c.after) << c.flag << " " << c.before;
    EXPECT_EQ(f.entry.text, c.before);  // only the six value boxes
  }
}

}  // namespace
}  // namespace tav
