#pragma once
#include <string_view>

namespace tav {

struct Program;
struct TextBox;

// Keys typed into a value: a distance, degrees, copies, a factor, a side count, the hatch scale,
// a value box or the print scale. Whatever the keyboard or input method, a value is read in the
// ASCII digits, ".", "-", "+" and "'" it shows.

// The characters of a typed distance: the digits, "+", "-", "." and the foot mark "'". Every
// character of a number any value takes is one of them (the degrees' "/" makes no number).
inline constexpr std::string_view kDistanceCharacters = "0123456789+-.'";

// Shown in the entry line when a value the user began comes to nothing: a printable character
// that is no part of any number was dropped while nothing of the value had been typed.
inline constexpr char kNotANumber[] = "Not a number!";

// The character a typed character stands for in a value, or 0 when it can be no part of one.
// An ASCII character stands for itself, except "," for "."; a decimal digit of any script for
// its ASCII digit; "．", "٫" and "٬" for "."; "，", "、" and "。" for "." after a digit (`before`,
// the value's character before the caret: an input method's full stop and comma are a decimal
// point there, and only there); "－" and "ー" (anthy's "-" in Hiragana mode) for "-", "＋" for
// "+"; "’", "‘", "′" and "＇" for the foot mark "'". Any other character typed by the key that types "." or "," on the US layout
// (`keyLatin`, as Program::keyLatin tells it: "ю" and "б" on the Russian layout) for ".".
char ValueCharacter(char32_t typed, char32_t before, char32_t keyLatin);

// The key filter of every value: a key becomes its value character and passes when `kept` holds
// that character; Backspace passes; any other key is cancelled (0). `box` is the box the value is
// typed in, null where the key would begin the value (on the drawing surface): where nothing of
// the value has been typed yet, a printable key cancelled that is no part of any number (a
// letter, not a "+" that does not begin a distance) says kNotANumber in the entry line.
void FilterValueKey(Program& p, int& keyAscii, const TextBox* box, std::string_view kept);

// Whether a typed character is the command key of the small Latin letter `letter`: that letter
// in either case, or a character beyond ASCII typed by the key that types the letter on the US
// layout ("ь" on the Russian layout, "μ" on the Greek one for "m"), as desktop programs take
// their shortcuts by the key's Latin letter. A character that came by no key of its own (a
// paste, an input method's commit: `keyLatin` 0) is never another letter's command key.
bool IsCommandKey(char32_t typed, char32_t keyLatin, char letter);

}  // namespace tav
