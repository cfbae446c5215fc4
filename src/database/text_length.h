#pragma once
#include <string>

namespace tav {

class TextMetrics;
struct Program;

// How long the program measures a text along its baseline: the width the metrics give for
// `text` in `font` at `size`, underlined or not, times the text's width factor. Every rule that
// measures a text of the drawing (its justification, its allowance, its extents, the end of its
// baseline) takes its length from here, so that a text drawn narrower or wider is measured as
// it is drawn. (The face draws a text at about 0.86 of the width the metrics give; the rules'
// own factors allow for that.) A width the metrics cannot give (not a number) comes back as it
// came.
float MeasuredTextLength(const TextMetrics& metrics, const std::string& text, const std::string& font, float size,
                         bool underline, float widthFactor);

// A text's width allowance, its radius, by which the redraw's cull keeps it while part of it can
// be in view: this many times its measured length.
inline constexpr double kTextWidthAllowance = 1.2;

// The measured length of the text at slot i: its own text, font and size, and its width factor;
// underlined when asked.
float StoredTextLength(const Program& p, int i, bool underline);

}  // namespace tav
