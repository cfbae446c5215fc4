#pragma once
#include <QList>
#include <QStringView>

namespace tav {

// A stretch of a text in UTF-16 units.
struct TextSpan {
  qsizetype start = 0, length = 0;
  bool operator==(const TextSpan&) const = default;
};

// The stretches of a text that Unicode presents as emoji, each one picture, in order: a character
// whose default presentation is emoji, a character followed by U+FE0F, a character and its skin
// tone, a keycap (a digit, "#" or "*", U+FE0F or not, U+20E3), a flag (two regional indicators,
// or a black flag and its tags), and such pictures joined by U+200D into one. A character of text
// presentation by default, or followed by U+FE0E, is text. The properties come from ICU.
QList<TextSpan> EmojiSequences(QStringView text);

}  // namespace tav
