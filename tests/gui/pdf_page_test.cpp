// The PDF writer read back: a file whose cross references find their objects and whose streams
// inflate to what was written; texts that come out as their characters, however long, with their
// ink inside the cell they were given, turned and underlined; a colour emoji in its colours, turned
// with its text; and a page that cannot be written leaving no file behind.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGlyphRun>
#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "gui/pdf_read_back.h"
#include "qt/pdf_document.h"
#include "qt/pdf_page.h"
#include "qt/text_line.h"

namespace tav {
namespace {

using test::RunPdfTool;
using test::StreamData;

TEST(PdfNumber, WritesTheFewestCharactersThatHoldTheValue) {
  const struct {
    double value;
    int decimals;
    const char* written;
  } cases[] = {
      {0, 2, "0"},          {-0.0004, 3, "0"},        {12, 2, "12"},        {-7, 2, "-7"},
      {1.5, 2, "1.5"},      {1.2345, 3, "1.235"},     {0.1 + 0.2, 2, "0.3"}, {-2.5e-3, 4, "-0.0025"},
      {1e20, 2, "100000000000000000000"},              {NAN, 2, "0"},        {INFINITY, 2, "0"},
  };
  for (const auto& c : cases) {
    std::string out;
    appendPdfNumber(out, c.value, c.decimals);
    EXPECT_EQ(out, c.written) << c.value;
  }
}

TEST(PdfDocumentTest, CrossReferencesFindTheirObjectsAndStreamsInflateToTheirData) {
  PdfDocument pdf;
  const int catalog = pdf.reserve(), info = pdf.reserve(), small = pdf.reserve(), big1 = pdf.reserve(),
            big2 = pdf.reserve(), unused = pdf.reserve();
  std::string first, second;
  for (int k = 0; k < 20000; ++k) first += std::to_string(k * 7 % 9973) + " 0 m\n";
  for (int k = 0; k < 5000; ++k) second += std::to_string(k) + " l\n";
  pdf.streams({}, {});  // nothing to compress
  pdf.streams({big1, big2}, {first, second});
  pdf.object(catalog, "<< /Type /Catalog >>");
  pdf.stream(small, "/Extra 1", "a short stream");
  pdf.object(info, "<< /Producer (test) >>");
  const std::string written = pdf.finish(catalog, info);
  const QByteArray file(written.data(), qsizetype(written.size()));

  ASSERT_TRUE(file.startsWith("%PDF-1.4\n"));
  ASSERT_TRUE(file.endsWith("%%EOF\n"));
  const QRegularExpressionMatch start = QRegularExpression("startxref\n(\\d+)\n%%EOF\n$").match(QString::fromLatin1(file));
  ASSERT_TRUE(start.hasMatch());
  const qsizetype table = start.captured(1).toLongLong();
  ASSERT_TRUE(file.mid(table).startsWith("xref\n0 7\n0000000000 65535 f \n")) << file.mid(table, 40).toStdString();
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    const QByteArray entry = file.mid(table + 9 + 20 * number, 20);
    ASSERT_EQ(entry.size(), 20);
    if (number == unused) {
      EXPECT_TRUE(entry.endsWith(" f \n")) << "an object never written is free";
      continue;
    }
    EXPECT_TRUE(entry.endsWith(" 00000 n \n")) << entry.toStdString();
    EXPECT_TRUE(file.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(number) + " 0 obj\n"));
  }
  QByteArray dictionary;
  EXPECT_EQ(StreamData(file, small, &dictionary), "a short stream");
  EXPECT_TRUE(dictionary.contains("/Extra 1"));
  EXPECT_FALSE(dictionary.contains("/FlateDecode")) << "a short stream gains nothing from compression";
  EXPECT_EQ(StreamData(file, big1, &dictionary).toStdString(), first);
  EXPECT_TRUE(dictionary.contains("/FlateDecode"));
  EXPECT_EQ(StreamData(file, big2).toStdString(), second);
  EXPECT_TRUE(file.contains("/Root 1 0 R /Info 2 0 R"));
}

// A page of A4, 10 points clear on every side, at 1200 pixels to the inch: a pixel is 0.06 pt.
struct PdfPageTest : testing::Test {
  QTemporaryDir folder;
  PdfPage page{QSizeF(595.28, 841.89), QPointF(10, 10), 1200};
  QString pdf = folder.filePath("page.pdf");

