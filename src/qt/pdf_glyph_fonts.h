#pragma once
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tav {

class PdfDocument;

// The glyphs a page shows, gathered into Type 3 fonts of up to 256 codes each. A glyph's outline
// is written once, into its font, and texts show glyphs by one-byte codes; a glyph of a colour font
// (an emoji) is an image instead, its own colours over the page where it is not transparent, at its
// place and size. A glyph of Qt's box font is an empty box. Each code stands for the characters a
// reader copies from it, so that the page's text can be found and copied: a glyph shown for other
// characters elsewhere is another code, drawn the same, and a code may also draw several glyphs
// together (a cluster standing for its characters once) or none (characters with no glyph of their
// own).
class PdfGlyphFonts {
 public:
  // A code on the page: its font's number, its code in that font, and its advance in glyph units
  // (1000 to the em).
  struct Code {
    int font = 0;
    int code = 0;
    double advance = 0;
  };
  // A glyph a code draws: its source's glyph, and where it stands from the code's origin in glyph
  // units, the y axis down.
  struct Part {
    int source = 0;
    quint32 glyph = 0;
    QPointF at;
  };
  // The page's number for the glyphs of a font: the same for every QRawFont of one face, and one
  // for every font of no face (Qt's box font).
  int source(const QRawFont& font);
  // A glyph's advance in glyph units.
  double advance(int source, quint32 glyph);
  // The code of glyph `glyph` of the font `source` names, at its origin with its own advance,
  // standing for `text` (empty when that is not known).
  Code code(int source, quint32 glyph, QStringView text);
  // The code that draws `parts` with the advance `advance` and stands for `text`, among the fonts
  // of `source`.
  Code code(int source, const std::vector<Part>& parts, double advance, QStringView text);
  // The name of font `font` among the page's resources.
  static std::string resourceName(int font);
  // Writes every font into `document` and gives the entries of the page's font resources.
  std::string write(PdfDocument& document) const;

 private:
  // What a glyph draws: its outline (path operators in glyph units, the y axis up) or a colour
  // glyph's image covering `box`.
  struct Shape {
    std::string outline;
    QRectF box;
    double advance = 0;
    QImage image;
  };
  // A code: the shapes it draws, each moved by its offset (glyph units, the y axis up).
  struct Glyph {
    std::vector<std::pair<int, QPointF>> parts;
    double advance = 0;
    QString text;
  };
  struct Font {
    std::vector<Glyph> glyphs;
  };
  struct Source {
    QRawFont raw;
    bool box = false;
    std::map<quint32, int> shapes;  // by glyph
    std::map<quint32, std::vector<std::pair<QString, Code>>> codes;  // by glyph: a code for each meaning
    int filling = -1;           // the font that takes this source's next code
    double colourPixels = -1;   // what its colour glyphs are painted at (0: none); -1 until asked
  };
  int shape(int source, quint32 glyph);
  Shape outline(const QRawFont& font, quint32 glyph) const;
  Shape box(const QRawFont& font, quint32 glyph) const;
  // A glyph of no outline as its source paints it in colour, when it does.
  void paintColour(Source& source, quint32 glyph, Shape& made) const;
  Code add(int source, Glyph glyph);
  void writeFont(PdfDocument& document, int number, const Font& font) const;

  std::map<QString, int> sourceNumbers_;  // by family, style and weight
  std::vector<Source> sources_;
  std::vector<Shape> shapes_;
  std::map<std::string, Code> drawnTogether_;  // codes of several parts or none, by what they draw and stand for
  std::vector<Font> fonts_;
};

}  // namespace tav
