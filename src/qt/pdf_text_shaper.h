#pragma once
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "print/pdf_plain_glyphs.h"

class QTextLayout;

namespace tav {

// Where in a text the characters a glyph stands for lie: UTF-16 units from `start`, none when
// that is not known. The glyphs of one cluster (a ligature, a letter and its marks, a conjunct and
// its vowel signs) all stand for the cluster's characters.
struct PdfGlyphText {
  int start = 0, length = 0;
};

// The glyphs of a text in one font: each glyph's index, its pen position from the start of the
// base line (glyph units of 1/1000 em, the y axis down) and the characters it stands for.
struct PdfGlyphRun {
  QRawFont font;
  bool box = false;          // Qt's box font (no face): its glyphs are drawn as empty boxes
  bool rightToLeft = false;  // its glyphs run from right to left, each cluster's in logical order
  std::vector<quint32> glyphs;
  std::vector<QPointF> positions;
  std::vector<PdfGlyphText> texts;
};

// A text laid out on one base line, in glyph units of its face's em.
struct PdfShapedText {
  QString text;
  std::vector<PdfGlyphRun> runs;
  double width = 0;  // from the start of the base line to the pen after the last glyph
};

// The metrics of a face in glyph units of 1/1000 em (the y axis down), as a device's font of
// that face is sized and underlined.
struct PdfFaceMetrics {
  double ascent = 0, descent = 0;
  double underlinePosition = 0, lineThickness = 0;
  double defaultPoints = 12;  // the face's size when none is asked for
};

// Lays out texts for the PDF page once, at a reference size, for every size they are shown at,
// in the faces and glyphs the screen draws them in: Qt's text layout of the text in the face,
// which takes a face for each script and a fallback face for each character the face lacks. A
// text of Latin letters and common signs that the face holds, whose glyphs no layout rule of the
// face changes but pairs Qt is asked about (PdfPlainGlyphs), takes the face's glyphs and advances
// directly: the same glyphs at the same places, without a layout of its own.
class PdfTextShaper {
 public:
  PdfShapedText shape(const QString& text, const QString& face);
  PdfFaceMetrics metrics(const QString& face);

 private:
  struct Face {
    QFont font;
    QRawFont raw;
    PdfFaceMetrics metrics;
    std::unique_ptr<PdfPlainGlyphs> plain;  // read on the face's first text of plain characters
    // The pen's step from a glyph to the next as Qt lays out the pair, by the pair of glyphs (the
    // second ~0u: the glyph alone, to the end of its advance); not a number: Qt changes the glyphs.
    std::unordered_map<std::uint64_t, double> steps;
    std::unordered_map<QString, PdfShapedText> laidOut;  // texts Qt laid out, by text
  };
  Face& face(const QString& name);
  bool shapePlain(const QString& text, Face& f, PdfShapedText& out);
  double step(Face& f, const QString& text, const QList<quint32>& glyphs, qsizetype at);
  void shapeWithQt(const QString& text, Face& f, PdfShapedText& out);

  std::map<QString, Face> faces_;
};

}  // namespace tav