  static double points(double pixels) { return 10 + pixels * 0.06; }
  // The page drawn at 144 pixels to the inch, 2 to the point.
  QImage render() {
    if (!page.write(pdf)) return {};
    RunPdfTool("pdftoppm", {"-gray", "-r", "144", "-singlefile", pdf, folder.filePath("page")});
    return QImage(folder.filePath("page.pgm"));
  }
};

// The box of the dark pixels of `image` within `area`, in points.
QRectF InkBox(const QImage& image, QRectF area) {
  QRect box;
  for (int y = std::max(0, int(area.top() * 2)); y < std::min(image.height(), int(area.bottom() * 2)); ++y)
    for (int x = std::max(0, int(area.left() * 2)); x < std::min(image.width(), int(area.right() * 2)); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box.isEmpty() ? QRectF() : QRectF(box.left() / 2.0, box.top() / 2.0, box.width() / 2.0, box.height() / 2.0);
}

TEST_F(PdfPageTest, TextInkLiesInItsCellTurnedAboutItsCornerAndUnderlinedBelowItsBaseLine) {
  // Cells of 600 pixels, 36 points, their corners far enough apart that each text's ink lies
  // alone within 160 points of its corner.
  const struct {
    const char* what;
    QPointF corner;  // pixels
    int escapement;
    bool underline;
  } cases[] = {
      {"upright", {1000, 1500}, 0, false},
      {"underlined", {6000, 1500}, 0, true},
      {"a quarter turn", {1500, 10000}, 900, false},
      {"half a turn", {8500, 10000}, 1800, false},
  };
  for (const auto& c : cases)
    page.text(c.corner.x(), c.corner.y(), "HHHH", DeviceFont{"DejaVu Sans", 600, c.escapement, c.underline});
  const QImage image = render();
  ASSERT_FALSE(image.isNull());
  const double cell = 36;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QPointF corner(points(c.corner.x()), points(c.corner.y()));
    const QRectF ink = InkBox(image, QRectF(corner - QPointF(160, 160), QSizeF(320, 320)));
    ASSERT_FALSE(ink.isEmpty());
    // Along the base line the four letters take about four fifths of a cell each; across it,
    // the capitals stand on the base line, which lies between half the cell and the whole
    // cell below the top.
    double along = 0, from = 0, to = 0;  // the ink's extent along the text, and across from the top
    switch (c.escapement) {
      case 0:
        along = ink.width(), from = ink.top() - corner.y(), to = ink.bottom() - corner.y();
        EXPECT_NEAR(ink.left(), corner.x(), 4);
        break;
      case 900:
        along = ink.height(), from = ink.left() - corner.x(), to = ink.right() - corner.x();
        EXPECT_NEAR(ink.bottom(), corner.y(), 4) << "a quarter turn counter-clockwise writes upwards";
        break;
      default:
        along = ink.width(), from = corner.y() - ink.bottom(), to = corner.y() - ink.top();
        EXPECT_NEAR(ink.right(), corner.x(), 4) << "half a turn writes leftwards, upside down";
    }
    EXPECT_GT(along, 2 * cell);
    EXPECT_LT(along, 4 * cell);
    EXPECT_GE(from, -1) << "no ink above the cell";
    if (c.underline) {
      EXPECT_GT(to, 0.8 * cell) << "the underline lies below the base line";
      EXPECT_LE(to, cell + 1);
    } else {
      EXPECT_GT(to, 0.5 * cell);
      EXPECT_LT(to, 0.85 * cell) << "capitals end on the base line";
    }
  }
}

