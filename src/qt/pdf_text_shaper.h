#pragma once
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <map>
#include <vector>

namespace tav {

// Where in a text the characters a glyph stands for lie: UTF-16 units from `start`, none when
// that is not known.
struct PdfGlyphText {
  int start = 0, length = 0;
};

// The glyphs of a text in one font: each glyph's index, its pen position from the start of the
// base line (glyph units of 1/1000 em, the y axis down) and the characters it stands for.
struct PdfGlyphRun {
  QRawFont font;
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

// Lays out texts for the PDF page once, at a reference size, for every size they are shown at.
// A text of Latin, Greek or Cyrillic letters and common signs that the face holds takes the
// face's glyphs and kerned advances. Any other text goes through Qt's full text layout, which
// shapes complex scripts and takes missing characters from fallback fonts.
class PdfTextShaper {
 public:
  PdfShapedText shape(const QString& text, const QString& face);
  PdfFaceMetrics metrics(const QString& face);

 private:
  struct Face {
    QFont font;
    QRawFont raw;
    PdfFaceMetrics metrics;
  };
  Face& face(const QString& name);
  bool simple(const QString& text, const QRawFont& raw) const;

  std::map<QString, Face> faces_;
};

}  // namespace tav
