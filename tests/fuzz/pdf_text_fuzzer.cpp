// Prints its input as texts on a PDF page, as the print job prints a drawing's texts: Qt lays each
// out in the faces of a machine with few fonts (DejaVu and a colour emoji font where installed, no
// font for most scripts), the page takes its glyphs and writes the whole file. The input is a
// byte of choices (the face, the escapement, the height, underlined, the width factor), then the
// texts, one a line: UTF-8 as a drawing holds it, or, when the choice byte says so, a code point
// in each three bytes, of any plane, unassigned and private use ones too. Any crash or sanitizer
// finding stops the run, and so does a text whose characters do not all stand in one cluster of
// its glyphs, or a page that is no PDF file.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "qt/pdf_page.h"
#include "qt/pdf_text_shaper.h"
#include "support/few_fonts.h"

namespace tav {
namespace {

[[noreturn]] void unsound(const char* what) {
  std::fprintf(stderr, "unsound: %s\n", what);
  std::abort();
}

// The few fonts, through a configuration in a folder of this process's own.
void TakeFewFonts() {
  static QTemporaryDir folder;
  QFile conf(folder.filePath("fonts.conf"));
  if (!folder.isValid() || !conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
    unsound("no font configuration written");
  const std::string configuration = test::FewFontsConfiguration();
  conf.write(configuration.data(), qint64(configuration.size()));
  conf.close();
  qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
}

QString TextOf(const QByteArray& bytes, bool codePoints) {
  if (!codePoints) return QString::fromUtf8(bytes);
  QString text;
  for (qsizetype k = 0; k + 3 <= bytes.size(); k += 3) {
    std::uint32_t value = 0;
    for (qsizetype b = k; b < k + 3; ++b) value = value << 8 | std::uint8_t(bytes[b]);
    char32_t c = value % 0x110000;
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a drawing's UTF-8 holds no surrogates
    text += QString::fromUcs4(&c, 1);
  }
  return text;
}

// Every character of a text stands in exactly one cluster of its glyphs, as the page copies it.
void CheckClusters(const QString& text, const PdfShapedText& shaped) {
  std::vector<int> standsIn(std::size_t(text.size()), 0);
  std::vector<std::pair<int, int>> clusters;
  for (const PdfGlyphRun& run : shaped.runs) {
    if (run.texts.size() != run.glyphs.size() || run.positions.size() != run.glyphs.size())
      unsound("a run of uneven lists");
    for (const PdfGlyphText& shows : run.texts) {
      if (shows.start < 0 || shows.length < 0 || shows.start + shows.length > text.size())
        unsound("characters beyond the text");
      if (shows.length > 0) clusters.emplace_back(shows.start, shows.length);
    }
  }
  std::sort(clusters.begin(), clusters.end());
  clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
  for (const auto& [start, length] : clusters)
    for (int k = start; k < start + length; ++k) ++standsIn[std::size_t(k)];
  for (const int count : standsIn)
    if (count > 1 || (!clusters.empty() && count == 0)) unsound("a character not in exactly one cluster");
}

}  // namespace
}  // namespace tav

// Qt's font database keeps fontconfig patterns it never frees: such a leak, whose allocation lies
// in fontconfig, is neither this program's nor a fault of the text it prints.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  tav::TakeFewFonts();
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  if (size == 0) return 0;
  static const char* const faces[] = {"Garamond", "DejaVu Sans", "DejaVu Sans Mono",
                                      "Noto Color Emoji", "", "No Such Face"};
  const std::uint8_t choice = data[0];
  DeviceFont font;
  font.face = faces[choice % 6];
  font.escapement = (choice >> 3 & 3) * 450 - 900;
  font.height = choice & 0x20 ? -120 : 90;
  font.underline = choice & 0x40;
  font.widthFactor = choice & 0x04 ? 0.5f : 1;
  const bool codePoints = choice & 0x80;
  PdfPage page(QSizeF(595.28, 841.89), QPointF(10, 10), 600);
  PdfTextShaper shaper;
  double y = 200;
  for (const QByteArray& line : QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\n')) {
    const QString text = TextOf(line, codePoints);
    CheckClusters(text, shaper.shape(text, QString::fromStdString(font.face)));
    page.text(300, y, text, font);
    y += 300;
  }
  const std::string pdf = page.document();
  if (pdf.rfind("%PDF-", 0) != 0 || pdf.size() < 6 || pdf.compare(pdf.size() - 6, 6, "%%EOF\n") != 0)
    unsound("no PDF file");
  return 0;
}