// A width factor narrows or widens the letters along the base line at every angle: read back, the
// ink of a text is the factor times as long as at 1 and as tall, and begins the factor times as
// far from the cell's corner; so too for a text laid out in several runs of glyphs, each placed
// along the base line.
TEST(PdfWidthFactorTest, TheInkAlongTheBaseLineIsTheFactorTimesTheInkAtOneAndAsTall) {
  QTemporaryDir folder;
  // A page of 400 points at 1200 pixels to the inch, read back at 144 dots to the inch: 2 dots to
  // the point, 0.12 dots to the pixel.
  const QPointF corner(1000, 5000);
  struct Extent {
    double start = 1e9, end = -1e9, top = 1e9, bottom = -1e9;
  };
  const auto printed = [&](const QString& text, const DeviceFont& font) {
    PdfPage page(QSizeF(400, 400), QPointF(0, 0), 1200);
    page.text(corner.x(), corner.y(), text, font);
    const QString pdf = folder.filePath("page.pdf");
    EXPECT_TRUE(page.write(pdf));
    RunPdfTool("pdftoppm", {"-gray", "-r", "144", "-singlefile", pdf, folder.filePath("page")});
    const QImage image(folder.filePath("page.pgm"));
    // The dark dots' extent along the base line and down across it from the corner, in points.
    const double a = font.escapement / 10.0 * M_PI / 180;
    const QPointF along(std::cos(a), -std::sin(a)), down(std::sin(a), std::cos(a)), at = corner * 0.12;
    Extent e;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128) continue;
        const QPointF d = QPointF(x + 0.5, y + 0.5) - at;
        const double u = QPointF::dotProduct(d, along) / 2, v = QPointF::dotProduct(d, down) / 2;
        e.start = std::min(e.start, u), e.end = std::max(e.end, u), e.top = std::min(e.top, v),
        e.bottom = std::max(e.bottom, v);
      }
    return e;
  };
  // Letters alone, and a word written right to left between letters, which is a run of its own.
  for (const QString& text : {QString("HHHH"), QString::fromUtf8("HH مرحبا HH")}) {
    for (const int escapement : {0, 300, 900}) {
      // The turned text underlined: the bar narrows and widens with the letters.
      DeviceFont font{"DejaVu Sans", 600, escapement, escapement == 300};
      const Extent one = printed(text, font);
      ASSERT_GT(one.end - one.start, 80);
      for (const float factor : {0.5f, 1.5f}) {
        SCOPED_TRACE(text.toStdString() + ", " + std::to_string(escapement) + ", factor " + std::to_string(factor));
        font.widthFactor = factor;
        const Extent e = printed(text, font);
        EXPECT_NEAR(e.end - e.start, factor * (one.end - one.start), 1.5);
        EXPECT_NEAR(e.start, factor * one.start, 1);
        EXPECT_NEAR(e.bottom - e.top, one.bottom - one.top, 1);
        EXPECT_NEAR(e.top, one.top, 1);
      }
    }
  }
}

TEST_F(PdfPageTest, TextsComeOutAsTheirCharacters) {
  const char* const texts[] = {
      "SAMPLE 12.5 AVAWAY",
      "Привет, Ωμέγα, Ünïcödé",
      "⌀50 ±0.1° 3×4",
      "مرحبا بالعالم",  // shaped right to left: every glyph a form of its own
  };
  double y = 1000;
  for (const char* text : texts) {
    page.text(1000, y, QString::fromUtf8(text), DeviceFont{"DejaVu Serif", 200, 0, false});
    y += 600;
  }
  ASSERT_TRUE(page.write(pdf));
  QString said = RunPdfTool("pdftotext", {"-layout", pdf, "-"});
  said.remove(QRegularExpression("[\\x{202A}-\\x{202E}\\x{200E}\\x{200F}]"));  // direction marks
  for (const char* text : texts) EXPECT_TRUE(said.contains(QString::fromUtf8(text))) << text << "\n" << said.toStdString();
}

// Texts longer than Qt is asked about character by character still come out as their characters:
// glyphs that follow the characters one for one, and ligatures and other forms among them.
TEST_F(PdfPageTest, LongTextsComeOutAsTheirCharacters) {
  QString latin, russian;
  while (latin.size() < 300) latin += "office affluent fjord, ";
  while (russian.size() < 300) russian += QString::fromUtf8("Съешь же ещё этих мягких булок, ");
  page.text(300, 1000, latin.trimmed(), DeviceFont{"DejaVu Sans", 40, 0, false});
  page.text(300, 1200, russian.trimmed(), DeviceFont{"DejaVu Sans", 40, 0, false});
  ASSERT_TRUE(page.write(pdf));
  QString said = RunPdfTool("pdftotext", {"-nopgbrk", pdf, "-"});
  // A ligature names all its characters; the reader may write a ligature's characters apart.
  said.remove(QRegularExpression("\\s"));
  for (QString text : {latin, russian}) {
    text.remove(QRegularExpression("\\s"));
    EXPECT_TRUE(said.contains(text)) << text.toStdString() << "\n" << said.toStdString();
  }
}

// Whether the machine has a colour font for an emoji: the font a text lays it out in has coloured
// bitmaps or layers.
QRawFont ColourFontOf(const QString& emoji) {
  QFont font("DejaVu Sans");
  font.setPixelSize(64);
  QTextLayout layout(emoji, font);
  LayOutLine(layout);
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    if (!raw.fontTable("CBDT").isEmpty() || !raw.fontTable("sbix").isEmpty() || !raw.fontTable("COLR").isEmpty())
      return raw;
  }
  return {};
}

