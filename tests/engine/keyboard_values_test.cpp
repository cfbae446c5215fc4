// Values typed on the keyboards and with the input methods users type them on: the keys a layout
// sends (with the key's place on the US layout, as the window tells it) and the words an input
// method commits. Whatever they type, the entry line shows the value in ASCII digits and "."
// and the function takes the number shown; a value that comes to nothing says so.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "database/utf8_text.h"
#include "engine/typing_driver.h"
#include "engine/value_keys.h"
#include "program/event_registry.h"
#include "program/focus.h"

namespace tav {
namespace {

// A key as a keyboard layout sends it: the character it types and what the same key types on
// the US layout (0 where that is no letter, "." or ",").
struct Key {
  char32_t typed;
  char32_t latin = 0;
};
// A word an input method commits: on the drawing surface while it has the focus, otherwise into
// the entry line at its caret, as the line edit hands it over.
struct Commit {
  const char* text;
};
using Stroke = std::variant<Key, Commit>;

// Keys typing each character of an ASCII or other text, no key on a letter's place.
std::vector<Stroke> Keys(const char* text) {
  std::vector<Stroke> keys;
  for (const char32_t c : Utf8Decode(text)) keys.push_back(Key{c});
  return keys;
}

// Types the strokes into the program as its window hands them over.
void Type(test::TypingDriver& d, const std::vector<Stroke>& strokes) {
  Program& p = d.p();
  for (const Stroke& s : strokes) {
    if (const Key* key = std::get_if<Key>(&s)) {
      p.keyLatin = key->latin;
      d.key(int(key->typed));
      p.keyLatin = 0;
    } else if (p.frmMain.focus == "entry") {
      PasteText(p, "frmMain.entry", std::get<Commit>(s).text);
    } else {
      frmMain::pic1_InputMethodCommit(p, std::get<Commit>(s).text);
    }
  }
}

// Types the strokes after Line's first point at the origin, the cursor to the right of it: a
// typed distance goes along the x axis.
void TypeAfterLinesFirstPoint(test::TypingDriver& d, const std::vector<Stroke>& strokes) {
  ASSERT_TRUE(RaiseEvent(d.p(), "frmMain.Command1", Event::Click));  // "LI"
  d.moveAndClick(0, 0);
  d.move(50, 0);
  Type(d, strokes);
}

// A distance after Line's first point, as each keyboard and input method types it: the entry
// line shows it in ASCII, and Enter ends the line that far along.
TEST(KeyboardValues, ADistanceTypedOnAnyKeyboardIsTheNumberItShows) {
  const struct {
    const char* how;
    std::vector<Stroke> typed;
    const char* shown;  // the entry line before Enter
    float length;       // drawing units: 12.5 inches are 150
  } cases[] = {
      {"anthy, Hiragana mode: full-width digits and full stop", {Commit{"１２．５"}}, "12.5", 150},
      {"anthy, Hiragana mode: the ideographic full stop after a digit", {Commit{"１２。５"}}, "12.5", 150},
      {"anthy, Hiragana mode: the ideographic comma after a digit", {Commit{"１２、５"}}, "12.5", 150},
      {"a full-width comma after a digit", {Commit{"１２，５"}}, "12.5", 150},
      {"anthy, the digits committed one at a time", {Commit{"１"}, Commit{"２"}, Commit{"。"}, Commit{"５"}}, "12.5", 150},
      {"Persian layout: the digit keys and Shift+3", Keys("۱۲٫۵"), "12.5", 150},
      {"Persian layout: the keypad's decimal key", {Key{U'۱'}, Key{U'۲'}, Key{U'٫', U'.'}, Key{U'۵'}}, "12.5", 150},
      {"Arabic layout: Arabic-Indic digits and the thousands separator", Keys("١٢٬٥"), "12.5", 150},
      {"Devanagari digits", Keys("१२.५"), "12.5", 150},
      {"Bengali digits committed", {Commit{"১২.৫"}}, "12.5", 150},
      {"digits beyond U+FFFF (mathematical bold)", {Commit{"𝟏𝟐.𝟓"}}, "12.5", 150},
      {"Russian layout: ю on the key of the Latin \".\"", {Key{U'1'}, Key{U'2'}, Key{U'ю', U'.'}, Key{U'5'}}, "12.5", 150},
      {"Russian layout: б on the key of the Latin \",\"", {Key{U'1'}, Key{U'2'}, Key{U'б', U','}, Key{U'5'}}, "12.5", 150},
      {"Russian layout: ю first", {Key{U'ю', U'.'}, Key{U'5'}}, ".5", 6},
      {"German layout: the keypad's decimal comma", Keys("12,5"), "12.5", 150},
      {"pinyin: the foot mark committed as ’", {Key{U'5'}, Commit{"’"}, Key{U'6'}}, "5'6", 792},
      {"the opening quotation mark as the foot mark", {Key{U'5'}, Commit{"‘"}, Key{U'6'}}, "5'6", 792},
      {"the prime as the foot mark", Keys("5′6"), "5'6", 792},
      {"a full-width apostrophe", {Commit{"５＇６"}}, "5'6", 792},
      {"’ first: inches only", {Commit{"’６"}}, "'6", 72},
      {"a full-width minus between feet and inches", {Commit{"５’－６"}}, "5'-6", 792},
      {"anthy, Hiragana mode: 5'-6 as it composes it", {Commit{"５’ー６"}}, "5'-6", 792},
      {"a full-width plus", {Commit{"１’＋６"}}, "1'+6", 216},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    test::TypingDriver d;
    const Program& p = d.p();
    TypeAfterLinesFirstPoint(d, c.typed);
    EXPECT_EQ(p.frmMain.entry.text, c.shown);
    EXPECT_EQ(p.frmMain.focus, "entry");
    d.key(13);
    ASSERT_EQ(p.entCount, 2) << "no line";
    EXPECT_EQ(p.entX2[1], c.length);
    EXPECT_EQ(p.entY2[1], 0);
  }
}

// What the entry line's values are: the side count, the hatch scale, the degrees, the copies, the
// two factors and a distance handed to a function (in drawing units).
using Values = std::array<double, 7>;
Values TakenValues(const Program& p) {
  return {double(p.polySides), double(p.hatchScale), p.rotDegrees,       double(p.pickIndex),
          double(p.xformX),    double(p.xformY),     double(p.measValue)};
}
std::optional<Values> g_handed;

// Every other value the entry line takes, typed or committed on other keyboards: the entry line
// shows it in ASCII and Enter takes the number shown. A side count is a whole number: a decimal
// point in it is read, never dropped, so "6,0" is 6 sides and not 60.
TEST(KeyboardValues, EveryValueOfTheEntryLineTakesTheDigitsOfAnyKeyboard) {
  enum Target { Sides, HatchScale, Degrees, Copies, XFactor, YFactor, Distance };  // as TakenValues gives them
  const struct {
    const char* how;
    const char* func;
    int step;
    bool onSurface;  // typing begins on the drawing surface (else the step gave the entry line the focus)
    std::vector<Stroke> typed;
    const char* shown;
    Target target;
    double value;
  } cases[] = {
      {"side count, full-width", "Polygon", 0, true, {Commit{"６"}}, "6", Sides, 6},
      {"side count, German keypad 6,0", "Polygon", 0, true, Keys("6,0"), "6.0", Sides, 6},
      {"side count, 6.0", "Polygon", 0, true, Keys("6.0"), "6.0", Sides, 6},
      {"side count, full-width 6,0", "Polygon", 0, true, {Commit{"６，０"}}, "6.0", Sides, 6},
      {"side count, anthy 6。0", "Polygon", 0, true, {Commit{"６。０"}}, "6.0", Sides, 6},
      {"side count, Arabic-Indic", "Polygon", 0, true, Keys("١٢"), "12", Sides, 12},
      {"side count, a half rounds to the even count", "Polygon", 0, true, Keys("6.5"), "6.5", Sides, 6},
      {"hatch scale, full-width comma", "Hatch Scale", 1, false, {Commit{"１，５"}}, "1.5", HatchScale, 1.5},
      {"hatch scale, Russian ю", "Hatch Scale", 1, false, {Key{U'1'}, Key{U'ю', U'.'}, Key{U'5'}}, "1.5", HatchScale, 1.5},
      {"degrees, full-width minus", "Rotate", 1, false, {Commit{"－１２，５"}}, "-12.5", Degrees, -12.5},
      {"degrees, anthy in Hiragana mode", "Rotate", 1, false, {Commit{"ー１２、５"}}, "-12.5", Degrees, -12.5},
      {"degrees, Persian", "Radial Copy", 1, false, Keys("۴۵٫۵"), "45.5", Degrees, 45.5},
      {"copies, full-width 3,0", "Radial Copy", 2, false, {Commit{"３，０"}}, "3.0", Copies, 3},
      {"copies, Devanagari", "Radial Copy", 2, false, Keys("५"), "5", Copies, 5},
      {"x factor, full-width", "Scale", 1, false, {Commit{"０．５"}}, "0.5", XFactor, 0.5},
      {"y factor, Greek keyboard", "Scale", 2, false, Keys("1.5"), "1.5", YFactor, 1.5},
      {"y factor, Russian б", "Scale", 2, false, {Key{U'2'}, Key{U'б', U','}, Key{U'5'}}, "2.5", YFactor, 2.5},
      // The fillet radius: every key starts it on the surface, a digit of any keyboard in ASCII.
      {"fillet radius, full-width", "Fillet", 1, true, {Commit{"１２"}}, "12", Distance, 144},
      {"fillet radius, Persian keys", "Fillet", 1, true, Keys("۱٫۵"), "1.5", Distance, 18},
      {"fillet radius, the foot mark of pinyin first", "Fillet", 1, true, {Commit{"’１"}}, "'1", Distance, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    test::TypingDriver d;
    Program& p = d.p();
    // The edits are handed their values through a stand-in, which keeps them as they are then
    // (Radial Copy uses pickIndex again once it has its copies).
    CommandProcs row = p.commands.row(c.func);
    row.typed = [](Program& q) { g_handed = TakenValues(q); };
    p.commands.add(row);
    p.funcName = p.lastFunc = c.func;
    p.stepNo = std::int16_t(c.step);
    SetFocus(p, c.onSurface ? "pic1" : "entry");
    Type(d, c.typed);
    EXPECT_EQ(p.frmMain.entry.text, c.shown);
    g_handed.reset();
    d.key(13);
    const Values taken = g_handed.value_or(TakenValues(p));
    EXPECT_EQ(taken[c.target], c.value);
  }
}

// A value that comes to nothing says so: the characters typed for it were none a number has.
// One such character among digits is dropped as before, with no message, and so is a character
// of a number that only cannot begin one ("+" before a distance).
TEST(KeyboardValues, AValueThatComesToNothingSaysSo) {
  const struct {
    const char* how;
    std::vector<Stroke> typed;
    const char* shown;  // the entry line afterwards
    bool valueBegun;    // the entry line took the value and the focus
  } cases[] = {
      {"a word committed", {Commit{"abc"}}, kNotANumber, false},
      {"the ideographic full stop alone", {Commit{"。"}}, kNotANumber, false},
      {"a letter key", Keys("x"), kNotANumber, false},
      {"a Russian letter on no key of \".\" or \",\"", {Key{U'ж'}}, kNotANumber, false},
      {"a blank", Keys(" "), kNotANumber, false},
      {"a plus, which does not begin a distance", Keys("+"), "", false},
      {"a letter, then a digit", {Commit{"x"}, Key{U'５'}}, "5", true},
      {"a word that ends in digits", {Commit{"x５"}}, "5", true},
      {"a letter among digits", Keys("12x5"), "125", true},
      {"a word committed after digits", {Key{U'1'}, Commit{"abc"}}, "1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    test::TypingDriver d;
    const Program& p = d.p();
    TypeAfterLinesFirstPoint(d, c.typed);
    EXPECT_EQ(p.frmMain.entry.text, c.shown);
    EXPECT_EQ(p.frmMain.focus, c.valueBegun ? "entry" : "pic1");
  }

  // In the entry line, focused by Hatch > Scale: a paste of nothing a number has says so over the
  // empty value; the next key takes the message away and Enter takes the value.
  test::TypingDriver d;
  Program& p = d.p();
  ASSERT_TRUE(RaiseEvent(p, "frmMain.ht10", Event::Click));
  ASSERT_EQ(p.frmMain.focus, "entry");
  EXPECT_FALSE(PasteText(p, "frmMain.entry", "xyz"));
  EXPECT_EQ(p.frmMain.entry.text, kNotANumber);
  Type(d, Keys("２"));
  EXPECT_EQ(p.frmMain.entry.text, "2");
  d.key(13);
  EXPECT_EQ(p.hatchScale, 2.0f);
}

// Names keep what is typed: the digits of another script stay as they are.
TEST(KeyboardValues, ANameKeepsItsDigitsAsTyped) {
  test::TypingDriver d;
  Program& p = d.p();
  p.funcName = p.lastFunc = "Create Hatch";
  SetFocus(p, "pic1");
  Type(d, {Commit{"門１"}, Key{U'٢'}, Key{U'ю', U'.'}});
  EXPECT_EQ(p.frmMain.entry.text, "門１٢ю");
  d.key(13);
  EXPECT_EQ(p.htCurrent, "門１٢ю");
}

}  // namespace
}  // namespace tav
