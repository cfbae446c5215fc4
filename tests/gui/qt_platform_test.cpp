// The Qt file system, settings store, text metrics and printer, on a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTemporaryDir>
#include <cstring>

#include "database/settings.h"
#include "gui/documents_folder.h"
#include "mainwindow/main_events.h"
#include "platform/text_size.h"
#include "program/program.h"
#include "qt/device_text_size.h"
#include "qt/qt_file_system.h"
#include "qt/qt_printer.h"
#include "qt/qt_settings_store.h"
#include "qt/qt_text_metrics.h"
#include "qt/text_cache.h"
#include "support/test_program.h"

namespace tav {
namespace {

struct TempFolder : testing::Test {
  QTemporaryDir dir;
  std::string path(const std::string& name = "") const {
    return name.empty() ? dir.path().toStdString() : joinPath(dir.path().toStdString(), name);
  }
};

using FileSystemTest = TempFolder;

TEST_F(FileSystemTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
  QtFileSystem fs;
  const std::string file = path("drawing.zkd");
  ASSERT_TRUE(fs.writeFileAtomic(file, std::string("old\0data", 8)));
  ASSERT_TRUE(fs.writeFileAtomic(file, "new"));
  EXPECT_EQ(fs.readFile(file), std::optional<std::string>("new"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"drawing.zkd"});
  EXPECT_TRUE(fs.writeFileAtomic(file, ""));
  EXPECT_EQ(fs.readFile(file), std::optional<std::string>(""));
}

TEST_F(FileSystemTest, FailuresReportFalseAndKeepWhatWasThere) {
  QtFileSystem fs;
  EXPECT_FALSE(fs.writeFileAtomic(path("missing/drawing.zkd"), "x"));
  EXPECT_FALSE(fs.exists(path("missing")));
  // The target is a folder: the write fails and the folder survives.
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.zkd"));
  EXPECT_FALSE(fs.writeFileAtomic(path("taken.zkd"), "x"));
  EXPECT_TRUE(fs.isFolder(path("taken.zkd")));
  EXPECT_EQ(fs.readFile(path("taken.zkd")), std::nullopt);
  EXPECT_EQ(fs.readFile(path("nothing.zkd")), std::nullopt);
  EXPECT_FALSE(fs.removeFile(path("nothing.zkd")));
  EXPECT_FALSE(fs.removeFile(path("taken.zkd")));
  EXPECT_TRUE(fs.folders(path("nothing")).empty());
  EXPECT_TRUE(fs.files(path("nothing"), "*.zkd").empty());
}

TEST_F(FileSystemTest, ListsFilesByPatternAndFoldersSorted) {
  QtFileSystem fs;
  for (const char* name : {"b.zkd", "A.ZKD", "c.dxf", "d.zkd.bak"}) ASSERT_TRUE(fs.writeFileAtomic(path(name), "x"));
  QDir(dir.path()).mkdir("sub2");
  QDir(dir.path()).mkdir("sub1");
  QDir(dir.path()).mkdir("folder.zkd");
  EXPECT_EQ(fs.files(path(), "*.zkd"), (std::vector<std::string>{"A.ZKD", "b.zkd"}));
  EXPECT_EQ(fs.files(path(), "?.dxf"), (std::vector<std::string>{"c.dxf"}));
  EXPECT_EQ(fs.folders(path()), (std::vector<std::string>{"folder.zkd", "sub1", "sub2"}));
  EXPECT_TRUE(fs.removeFile(path("b.zkd")));
  EXPECT_FALSE(fs.exists(path("b.zkd")));
}

TEST_F(FileSystemTest, VolumesAndUserFolders) {
  QtFileSystem fs;
  const auto volumes = fs.volumes();
  ASSERT_FALSE(volumes.empty());
  EXPECT_EQ(volumes.front(), "/");
  const std::string volume = fs.volumeOf(path());
  EXPECT_EQ(path().rfind(volume, 0), 0u) << volume;
  EXPECT_TRUE(fs.isFolder(fs.homeFolder()));
  EXPECT_TRUE(fs.isFolder(fs.documentsFolder()));
  EXPECT_TRUE(fs.isFolder(fs.programFolder()));
}

using SettingsTest = TempFolder;

// Key names k0, k1, ... (built by append: GCC 12 warns falsely on "k" + std::string).
std::string keyName(size_t i) { return std::string("k").append(std::to_string(i)); }

TEST_F(SettingsTest, ValuesComeBackExactlyFromTheIniFile) {
  const std::string values[] = {"Garamond", "48", "/home/user/My, Drawings", "@Variant(x)", " padded ",
                                "a=b;c", "Zeichnungen ä", ""};
  {
    QtSettingsStore store(dir.path());
    for (size_t i = 0; i < std::size(values); ++i)
      store.set("Tavolin 4.00", "datest", keyName(i), values[i]);
    store.set("Tavolin 4.00", "other", "k0", "elsewhere");
  }
  QtSettingsStore reread(dir.path());
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(reread.get("Tavolin 4.00", "datest", keyName(i)), values[i]);
  EXPECT_EQ(reread.get("Tavolin 4.00", "other", "k0"), "elsewhere");
  EXPECT_EQ(reread.get("Tavolin 4.00", "datest", "absent"), "");
  EXPECT_EQ(reread.get("Other App", "datest", "k0"), "");
  EXPECT_TRUE(QFile::exists(dir.path() + "/Tavolin 4.00.ini"));
}

// A settings file written by hand with decimal commas, loaded into a program as at start-up.
TEST_F(SettingsTest, HandWrittenDecimalCommasLoadIntoTheProgram) {
  QFile ini(dir.path() + "/Tavolin 4.00.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[datest]\ntsize=60,5\nntol=0,0625\nasize=12\nwkp=/home/user/drawings\n");
  ini.close();

  test::RecordingCanvas canvas;
  test::FakeTextMetrics metrics;
  QtSettingsStore store(dir.path());
  test::RecordingPrinter printer;
  test::MemoryFileSystem files;
  test::FakeDesktopServices desktop;
  Program p(Platform{canvas, metrics, store, printer, files, desktop});
  frmMain::Form_Load(p);  // loads the settings as its last step
  EXPECT_EQ(p.textSize, 60.5f);
  EXPECT_EQ(p.numTolerance, 0.0625f);
  EXPECT_EQ(p.arrowSize, 12.0f);
  EXPECT_EQ(p.wkDirDrawing, "/home/user/drawings");
  EXPECT_TRUE(p.frmMain.menu("dtol4").checked);

  // Saved again, every size comes back as the same float.
  p.textSize = 123.45678f;
  SaveSettings(p);
  Program again(Platform{canvas, metrics, store, printer, files, desktop});
  LoadSettings(again);
  EXPECT_EQ(again.textSize, 123.45678f);
  EXPECT_EQ(again.numTolerance, 0.0625f);
}

TEST(TextMetricsTest, WidthFollowsTheSizeAndTheText) {
  QtTextMetrics m;
  const float w48 = m.textWidth("Hello", "Sans Serif", 48, false);
  EXPECT_GT(w48, 48);
  EXPECT_NEAR(m.textWidth("Hello", "Sans Serif", 96, false), 2 * w48, 0.01 * w48);
  EXPECT_GT(m.textWidth("Hello world", "Sans Serif", 48, false), w48);
  EXPECT_EQ(m.textWidth("", "Sans Serif", 48, false), 0);
  EXPECT_EQ(m.textWidth("Hello", "Sans Serif", 0, false), 0);
  EXPECT_EQ(m.textWidth("Hello", "Sans Serif", -5, false), 0);
}

// The width is measured once at the reference size and scaled: it must be the width Qt gives
// unhinted at the em the size rule measures a text at in its face (MeasuredTextEm: 96 / 72 of the
// size in the reference face), `pixels` here.
TEST(TextMetricsTest, TheScaledWidthIsTheWidthMeasuredAtTheEmOfTheSizeRuleInItsFace) {
  struct Case {
    const char* text;
    const char* face;
    int pixels;
  };
  const Case cases[] = {
      {"Room 12345", "Sans Serif", 24},  {"Room 12345", "Sans Serif", 150}, {"Ground floor plan", "Serif", 60},
      {"WWW iii", "Monospace", 40},      {"Garamond 1:50", "Garamond", 90},
  };
  QtTextMetrics m;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.face << " at " << c.pixels << " px");
    QFont f(c.face);
    f.setPixelSize(c.pixels);
    f.setHintingPreference(QFont::PreferNoHinting);
    const double direct = QFontMetricsF(f).horizontalAdvance(QString::fromUtf8(c.text));
    const double size = c.pixels / MeasuredTextEm(1, FaceCapitals(c.face));
    // Qt rounds each advance to a 64th of a pixel at either size.
    EXPECT_NEAR(m.textWidth(c.text, c.face, float(size), false), direct, std::strlen(c.text) / 64.0 + 1e-4 * direct);
  }
}

