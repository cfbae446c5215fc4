// A comma typed or pasted for the degrees, copies and factors of Radial Copy, Rotate and Scale
// is their decimal point, under any display unit: the edit turns, copies and scales by the value
// the user meant, never by ten times it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edits/edit_driver.h"

namespace tav {
namespace {

// The line (100, 100) to (300, 200) turned about its start by `degrees`, counter-clockwise on
// the screen.
std::array<float, 4> Turned(double degrees) {
  const double a = degrees * kPi / 180, dx = 200, dy = -100;
  return {100, 100, float(100 + dx * std::cos(a) - dy * std::sin(a)), float(100 - (dx * std::sin(a) + dy * std::cos(a)))};
}

void ExpectLineNear(const Program& p, int i, std::array<float, 4> want) {
  const auto got = test::LineOf(p, i);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << "slot " << i << " value " << k;
}

enum class Way { Typed, Pasted };

struct CommaCase {
  const char* what;
  const char* button;               // of the Edits palette
  std::vector<std::string> values;  // each ended by Enter
  // What the edit made: slot 1 the line, slots 2 on its results.
  int entities;
  std::vector<std::array<float, 4>> results;
};

TEST(EntryLineComma, IsTheDecimalPointOfDegreesCopiesAndFactors) {
  const CommaCase cases[] = {
      {"Rotate", "Command7", {"12,5"}, 2, {Turned(12.5)}},
      {"Rotate, negative", "Command7", {"-12,5"}, 2, {Turned(-12.5)}},
      {"Rotate, a point still", "Command7", {"12.5"}, 2, {Turned(12.5)}},
      // No value: the degrees the edit held (30) stay, and the edit goes on with them.
      {"Rotate, two decimal points", "Command7", {"1,2,3"}, 2, {Turned(30)}},
      {"Rotate, a lone comma", "Command7", {","}, 2, {Turned(30)}},
      {"Scale, both factors", "Command9", {"0,5", "1,5"}, 2, {{100, 100, 200, 250}}},
      {"Radial Copy, degrees and copies", "Command6", {"45,5", "3,0"}, 3, {Turned(22.75), Turned(45.5)}},
  };
  for (const Way way : {Way::Typed, Way::Pasted})
    for (const bool commaMetric : {false, true})
      for (const CommaCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (way == Way::Pasted ? ", pasted" : ", typed") +
                     (commaMetric ? ", Comma Metric" : ", feet and inches"));
        test::EditDriver d;
        Program& p = d.p();
        if (commaMetric) {
          ASSERT_TRUE(RaiseEvent(p, "frmMain.num5", Event::Click));
        }
        p.rotDegrees = 30;
        d.line(100, 100, 300, 200);
        d.palette(c.button);
        d.click(100, 100);
        for (const std::string& value : c.values) {
          ASSERT_EQ(p.frmMain.focus, "entry");
          if (way == Way::Typed)
            test::TypeKeys(p, "frmMain.entry", value);
          else
            PasteText(p, "frmMain.entry", value);
          EXPECT_EQ(p.frmMain.entry.text.find(','), std::string::npos) << "shown with a point";
          test::TypeKeys(p, "frmMain.entry", "\r");
        }
        ASSERT_EQ(p.entCount, 1 + c.entities);
        for (std::size_t k = 0; k < c.results.size(); ++k) ExpectLineNear(p, 2 + int(k), c.results[k]);
        EXPECT_EQ(p.funcName, "Object Select") << "the edit is done";
      }
}

}  // namespace
}  // namespace tav
