#pragma once
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace tav {

class PdfDocument;

// The glyphs a page shows, gathered into Type 3 fonts of up to 256 glyphs each. A glyph's
// outline is written once, into its font, and texts show glyphs by one-byte codes; a glyph of a
// colour font (an emoji) is an image instead, its own colours over the page where it is not
// transparent, at its place and size. Each font also maps its codes to the characters they
// stand for, so that the page's text can be found and copied.
class PdfGlyphFonts {
 public:
  // A glyph on the page: its font's number, its code in that font, and its advance in glyph
  // units (1000 to the em).
  struct Code {
    int font = 0;
    int code = 0;
    double advance = 0;
  };
  // The page's number for the glyphs of a font: the same for every QRawFont of one face.
  int source(const QRawFont& font);
  // The code of glyph `glyph` of the font `source` names; `text` is what the glyph stands for,
  // empty when that is not known.
  Code code(int source, quint32 glyph, QStringView text);
  // The name of font `font` among the page's resources.
  static std::string resourceName(int font);
  // Writes every font into `document` and gives the entries of the page's font resources.
  std::string write(PdfDocument& document) const;

 private:
  struct Glyph {
    std::string outline;  // path operators in glyph units, the y axis up
    QRectF box;
    double advance = 0;
    QString text;
    QImage image;  // a colour glyph's, covering `box`; none for an outline
  };
  struct Font {
    std::vector<Glyph> glyphs;
  };
  struct Source {
    QRawFont raw;
    std::map<quint32, Code> codes;
    int filling = -1;  // the font that takes this source's next glyph
    double colourPixels = -1;  // what its colour glyphs are painted at (0: none); -1 until asked
  };
  Glyph outline(const QRawFont& font, quint32 glyph) const;
  // A glyph of no outline as its source paints it in colour, when it does.
  void paintColour(Source& source, quint32 glyph, Glyph& made) const;
  void writeFont(PdfDocument& document, int number, const Font& font) const;

  std::map<QString, int> sourceNumbers_;  // by family, style and weight
  std::vector<Source> sources_;
  std::vector<Font> fonts_;
};

}  // namespace tav
