#pragma once
#include <optional>
#include <string>

#include "render/text_kit.h"

namespace tav {

struct Program;

// Keys typed on the drawing surface. Each function's row may name the procedure its keys go to
// (the `keyPress` column); a function without one takes typed values by the surface's own rule,
// TypedValueKeyPress. Enter is code 13, Backspace code 8.

// The most characters a typed text holds (typedChars 1..99).
inline constexpr int kTypedCharsMax = 99;
inline constexpr int kEnterKey = 13, kBackspaceKey = 8;

// The surface's own rule: before the first point a key only gives the surface the focus; from
// step 1 a digit, ".", "-" or "'" of any keyboard starts the entry line with the character it
// stands for (ValueCharacter: "," and "ю" as ".", "７" as "7"); any other printable key begins
// no value and says so (kNotANumber).
void TypedValueKeyPress(Program& p, int& keyAscii);
// Polygon: at step 0 a digit of any keyboard starts the side count in the entry line; any other
// key only gives the surface the focus, and a printable one says it begins no value; later as
// the surface's own rule.
void SideCountKeyPress(Program& p, int& keyAscii);
// The new names: every printable key starts the entry line, as typed.
void EveryKeyStartsEntryLine(Program& p, int& keyAscii);
// The fillet radius: every printable key starts the entry line; a character of a number of any
// keyboard goes in as the ASCII character it stands for ("７" as "7", ValueCharacter).
void EveryKeyStartsRadius(Program& p, int& keyAscii);
// Blank Line: before its first point a key only gives the surface the focus; then as a
// function from step 1.
void BlankLineKeyPress(Program& p, int& keyAscii);

// Whether a key typed on the drawing surface is now taken as text, a name or a value (the
// function's `keysTaken` steps; Blank Line once it has its first point). There an input method
// composes what the keys spell and commits it (pic1_InputMethodCommit); elsewhere it leaves the
// keys alone.
bool SurfaceTakesTypedKeys(const Program& p);
// Where the text being typed on the drawing surface stands, as the function's `text` procedure
// would write it: the device point of its top-left corner, the text and the device font; at its
// place while it is empty. Empty where no text is being typed on the surface: the function
// types none there, or takes no keys at its step. Nothing is drawn, and the pen and the text's
// position registers stay as they were.
std::optional<TextKit::Placed> TextBeingTyped(Program& p);

// The typed characters 1..typedCount joined.
std::string JoinedTypedText(const Program& p);
// Puts a text into the working text Text3 and its first 99 characters into the typed
// characters, as Text Edit does with the text it picks.
void LoadTypedText(Program& p, const std::string& text);
// Applies a key other than Enter to `text`: Backspace drops its last character, a printable
// character is added while the text holds fewer than 99, any other control character is
// ignored. The result becomes the working text Text3 and, as far as they reach, the typed
// characters.
void ApplyTypedKey(Program& p, const std::string& text, int keyAscii);

// Puts the backdrop back and draws the working text Text3 with `text` unless it is empty; the
// surface keeps the focus.
void ShowWorkingText(Program& p, void (*text)(Program&));

// Whether a key is a control character (codes below 32, and 127).
bool IsControlKey(int keyAscii);

}  // namespace tav