// A colour emoji prints in its colours where the text puts it, upright or turned with the text, its
// transparent parts leaving the paper white, from an image as fine as the font's largest bitmaps;
// the text still reads as its characters.
TEST_F(PdfPageTest, AColourEmojiPrintsInItsColoursTurnedWithItsText) {
  const QString text = QString::fromUtf8("H\U0001F3E0H");
  const QRawFont colour = ColourFontOf(QString::fromUtf8("\U0001F3E0"));
  if (!colour.isValid()) GTEST_SKIP() << "needs a colour emoji font (scripts/install-deps.sh installs fonts-noto-color-emoji)";
  const struct {
    const char* what;
    QPointF corner;  // pixels
    int escapement;
  } cases[] = {{"upright", {1000, 1500}, 0}, {"a quarter turn", {1500, 9000}, 900}};
  for (const auto& c : cases) page.text(c.corner.x(), c.corner.y(), text, DeviceFont{"DejaVu Sans", 600, c.escapement, false});
  ASSERT_TRUE(page.write(pdf));
  RunPdfTool("pdftoppm", {"-r", "144", "-singlefile", pdf, folder.filePath("colour")});
  const QImage image = QImage(folder.filePath("colour.ppm")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(image.isNull());
  const double cell = 36;  // points
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QPointF corner(points(c.corner.x()), points(c.corner.y()));
    // The coloured dots within 160 points of the corner, and the white ones among them.
    QRect coloured;
    for (int y = int((corner.y() - 160) * 2); y < int((corner.y() + 160) * 2); ++y)
      for (int x = int((corner.x() - 160) * 2); x < int((corner.x() + 160) * 2); ++x)
        if (image.rect().contains(x, y) && image.pixelColor(x, y).saturation() > 100) coloured |= QRect(x, y, 1, 1);
    ASSERT_FALSE(coloured.isEmpty()) << "the emoji prints in colour";
    const QRectF box(coloured.left() / 2.0, coloured.top() / 2.0, coloured.width() / 2.0, coloured.height() / 2.0);
    // About a cell wide and high, after the first letter along the base line.
    EXPECT_GT(box.width(), 0.5 * cell);
    EXPECT_LT(box.width(), 1.2 * cell);
    EXPECT_GT(box.height(), 0.5 * cell);
    EXPECT_LT(box.height(), 1.2 * cell);
    if (c.escapement == 0) {
      EXPECT_GT(box.left(), corner.x() + 0.4 * cell);
      EXPECT_GT(box.top(), corner.y() - 2);
      EXPECT_LT(box.bottom(), corner.y() + cell + 2);
    } else {
      EXPECT_LT(box.bottom(), corner.y() - 0.4 * cell) << "a quarter turn counter-clockwise writes upwards";
      EXPECT_GT(box.left(), corner.x() - 2);
      EXPECT_LT(box.right(), corner.x() + cell + 2);
    }
    int white = 0, all = 0;
    for (int y = coloured.top(); y <= coloured.bottom(); ++y)
      for (int x = coloured.left(); x <= coloured.right(); ++x, ++all) {
        const QColor dot = image.pixelColor(x, y);
        white += std::min({dot.red(), dot.green(), dot.blue()}) > 240;
      }
    EXPECT_GT(white, all / 10) << "its transparent parts leave the paper white";
  }
  QString said = RunPdfTool("pdftotext", {pdf, "-"});
  said.remove(QRegularExpression("\\s"));
  EXPECT_EQ(said.count(text), 2) << said.toStdString();
  // The image has at least the pixels of the tallest line of the font's own bitmaps.
  const QByteArray cblc = colour.fontTable("CBLC");
  int tallest = 0;
  for (qsizetype at = 8; at + 48 <= cblc.size(); at += 48) tallest = std::max(tallest, int(qint8(cblc[at + 16])) - int(qint8(cblc[at + 17])));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch size =
      QRegularExpression("/Subtype /Image /Width (\\d+) /Height (\\d+) /BitsPerComponent 8 /ColorSpace /DeviceRGB")
          .match(QString::fromLatin1(file.readAll()));
  ASSERT_TRUE(size.hasMatch());
  EXPECT_GE(size.captured(2).toInt(), tallest);
}

