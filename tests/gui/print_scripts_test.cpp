// Texts of every script print and copy from the PDF as they were typed. `tavolin --print` runs on a
// machine of few fonts (a font configuration the test writes: DejaVu and the colour emoji font),
// where no font covers Devanagari, Thaana, Khmer and most other scripts, in two locales: it ends
// with status 0, each text has its glyphs on the page (Qt's boxes where no font has them), and both
// poppler's pdftotext and MuPDF, which reads a page code by code, copy each text back. The texts
// that copied as other words (Arabic with lam-alef and harakat, Hebrew with points, Devanagari
// conjuncts and vowel signs before their consonant, Thai, Bengali, Tamil, a glyph used with two
// meanings) print in Noto's faces where those are installed, and copy as typed in both readers; so
// do texts longer than 256 characters, right to left too, printed on a page directly.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "files/drawing_writer.h"
#include "gui/pdf_read_back.h"
#include "gui/program_process.h"
#include "gui/waits.h"
#include "program/program.h"
#include "qt/pdf_page.h"
#include "support/few_fonts.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::PrintedGlyph;
using test::RunPdfTool;

// A text as a reader copies it to be compared: without the direction marks and embeddings poppler
// puts around right-to-left words (and any typed), and without white space, which readers put
// between words and lines as they see fit.
QString Comparable(QString text) {
  static const QRegularExpression marks("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}\\s]");
  return text.remove(marks);
}

// The lines MuPDF reads a page as, code by code.
QStringList MuPdfLines(const QString& pdf) {
  return RunPdfTool("mutool", {"draw", "-q", "-F", "txt", pdf}).split('\n', Qt::SkipEmptyParts);
}

struct PrintScriptsTest : testing::Test {
  QTemporaryDir folder;
  QString fonts = folder.filePath("fonts.conf");

  // The font configuration of few fonts, with the Noto faces `notoFaces` names where installed.
  void writeFonts(const std::vector<std::string>& notoFaces = {}) {
    QFile conf(fonts);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const std::string text = test::FewFontsConfiguration(notoFaces);
    conf.write(text.data(), qint64(text.size()));
  }

