#pragma once
#include <QPointF>
#include <vector>

#include "qt/pdf_glyph_fonts.h"
#include "qt/pdf_text_shaper.h"

namespace tav {

// A code a text shows, and where its origin stands from the start of the text's base line, in
// glyph units, the y axis down.
struct PdfShownCode {
  PdfGlyphFonts::Code code;
  QPointF at;
};

// The codes that show a laid-out text so that a reader copies each of its characters once, in the
// order they were typed, whether it reads glyph by glyph in the order they are shown or by where
// they stand: each cluster of glyphs (a ligature, a letter and its marks, a conjunct and its vowel
// signs) in the order of its characters, as one code that draws its glyphs and stands for its
// characters. A cluster of several characters that runs right to left, or holds a character beyond
// the basic plane, stands for them one code each, across it in its direction: the first draws its
// glyphs, the others nothing, as readers place the characters of one code from left to right.
std::vector<PdfShownCode> PdfShowText(const PdfShapedText& text, PdfGlyphFonts& fonts);

}  // namespace tav