// The placing rules measure a text kMeasuredPerDrawn times as long as the screen draws it, in
// every face: the drawn length of a text of size 300 (a device height of 400 pixels at one pixel
// a unit) is its measured width over that, within the pixel its em is rounded to.
TEST(TextMetricsTest, EveryFaceDrawsATextTheSameShareOfItsMeasuredWidth) {
  QtTextMetrics m;
  TextCache cache;
  const QImage device(16, 16, QImage::Format_ARGB32_Premultiplied);
  constexpr float kSize = 300;
  for (const char* face : {"Garamond", "Sans Serif", "Monospace", "WenQuanYi Zen Hei"}) {
    for (const char* text : {"Ground floor plan", "Room 12345"}) {
      SCOPED_TRACE(testing::Message() << text << " in " << face);
      const auto laid = cache.layout(text, DeviceFont{face, int(kSize * kCellPerSize), 0, false}, &device);
      EXPECT_NEAR(laid->advance * kMeasuredPerDrawn / m.textWidth(text, face, kSize, false), 1, 0.005);
    }
  }
}

// The run draws "Garamond" in the face its fontconfig file gives (TAVOLIN_TEST_GARAMOND), not in one
// the machine's own configuration would: the tests measure texts in fonts they chose.
TEST(FontsOfTheRunTest, GaramondIsDrawnInTheFaceOfTheRunsFonts) {
  const QByteArray expected = qgetenv("TAVOLIN_TEST_GARAMOND");
  if (expected.isEmpty()) GTEST_SKIP() << "run outside ctest, in the machine's fonts";
  QFont garamond("Garamond");
  garamond.setPixelSize(64);
  EXPECT_EQ(QRawFont::fromFont(garamond, QFontDatabase::Latin).familyName().toStdString(), expected.toStdString());
}

