#include "qt/pdf_text_clusters.h"

#include <QStringView>
#include <algorithm>
#include <limits>

namespace tav {

namespace {

// A glyph of the text: its run and place there, its font among the page's, and the characters of
// its cluster.
struct GlyphRef {
  std::size_t run, index;
  int source;
  PdfGlyphText shows;
};

bool BeyondTheBasicPlane(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

bool FormatOnly(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Format; });
}

// The characters of a cluster one by one, a pair of surrogates as one. Right to left, an invisible
// format character (a direction control, a joiner) goes with the character before it (the first
// ones, with the one after) where both lie in the basic plane: alone, it stands where readers of
// right-to-left text take it for the start of another line.
std::vector<QStringView> CharactersOf(QStringView text, bool rightToLeft) {
  std::vector<QStringView> out;
  for (qsizetype k = 0; k < text.size();) {
    const qsizetype units = text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
    const QStringView character = text.mid(k, units);
    k += units;
    if (rightToLeft && !out.empty() && (FormatOnly(character) || FormatOnly(out.back())) &&
        !BeyondTheBasicPlane(out.back()) && !BeyondTheBasicPlane(character))
      out.back() = QStringView(out.back().data(), out.back().size() + units);
    else
      out.push_back(character);
  }
  return out;
}

// Whether a text holds more than one character.
bool SeveralCharacters(QStringView text) {
  return text.size() > 2 || (text.size() == 2 && !(text[0].isHighSurrogate() && text[1].isLowSurrogate()));
}


}  // namespace

std::vector<PdfShownCode> PdfShowText(const PdfShapedText& shaped, PdfGlyphFonts& fonts) {
  std::vector<GlyphRef> glyphs;
  std::size_t count = 0;
  for (const PdfGlyphRun& run : shaped.runs) count += run.glyphs.size();
  glyphs.reserve(count);
  for (std::size_t r = 0; r < shaped.runs.size(); ++r) {
    const PdfGlyphRun& run = shaped.runs[r];
    const int source = fonts.source(run.font);
    for (std::size_t g = 0; g < run.glyphs.size(); ++g) glyphs.push_back({r, g, source, run.texts[g]});
  }
  // A glyph Qt named no characters for belongs to the cluster before it (the first ones, to the
  // cluster after them).
  const auto named = std::find_if(glyphs.begin(), glyphs.end(), [](const GlyphRef& g) { return g.shows.length > 0; });
  if (named != glyphs.end()) {
    PdfGlyphText last = named->shows;
    for (GlyphRef& g : glyphs) {
      if (g.shows.length > 0) last = g.shows;
      else g.shows = last;
    }
  }
  const auto before = [](const GlyphRef& a, const GlyphRef& b) { return a.shows.start < b.shows.start; };
  if (!std::is_sorted(glyphs.begin(), glyphs.end(), before)) std::stable_sort(glyphs.begin(), glyphs.end(), before);

  const QStringView all(shaped.text);
  std::vector<PdfShownCode> shown;
  shown.reserve(glyphs.size());
  for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end) {
    end = first + 1;
    while (end < glyphs.size() && glyphs[end].shows.start == glyphs[first].shows.start) ++end;
    const GlyphRef& lead = glyphs[first];
    const PdfGlyphRun& leadRun = shaped.runs[lead.run];
    const qsizetype start = std::clamp<qsizetype>(lead.shows.start, 0, all.size());
    const QStringView characters = all.mid(start, std::clamp<qsizetype>(lead.shows.length, 0, all.size() - start));
    // A cluster stands for its characters one code each where one code would not copy them in
    // order: from right to left, or beyond the basic plane (MuPDF takes the characters of one
    // code in UTF-16 units, each half of a pair apart).
    const bool apart = (leadRun.rightToLeft || BeyondTheBasicPlane(characters)) && SeveralCharacters(characters);
    if (end == first + 1 && !apart) {
      shown.push_back({fonts.code(lead.source, leadRun.glyphs[lead.index], characters), leadRun.positions[lead.index]});
      continue;
    }
    // The cluster's extent along the base line, from the leftmost glyph's origin to the furthest
    // advance.
    double left = std::numeric_limits<double>::infinity(), right = -left;
    for (std::size_t k = first; k < end; ++k) {
      const PdfGlyphRun& run = shaped.runs[glyphs[k].run];
      const double x = run.positions[glyphs[k].index].x();
      left = std::min(left, x);
      right = std::max(right, x + fonts.advance(glyphs[k].source, run.glyphs[glyphs[k].index]));
    }
    const auto partsFrom = [&](double origin) {
      std::vector<PdfGlyphFonts::Part> parts;
      for (std::size_t k = first; k < end; ++k) {
        const PdfGlyphRun& run = shaped.runs[glyphs[k].run];
        const QPointF at = run.positions[glyphs[k].index];
        parts.push_back({glyphs[k].source, run.glyphs[glyphs[k].index], QPointF(at.x() - origin, at.y())});
      }
      return parts;
    };
    if (!apart) {
      shown.push_back({fonts.code(lead.source, partsFrom(left), right - left, characters), QPointF(left, 0)});
      continue;
    }
    const std::vector<QStringView> each = CharactersOf(characters, leadRun.rightToLeft);
    const double width = (right - left) / double(each.size());
    for (std::size_t c = 0; c < each.size(); ++c) {
      const double origin = leadRun.rightToLeft ? right - double(c + 1) * width : left + double(c) * width;
      shown.push_back({c == 0 ? fonts.code(lead.source, partsFrom(origin), width, each[c])
                              : fonts.code(lead.source, {}, width, each[c]),
                       QPointF(origin, 0)});
    }
  }
  return shown;
}

}  // namespace tav
