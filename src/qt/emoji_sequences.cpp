#include "qt/emoji_sequences.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace tav {

namespace {

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextStyle = 0xFE0E, kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kBlackFlag = 0x1F3F4, kCancelTag = 0xE007F;
// Every emoji sequence holds a code unit from the joiner on: a picture of emoji presentation by
// default (from U+231A), U+FE0F, U+20E3, the joiner itself, or a code point beyond U+FFFF (a skin
// tone, a regional indicator). A text of lower units has none.
constexpr char16_t kFirstEmojiUnit = 0x200D;

// A code point of a text and its length in UTF-16 units: 0 past the end. A lone surrogate is a
// code point of its own.
struct CodePoint {
  char32_t value = 0;
  qsizetype units = 0;
};

CodePoint codePointAt(QStringView text, qsizetype at) {
  if (at >= text.size()) return {};
  const QChar c = text[at];
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
  return {c.unicode(), 1};
}

bool has(char32_t c, UProperty property) { return u_hasBinaryProperty(UChar32(c), property); }
bool keycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }
bool tag(char32_t c) { return c >= 0xE0020 && c <= 0xE007E; }

// The end of the picture that begins at `at`, or `at` when none does there. A pictograph of text
// presentation counts after a joiner (`joined`) or before one that a picture follows.
qsizetype pictureEnd(QStringView text, qsizetype at, bool joined) {
  const CodePoint first = codePointAt(text, at);
  if (first.units == 0) return at;
  const qsizetype end = at + first.units;
  const CodePoint next = codePointAt(text, end);
  if (has(first.value, UCHAR_REGIONAL_INDICATOR))
    return has(next.value, UCHAR_REGIONAL_INDICATOR) ? end + next.units : end;
  if (keycapBase(first.value)) {
    const qsizetype styled = next.value == kEmojiStyle ? end + 1 : end;
    if (codePointAt(text, styled).value == kKeycap) return styled + 1;
    return styled > end ? styled : at;
  }
  if (!has(first.value, UCHAR_EMOJI) || next.value == kTextStyle) return at;
  if (next.value == kEmojiStyle) return end + 1;
  if (has(first.value, UCHAR_EMOJI_MODIFIER_BASE) && has(next.value, UCHAR_EMOJI_MODIFIER)) return end + next.units;
  if (first.value == kBlackFlag && tag(next.value)) {
    qsizetype tags = end;
    for (CodePoint t = next; tag(t.value); t = codePointAt(text, tags)) tags += t.units;
    const CodePoint cancel = codePointAt(text, tags);
    return cancel.value == kCancelTag ? tags + cancel.units : end;
  }
  if (has(first.value, UCHAR_EMOJI_PRESENTATION)) return end;
  if (has(first.value, UCHAR_EXTENDED_PICTOGRAPHIC) &&
      (joined || (next.value == kJoiner && pictureEnd(text, end + 1, true) > end + 1)))
    return end;
  return at;
}

// The end of the sequence of pictures joined by joiners that begins at `at`, or `at`.
qsizetype sequenceEnd(QStringView text, qsizetype at) {
  qsizetype end = pictureEnd(text, at, false);
  if (end == at) return at;
  while (codePointAt(text, end).value == kJoiner) {
    const qsizetype joined = pictureEnd(text, end + 1, true);
    if (joined == end + 1) break;
    end = joined;
  }
  return end;
}

}  // namespace

QList<TextSpan> EmojiSequences(QStringView text) {
  QList<TextSpan> found;
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < kFirstEmojiUnit; })) return found;
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype end = sequenceEnd(text, at);
    if (end > at) {
      found.push_back({at, end - at});
      at = end;
    } else {
      at += codePointAt(text, at).units;
    }
  }
  return found;
}

}  // namespace tav
