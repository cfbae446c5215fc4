// Texts in any script survive the program's own files: a DXF file of texts and a layer in
// Cyrillic, Greek, Polish, Hungarian and Chinese and an emoji, with a Russian text and a literal
// "\U+0416" typed besides, goes through each way the program keeps a drawing and comes back in a
// program started afresh with every character.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/auto_save.h"
#include "mainwindow/recovery_question.h"
#include "mainwindow/user_actions.h"

namespace tav {
namespace {

using namespace test;

constexpr char kIn[] = "/home/user/Documents/";
constexpr char kLayer[] = "\xD0\xA0\xD0\x90\xD0\x97\xD0\x9C\xD0\x95\xD0\xA0\xD0\xAB";  // РАЗМЕРЫ

// The texts of the DXF file, each on the layer kLayer.
const std::vector<std::string> kFileTexts = {
    "\xD0\xA0\xD0\xB0\xD0\xB7\xD1\x80\xD0\xB0\xD0\xB1. \xD0\x9B\xD0\x98\xD0\xA1\xD0\xA2 1",  // Разраб. ЛИСТ 1
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",                      // Ελληνικά
    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85",                         // Zażółć gęślą
    "\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p",  // Árvíztűrő tükörfúrógép
    "\xE4\xBA\xA7\xE5\x93\x81\xE7\xBA\xBF Product",                                          // 产品线 Product
    "Plan \xF0\x9F\x98\x80",                                                                 // an emoji
};
// What the user types with Place Text: a Russian word, and the six characters of a code.
const std::u32string kTypedRussian = U"\u0416\u0443\u043A";  // Жук
constexpr char kTypedRussianUtf8[] = "\xD0\x96\xD1\x83\xD0\xBA";
constexpr char kTypedCode[] = "\\U+0416";

std::string Release2018Dxf() {
  std::string dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1032\n0\nENDSEC\n"
                    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n0\n70\n0\n62\n7\n"
                    "0\nLAYER\n2\n" + std::string(kLayer) + "\n70\n0\n62\n7\n0\nENDTAB\n0\nENDSEC\n"
                    "0\nSECTION\n2\nENTITIES\n";
  for (std::size_t k = 0; k < kFileTexts.size(); ++k)
    dxf += "0\nTEXT\n8\n" + std::string(kLayer) + "\n10\n0\n20\n" + std::to_string(10 * k) + "\n40\n2\n1\n" +
           kFileTexts[k] + "\n";
  return dxf + "0\nENDSEC\n0\nEOF\n";
}

// Keys typed one character at a time, as the window hands them over whatever the keyboard.
Action TypeCharacters(const std::u32string& keys) {
  return {"type characters", [=](UserSession& s) {
            for (char32_t c : keys) s.key(int(c));
          }};
}

// A window drawn over the whole view: everything shown is selected.
Action SelectEverything() {
  return {"window over the view", [](UserSession& s) {
            const Program& p = s.p();
            const float x0 = p.viewXMin, y0 = p.viewYMin, x1 = p.viewXMax, y1 = p.viewYMax;
            for (const Action& a : {Palette("WS"), ClickAt(x0 + (x1 - x0) / 100, y0 + (y1 - y0) / 100),
                                    ClickAt(x1 - (x1 - x0) / 100, y1 - (y1 - y0) / 100)})
              a.run(s);
          }};
}

// A point well inside the view.
Action ClickInView() {
  return {"click inside the view", [](UserSession& s) {
            const Program& p = s.p();
            s.moveAndClick((p.viewXMin + p.viewXMax) / 2, (p.viewYMin + p.viewYMax) / 2);
          }};
}

// Every text shown, sorted.
std::vector<std::string> Texts(const Program& p) {
  std::vector<std::string> out;
  for (int i = 1; i < p.entCount; ++i)
    if (p.entType[i] == EntityType::Text && (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel))
      out.push_back(p.entText[i]);
  std::sort(out.begin(), out.end());
  return out;
}

bool LayerListed(const Program& p, const std::string& name) {
  for (int row = 0; row < p.layCount; ++row)
    if (p.layName[row] == name) return true;
  return false;
}

void Perform(UserSession& s, const std::vector<Action>& actions) {
  for (const Action& a : actions) {
    SCOPED_TRACE(a.what);
    a.run(s);
  }
}

TEST(KeptCharacters, EveryTextAndNameComesBackThroughEachOfTheProgramsFiles) {
  struct Way {
    const char* name;
    std::vector<Action> keep;  // in the program that opened the DXF file
    std::vector<Action> bringBack;  // in a program started afresh on the same files
    bool layerNames;  // whether the layer's name comes back too
  };
  const Way ways[] = {
      {"Save Drawing, Open",
       {Menu("File", "Save Drawing"), Dialog("Save")},
       {OpenDrawing("plan.zkd")},
       true},
      {"Save Selected, Open",
       {SelectEverything(), Menu("File", "Save Selected"), Dialog("Save")},
       {OpenDrawing("selected.zkd")},
       true},
      {"Save Layer, Load Layer",
       {Menu("Layers", "Save"), Choose("Yes:Wk :" + std::string(kLayer)), Dialog("Save")},
       {Menu("Layers", "Load"), Choose("No :On :5"), PickFile(std::string(kLayer) + ".zkd"), Dialog("Open")},
       false},
      {"an associate saved, opened and placed",
       {SelectEverything(), Menu("Associates", "Create"), Enter("door"), ClickInView(), Menu("Associates", "Save"),
        Choose("door"), Dialog("Save")},
       {Menu("Associates", "Open"), PickFile("door.zka"), Dialog("Open"), ClickInView()},
       false},
      {"the automatic save, recovered at the next start",
       {{"automatic save", [](UserSession& s) { AutoSave(s.p()); }}},
       {{"the start asks about the drawing", [](UserSession& s) { OfferRecoveredDrawings(s.p()); }},
        Press("frmrecover", "Recover")},
       true},
  };
  std::vector<std::string> expected = kFileTexts;
  expected.push_back(kTypedRussianUtf8);
  expected.push_back(kTypedCode);
  std::sort(expected.begin(), expected.end());

  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    UserSession s;
    s.files.contents[std::string(kIn) + "plan.dxf"] = Release2018Dxf();
    Perform(s, {Menu("Utilities", "Open DXF"), PickFile("plan.dxf"), Dialog("Open"), Menu("Layers", "Set Working"),
            Choose("Yes:On :" + std::string(kLayer)), Palette("TP"), ClickInView(), TypeCharacters(kTypedRussian),
            Enter(), Type(kTypedCode), Enter(), RightClick()});
    ASSERT_EQ(Texts(s.p()), expected) << "as opened and typed";
    Perform(s, way.keep);
    EXPECT_EQ(s.p().frmMain.entry.text, "") << "nothing was cut";

    UserSession fresh;
    fresh.files.contents = s.files.contents;
    Perform(fresh, way.bringBack);
    EXPECT_EQ(Texts(fresh.p()), expected);
    if (way.layerNames) {
      EXPECT_TRUE(LayerListed(fresh.p(), kLayer));
    }
  }
}

}  // namespace
}  // namespace tav