// A glyph's bitmap as a colour font holds it, in its largest strike of CBDT bitmaps: the PNG image
// of the glyph, each colour not multiplied by its alpha. None for a glyph of another kind.
QImage FontsOwnBitmap(const QRawFont& font, quint32 glyph) {
  const QByteArray cblc = font.fontTable("CBLC"), cbdt = font.fontTable("CBDT");
  const auto byte = [](const QByteArray& t, qsizetype at) { return at >= 0 && at < t.size() ? quint8(t[at]) : 0u; };
  const auto u16 = [&](const QByteArray& t, qsizetype at) { return byte(t, at) << 8 | byte(t, at + 1); };
  const auto u32 = [&](const QByteArray& t, qsizetype at) { return quint32(u16(t, at)) << 16 | u16(t, at + 2); };
  qsizetype strike = -1;
  for (quint32 s = 0; s < u32(cblc, 4); ++s) {
    const qsizetype at = 8 + 48 * qsizetype(s);
    if (strike < 0 || byte(cblc, at + 45) > byte(cblc, strike + 45)) strike = at;
  }
  if (strike < 0) return {};
  const qsizetype subtables = u32(cblc, strike);
  for (quint32 k = 0; k < u32(cblc, strike + 8); ++k) {
    const qsizetype entry = subtables + 8 * k;
    const quint32 first = u16(cblc, entry), last = u16(cblc, entry + 2);
    if (glyph < first || glyph > last) continue;
    const qsizetype head = subtables + u32(cblc, entry + 4), n = glyph - first;
    const quint32 indexFormat = u16(cblc, head), imageFormat = u16(cblc, head + 2);
    qsizetype at = u32(cblc, head + 4);
    if (indexFormat == 1) at += u32(cblc, head + 8 + 4 * n);
    else if (indexFormat == 3) at += u16(cblc, head + 8 + 2 * n);
    else return {};
    if (imageFormat == 17) at += 5;  // small metrics
    else if (imageFormat == 18) at += 8;  // big metrics
    else if (imageFormat != 19) return {};
    return QImage::fromData(cbdt.mid(at + 4, u32(cbdt, at)), "PNG").convertToFormat(QImage::Format_ARGB32);
  }
  return {};
}

// The colour images of a page: each as written, its colours with the alpha of its soft mask.
std::vector<QImage> PrintedImages(const QByteArray& file) {
  std::vector<QImage> out;
  static const QRegularExpression dictionary(
      "\\n(\\d+) 0 obj\\n<< /Type /XObject /Subtype /Image /Width (\\d+) /Height (\\d+) /BitsPerComponent 8 "
      "/ColorSpace /DeviceRGB /SMask (\\d+) 0 R");
  for (auto m = dictionary.globalMatch(QString::fromLatin1(file)); m.hasNext();) {
    const auto found = m.next();
    const int width = found.captured(2).toInt(), height = found.captured(3).toInt();
    const QByteArray colours = StreamData(file, found.captured(1).toInt());
    const QByteArray alpha = StreamData(file, found.captured(4).toInt());
    if (colours.size() != 3 * width * height || alpha.size() != width * height) {
      ADD_FAILURE() << "an image of " << width << " by " << height << " with " << colours.size() << " bytes of colour";
      continue;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const qsizetype k = qsizetype(y) * width + x;
        image.setPixel(x, y, qRgba(quint8(colours[3 * k]), quint8(colours[3 * k + 1]), quint8(colours[3 * k + 2]),
                                   quint8(alpha[k])));
      }
    out.push_back(image);
  }
  return out;
}