// The fonts kept are kept per face and underline: a width never comes from another face's font.
TEST(TextMetricsTest, EachFaceIsMeasuredInItsOwnFont) {
  QtTextMetrics m;
  const float sansNarrow = m.textWidth("iiii", "Sans Serif", 48, false);
  const float sansWide = m.textWidth("WWWW", "Sans Serif", 48, false);
  EXPECT_LT(sansNarrow, 0.6 * sansWide);
  // Every letter of a fixed-pitch face is as wide as any other.
  EXPECT_FLOAT_EQ(m.textWidth("iiii", "Monospace", 48, false), m.textWidth("WWWW", "Monospace", 48, false));
  EXPECT_EQ(m.textWidth("iiii", "Sans Serif", 48, false), sansNarrow);
  EXPECT_EQ(m.textWidth("iiii", "Sans Serif", 48, true), sansNarrow);  // underline adds no width
}

using PrinterTest = TempFolder;

TEST_F(PrinterTest, PageInTwipsOrientationAndThePdfFallback) {
  test::FilesWithDocuments files(path());
  QtPrinter printer(files);
  EXPECT_GT(printer.pageWidthTwips(), 1440 * 5);  // any real page is wider than 5 inches
  EXPECT_GT(printer.pageHeightTwips(), 1440 * 5);
  const double portraitWidth = printer.pageWidthTwips();
  printer.setOrientation(2);
  EXPECT_EQ(printer.orientation(), 2);
  EXPECT_NEAR(printer.pageHeightTwips(), portraitWidth, 1);
  printer.setOrientation(1);
  EXPECT_EQ(printer.orientation(), 1);
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a real printer is installed";
  printer.setScale(0, 0, 1000, 1000);
  printer.line(0, 0, 1000, 1000);
  printer.textOut(100, 100, "Tavolin", DeviceFont{"Sans Serif", 50, 0, false});
  const PrintedPage page = printer.endDocument();
  EXPECT_TRUE(page.written);
  EXPECT_EQ(page.file, path("tavolin-print.pdf")) << "where the page went";
  QFile out(QString::fromStdString(page.file));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.read(5) == "%PDF-");

  // A file that cannot be written takes no page, and the printer says so.
  printer.printToPdf(dir.path() + "/no such folder/print.pdf");
  printer.line(0, 0, 1000, 1000);
  EXPECT_FALSE(printer.endDocument().written);
}

}  // namespace
}  // namespace tav