  // A drawing of the texts, one under another, 48 units high, in the default font.
  QString drawingOf(const std::vector<QString>& texts) {
    test::TestProgram t;
    Program& p = t.p();
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const int i = p.entCount++;
      p.entType[i] = EntityType::Text, p.entStatus[i] = Status::On;
      p.entX1[i] = 0, p.entY1[i] = 144 * float(k), p.entX2[i] = 48;
      p.entText[i] = texts[k].toStdString(), p.entFont[i] = "Garamond";
    }
    // Written into the fakes' files, then onto the disc for the program.
    EXPECT_EQ(WriteDrawingFile(p, "texts.zkd", DrawingSaveMode::Whole), FileResult::Done);
    const std::string bytes = t.files.readFile("texts.zkd").value_or(std::string());
    const QString drawing = folder.filePath("texts.zkd");
    QFile file(drawing);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    return drawing;
  }

  // Prints the drawing as `tavolin --print` does in the locale, with the test's fonts; the page.
  QString print(const QString& drawing, const QString& locale) {
    const QString pdf = folder.filePath("page-" + locale + ".pdf");
    QProcess program;
    test::WithoutDisplay(program, folder.path());
    QProcessEnvironment env = program.processEnvironment();
    for (const char* name : {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "FC_LANG"}) env.remove(name);
    env.insert("LANG", locale);
    env.insert("LC_ALL", locale);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("FONTCONFIG_FILE", fonts);
    program.setProcessEnvironment(env);
    program.start(TAVOLIN_PROGRAM, {"--print", drawing, "--output", pdf});
    EXPECT_TRUE(program.waitForFinished(test::kPatienceMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the print ended by a signal";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return pdf;
  }
};

// A text of a table, what it shows, and whether pdftotext copies it in order.
struct TypedText {
  const char* what;
  const char* text;
  bool pdftotextKeepsOrder = true;
};

// Both readers copy each text of the page as it was typed: pdftotext (each in order where it keeps
// the order), MuPDF each whole on a line of its own.
void ExpectCopiedAsTyped(const QString& pdf, const std::vector<TypedText>& texts) {
  const QString poppler = Comparable(RunPdfTool("pdftotext", {pdf, "-"}));
  const QStringList mupdf = MuPdfLines(pdf);
  for (const TypedText& t : texts) {
    SCOPED_TRACE(t.what);
    const QString typed = QString::fromUtf8(t.text);
    if (t.pdftotextKeepsOrder) {
      EXPECT_TRUE(poppler.contains(Comparable(typed))) << poppler.toStdString();
    }
    EXPECT_TRUE(mupdf.contains(typed)) << mupdf.join('\n').toStdString();
  }
}

// What a drawing may hold that no font of the machine covers, and the scripts that ended the print.
const std::vector<TypedText> kUncovered = {
    {"Devanagari", "हिन्दी"},
    {"one Devanagari letter", "क"},
    {"Syriac", "ܫܠܡܐ"},
    // Every Thaana syllable ends in a vowel sign: on a page of mostly left-to-right text pdftotext
    // puts the one that ends a word (its leftmost character) before it.
    {"Thaana", "ދިވެހި", false},
    {"Bengali", "বাংলা"},
    {"Gurmukhi", "ਪੰਜਾਬੀ"},
    {"Gujarati", "ગુજરાતી"},
    {"Oriya", "ଓଡ଼ିଆ"},
    {"Tamil", "தமிழ்"},
    {"Telugu", "తెలుగు"},
    {"Kannada", "ಕನ್ನಡ"},
    {"Malayalam", "മലയാളം"},
    {"Sinhala", "සිංහල"},
    {"Khmer", "ខ្មែរ"},
    {"Chinese, two missing glyphs of one face", "中文"},
    {"private use of two planes", "\uE000\U000F0000x"},
    {"unassigned", "\u0378y"},
    // pdftotext copies the last code point as U+FFFD.
    {"the last code point", "z\U0010FFFF", false},
    {"a run of combining marks", "e\u0301\u0302\u0303\u0304"},
    {"a mark with nothing before it", "\u0301"},
    {"direction controls around Arabic", "\u202B\u0639\u0631\u0628\u064A\u202C"},
    {"variation selectors", "\u2764\uFE0E \u2764\uFE0F"},
    {"a ZWJ sequence", "👨\u200D👩\u200D👧"},
    {"a keycap", "1\uFE0F\u20E3"},
    {"joiners and a soft hyphen", "a\u200Db\u200Cc\u00ADd"},
};

TEST_F(PrintScriptsTest, TextsNoInstalledFontCoversPrintAsBoxesAndCopyAsTyped) {
  writeFonts();
  std::vector<QString> texts;
  for (const TypedText& t : kUncovered) texts.push_back(QString::fromUtf8(t.text));
  const QString drawing = drawingOf(texts);
  for (const QString locale : {"C.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(locale.toStdString());
    const QString pdf = print(drawing, locale);
    QFile page(pdf);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray file = page.readAll();
    QByteArray content;
    for (const QByteArray& stream : test::PageContentStreams(file)) content += stream;
    const std::vector<std::vector<PrintedGlyph>> blocks = test::PageTexts(file, content);
    ASSERT_EQ(blocks.size(), texts.size() + 1) << "the banner, then each text";
    for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_FALSE(blocks[k + 1].empty()) << kUncovered[k].what;
    // The one Devanagari letter is Qt's box, as the screen draws it: a square of about an em.
    ASSERT_EQ(blocks[2].size(), 1u);
    const QRectF box = blocks[2].front().box;
    EXPECT_NEAR(box.width(), 1000, 60);
    EXPECT_NEAR(box.height(), 1000, 60);
    EXPECT_NEAR(box.bottom(), 1000, 40);

    ExpectCopiedAsTyped(pdf, kUncovered);
  }
}

// The texts of the report, each copied back whole by both readers.
TEST_F(PrintScriptsTest, ComplexScriptsCopyAsTypedInBothReaders) {
  writeFonts({"NotoSansDevanagari-*", "NotoSansThai-*", "NotoSansBengali-*", "NotoSansTamil-*"});
  const std::vector<TypedText> texts = {
      {"lam-alef", "لا سلام"},
      {"harakat", "مَرْحَبًا بِكُمْ يا"},
      // A haraka that ends the text is its leftmost character: pdftotext puts it first on a page
      // of mostly left-to-right text, and MuPDF left it out when it drew nothing.
      {"a haraka at the end", "بِالْعَالَمِ", false},
      {"points", "שָׁלוֹם עוֹלָם"},
      {"a reph", "धर्म"},
      {"a conjunct, a vowel sign before its consonant", "क्षत्रिय"},
      {"the vowel sign's glyph with another meaning", "कि किताब"},
      {"Thai", "สวัสดี"},
      {"Bengali", "বাংলা ভাষা"},
      {"Tamil", "தமிழ் மொழி"},
  };
  const QString mixed = QString::fromUtf8("abc שלום def");
  std::vector<QString> all;
  for (const auto& t : texts) all.push_back(QString::fromUtf8(t.text));
  all.push_back(mixed);
  const QString pdf = print(drawingOf(all), "C.UTF-8");
  ExpectCopiedAsTyped(pdf, texts);
  // Where directions mix, each word comes back whole.
  const QString poppler = Comparable(RunPdfTool("pdftotext", {pdf, "-"}));
  for (const QString& word : mixed.split(' ')) EXPECT_TRUE(poppler.contains(word)) << word.toStdString();
  EXPECT_TRUE(MuPdfLines(pdf).contains(mixed)) << MuPdfLines(pdf).join('\n').toStdString();
}

// Texts too long for the layout to be asked about character by character before: Arabic with
// lam-alef and harakat, Hebrew with points and Latin with ligatures, in the faces of the machine.
TEST_F(PrintScriptsTest, LongTextsOfEveryDirectionCopyAsTyped) {
  std::vector<QString> texts(3);
  while (texts[0].size() < 300) texts[0] += QString::fromUtf8("لا سلام مَرْحَبًا ");
  while (texts[1].size() < 300) texts[1] += QString::fromUtf8("שָׁלוֹם עוֹלָם ");
  while (texts[2].size() < 300) texts[2] += QString::fromUtf8("office affluent fjord ");
  PdfPage page(QSizeF(595.28, 841.89), QPointF(10, 10), 1200);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    texts[k] = texts[k].trimmed();
    page.text(300, 1000 + 400 * double(k), texts[k], DeviceFont{"DejaVu Sans", 40, 0, false});
  }
  const QString pdf = folder.filePath("long.pdf");
  ASSERT_TRUE(page.write(pdf));
  const QString poppler = Comparable(RunPdfTool("pdftotext", {"-nopgbrk", pdf, "-"}));
  const QString mupdf = Comparable(MuPdfLines(pdf).join(' '));
  for (const QString& text : texts) {
    SCOPED_TRACE(text.left(20).toStdString());
    EXPECT_TRUE(poppler.contains(Comparable(text))) << poppler.toStdString();
    EXPECT_TRUE(mupdf.contains(Comparable(text))) << mupdf.toStdString();
  }
}

// Poppler takes a Type 3 font's size from the width of its first code: a text whose first code is a
// cluster of several boxes keeps the height of a text of its size there, so that its line does not
// take in the next text's.
TEST_F(PrintScriptsTest, AClusterOfBoxesFirstInItsFontKeepsItsTextsHeightForPoppler) {
  writeFonts();
  const QString pdf = print(drawingOf({QString::fromUtf8("हिन्दी"), "abc"}), "C.UTF-8");
  std::map<QString, double> heights;
  static const QRegularExpression word(
      R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re");
  for (auto m = word.globalMatch(RunPdfTool("pdftotext", {"-bbox", pdf, "-"})); m.hasNext();) {
    const auto found = m.next();
    heights[found.captured(3)] = found.captured(2).toDouble() - found.captured(1).toDouble();
  }
  ASSERT_EQ(heights.count(QString::fromUtf8("हिन्दी")), 1u);
  ASSERT_EQ(heights.count("abc"), 1u);
  EXPECT_LT(heights[QString::fromUtf8("हिन्दी")], 1.5 * heights["abc"]);
}

// A character of a right-to-left cluster that draws no glyph of its own, a haraka ending the text
// here, stays in MuPDF's copy, which leaves out a code whose ink lies off the page: the text alone
// fills the page, its extents reckoned at 0.95 of its width.
TEST_F(PrintScriptsTest, AHarakaEndingATextStaysInMuPdfsCopy) {
  writeFonts();
  const QString text = QString::fromUtf8("مِ");
  const QStringList copied = MuPdfLines(print(drawingOf({text}), "C.UTF-8"));
  EXPECT_TRUE(copied.contains(text)) << copied.join('\n').toStdString();
}

}  // namespace
}  // namespace tav