// Where a colour emoji's bitmap is partly transparent, round its edges, the print keeps the font's
// own colours there: the image written holds them as the font does, not darkened by their alpha
// (which a soft mask applies once more), so the printed emoji has no dark fringe.
// The emoji is printed in the colour font itself, whichever face the machine would take for it in
// another font.
TEST_F(PdfPageTest, AColourEmojisEdgesPrintInTheFontsOwnColours) {
  const QString emoji = QString::fromUtf8("\U0001F3E0"), face = "Noto Color Emoji";
  const QRawFont colour = QRawFont::fromFont(QFont(face));
  if (colour.familyName() != face || colour.fontTable("CBDT").isEmpty())
    GTEST_SKIP() << "needs Noto Color Emoji (scripts/install-deps.sh installs fonts-noto-color-emoji)";
  const QList<quint32> glyphs = colour.glyphIndexesForString(emoji);
  ASSERT_EQ(glyphs.size(), 1);
  const QImage bitmap = FontsOwnBitmap(colour, glyphs.front());
  ASSERT_FALSE(bitmap.isNull()) << "the font's bitmap of the glyph";
  page.text(1000, 1500, emoji, DeviceFont{face.toStdString(), 600, 0, false});
  ASSERT_TRUE(page.write(pdf));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<QImage> images = PrintedImages(file.readAll());
  ASSERT_EQ(images.size(), 1u);
  const QImage& printed = images.front();
  // The font's bitmap at the printed image's size (the print paints it a pixel for a pixel at the
  // font's largest bitmaps), laid on it where their alphas agree best.
  const QImage own = printed.size() == bitmap.size()
                         ? bitmap
                         : bitmap.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
  const auto alphaOff = [&](QPoint shift) {
    double off = 0;
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x) {
        const QPoint at = QPoint(x, y) + shift;
        off += std::abs(qAlpha(own.pixel(x, y)) - (printed.rect().contains(at) ? qAlpha(printed.pixel(at)) : 0));
      }
    return off / (own.width() * own.height());
  };
  QPoint shift;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (alphaOff(QPoint(dx, dy)) < alphaOff(shift)) shift = QPoint(dx, dy);
  ASSERT_LT(alphaOff(shift), 8) << "the printed emoji is the font's";
  // Its partly transparent pixels, round its edges, in the font's colours: on average within a few
  // steps of 255, where colours darkened by their alpha would be some 45 steps off.
  int edge = 0;
  double off = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) {
      const QRgb o = own.pixel(x, y);
      const QPoint at = QPoint(x, y) + shift;
      if (qAlpha(o) < 64 || qAlpha(o) > 224 || !printed.rect().contains(at)) continue;
      const QRgb p = printed.pixel(at);
      ++edge;
      off += (std::abs(qRed(o) - qRed(p)) + std::abs(qGreen(o) - qGreen(p)) + std::abs(qBlue(o) - qBlue(p))) / 3.0;
    }
  ASSERT_GT(edge, 50);
  EXPECT_LT(off / edge, 6) << "colours off by " << off / edge << " on average in " << edge << " pixels round the edges";
}

TEST_F(PdfPageTest, MoreGlyphsThanOneFontHoldsComeOutWhole) {
  // Over 300 different glyphs of one face: the page needs several fonts of 256 codes.
  QString all;
  for (char16_t c = u'!'; c <= u'~'; ++c) all += QChar(c);
  for (char16_t c = 0x100; c <= 0x17F; ++c) all += QChar(c);
  for (char16_t c = 0x410; c <= 0x44F; ++c) all += QChar(c);
  for (char16_t c = 0x3B1; c <= 0x3C9; ++c) all += QChar(c);
  ASSERT_GT(all.size(), 300);
  for (qsizetype at = 0, line = 0; at < all.size(); at += 60, ++line)
    page.text(500, 1000 + 300 * line, all.mid(at, 60), DeviceFont{"DejaVu Sans", 150, 0, false});
  ASSERT_TRUE(page.write(pdf));
  QString said = RunPdfTool("pdftotext", {pdf, "-"});
  said.remove(QRegularExpression("\\s"));
  EXPECT_EQ(said, all);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("/T1 ")) << "a second font";
}

TEST_F(PdfPageTest, PointsAreSquaresOfThePensWidth) {
  page.square(QPointF(2000, 3000), 100);  // 6 points
  const QImage image = render();
  ASSERT_FALSE(image.isNull());
  const QRectF ink = InkBox(image, QRectF(points(2000) - 20, points(3000) - 20, 40, 40));
  EXPECT_NEAR(ink.width(), 6, 1);
  EXPECT_NEAR(ink.height(), 6, 1);
  EXPECT_NEAR(ink.center().x(), points(2000), 1);
  EXPECT_NEAR(ink.center().y(), points(3000), 1);
}

TEST_F(PdfPageTest, APageThatCannotBeWrittenLeavesNoFile) {
  page.setPen(2, {}, 0);
  page.moveTo({0, 0});
  page.lineTo({100, 100});
  const QString nowhere = folder.filePath("no such folder/page.pdf");
  EXPECT_FALSE(page.write(nowhere));
  EXPECT_FALSE(QFile::exists(nowhere));
}

}  // namespace
}  // namespace tav
