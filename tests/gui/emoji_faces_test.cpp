// Emoji are drawn as emoji: a character of emoji presentation, one followed by U+FE0F, a skin
// tone, a keycap, a flag or a sequence joined by U+200D comes from the colour emoji face as one
// picture, on the screen, on the page and in the text metrics alike; a character of text
// presentation, or followed by U+FE0E, stays in the text face. A selected text of colour emoji
// looks selected.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/selection.h"
#include "platform/text_metrics.h"
#include "platform/text_size.h"
#include "program/program.h"
#include "qt/device_text_size.h"
#include "qt/emoji_sequences.h"
#include "qt/pdf_text_shaper.h"
#include "qt/qt_canvas.h"
#include "qt/qt_text_metrics.h"
#include "qt/text_cache.h"
#include "qt/text_line.h"
#include "render/redraw.h"
#include "support/drawing_fixtures.h"
#include "support/test_program.h"

namespace tav {
namespace {

QStringList Found(const QString& text) {
  QStringList found;
  for (const TextSpan& s : EmojiSequences(text)) found << text.mid(s.start, s.length);
  return found;
}

TEST(EmojiSequencesTest, EachPictureIsOneStretchAndTextPresentationIsText) {
  const QString loneHigh(QChar(0xD83D)), loneLow(QChar(0xDE00));
  const struct {
    const char* what;
    QString text;
    QStringList expected;
  } cases[] = {
      {"emoji presentation", QString::fromUtf8("a😀b⭐⌚"), {QString::fromUtf8("😀"), QString::fromUtf8("⭐"), QString::fromUtf8("⌚")}},
      {"skin tones", QString::fromUtf8("👍🏽👍 🏽"),
       {QString::fromUtf8("👍🏽"), QString::fromUtf8("👍"), QString::fromUtf8("🏽")}},
      {"keycaps", QString::fromUtf8("1️⃣#️⃣*⃣"), {QString::fromUtf8("1️⃣"), QString::fromUtf8("#️⃣"), QString::fromUtf8("*⃣")}},
      {"a keycap without its selector, alone", QString::fromUtf8("5⃣"), {QString::fromUtf8("5⃣")}},
      {"digits and signs alone", QString::fromUtf8("12 # * © ™ ‼"), {}},
      {"flags", QString::fromUtf8("🇫🇷🇩🇪🇮"),
       {QString::fromUtf8("🇫🇷"), QString::fromUtf8("🇩🇪"), QString::fromUtf8("🇮")}},
      {"a flag of tags", QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿x"), {QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿")}},
      {"joined", QString::fromUtf8("👩‍👩‍👧 ❤️‍🔥"), {QString::fromUtf8("👩‍👩‍👧"), QString::fromUtf8("❤️‍🔥")}},
      {"pictographs of text presentation joined", QString::fromUtf8("👁‍🗨"), {QString::fromUtf8("👁‍🗨")}},
      {"a joiner that joins nothing", QString::fromUtf8("👍‍ a‍b"), {QString::fromUtf8("👍")}},
      {"selectors", QString::fromUtf8("☺ ☺️ ☺︎ 😀︎"), {QString::fromUtf8("☺️")}},
      {"lone surrogates", loneHigh + "x" + loneLow + QString::fromUtf8("😀") + loneHigh, {QString::fromUtf8("😀")}},
      {"plain text", QString::fromUtf8("Kitchen 12, bath 3 — café"), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Found(c.text), c.expected);
  }
}

// Random texts of the characters emoji are made of, and of what breaks them (lone surrogates,
// selectors and joiners out of place): every stretch found lies within the text, after the one
// before, on whole characters; and the screen, the page and the metrics lay every such text out.
TEST(EmojiSequencesTest, RandomTextsGiveWholeStretchesInOrderAndAreLaidOutEverywhere) {
  const char32_t pool[] = {'1', '#', '*', 'a', ' ', 0xA9, 0x263A, 0x2764, 0x2B50, 0x25FD, 0xFE0E, 0xFE0F, 0x20E3,
                           0x200D, 0x1F1EB, 0x1F1F7, 0x1F44D, 0x1F3FD, 0x1F469, 0x1F467, 0x1F3F4, 0xE0067, 0xE0062,
                           0xE007F, 0x1F600, 0x1F441, 0x1F5E8, 0x0627, 0x2028, 0xD83D, 0xDE00};
  // TAVOLIN_TEST_SEED repeats a run whose seed it printed.
  const QByteArray given = qgetenv("TAVOLIN_TEST_SEED");
  const unsigned seed = given.isEmpty() ? std::random_device()() : given.toUInt();
  std::printf("random texts from seed %u\n", seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  QtTextMetrics metrics;
  PdfTextShaper shaper;
  QtCanvas canvas(200, 60);
  for (int round = 0; round < 300; ++round) {
    QString text;
    for (int n = int(random() % 12); n > 0; --n) {
      const char32_t c = pool[random() % std::size(pool)];
      if (c >= 0xD800 && c <= 0xDFFF) text += QChar(char16_t(c));
      else text += QString::fromUcs4(&c, 1);
    }
    SCOPED_TRACE(text.toStdString());
    qsizetype end = 0;
    for (const TextSpan& s : EmojiSequences(text)) {
      EXPECT_GE(s.start, end);
      EXPECT_GT(s.length, 0);
      EXPECT_LE(s.start + s.length, text.size());
      EXPECT_FALSE(text[s.start].isLowSurrogate() && s.start > 0 && text[s.start - 1].isHighSurrogate());
      const qsizetype after = s.start + s.length;
      EXPECT_FALSE(after < text.size() && text[after].isLowSurrogate() && text[after - 1].isHighSurrogate());
      end = after;
    }
    const std::string utf8 = text.toStdString();
    const float width = metrics.textWidth(utf8, "Garamond", 30, false);
    EXPECT_TRUE(std::isfinite(width) && width >= 0);
    const PdfShapedText shaped = shaper.shape(text, "Garamond");
    EXPECT_TRUE(std::isfinite(shaped.width));
    canvas.clear();
    canvas.setSelectionPen(kSolid);
    canvas.textOut(10, 10, utf8, DeviceFont{"Garamond", -24, 0, false});
  }
}

// A face that does not draw in colour is no emoji face: where none is installed, texts keep the
// faces Qt gives them.
TEST(EmojiFacesTest, OnlyAFaceOfColoursIsTheEmojiFace) {
  EXPECT_TRUE(ColourFamilyOf("DejaVu Sans").isEmpty());
  if (!ColourEmojiFamily().isEmpty()) {
    EXPECT_FALSE(ColourFamilyOf(ColourEmojiFamily()).isEmpty());
  }
}

struct Sample {
  const char* text;
  bool emoji;
};
constexpr Sample kSamples[] = {
    {"😀", true},  // DejaVu Sans holds it in one colour
    {"👍🏽", true}, {"1️⃣", true}, {"#️⃣", true}, {"🇫🇷", true}, {"👩‍👩‍👧", true},
    {"☺️", true},  {"⭐", true},  {"◽", true},  // signs the text face may hold (DejaVu Serif: ◽)
    {"☺", false},  {"☺︎", false}, {"😀︎", false}, {"1", false}, {"©", false},
};

struct EmojiFaces : testing::Test {
  void SetUp() override {
    if (ColourEmojiFamily().isEmpty())
      GTEST_SKIP() << "needs a colour emoji font (scripts/install-deps.sh installs fonts-noto-color-emoji)";
  }
};

// The pixels of a picture in none of the pen's colour: neither black nor a shade of green.
int OtherColours(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() > 60 || c.blue() > 60;
    }
  return n;
}

// How wide the inked part of a picture is.
int InkedWidth(const QImage& image) {
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(0, 0, 0)) left = std::min(left, x), right = std::max(right, x);
  return right - left + 1;
}

TEST_F(EmojiFaces, TheScreenDrawsAnEmojiInColourAsOnePictureAndTextInThePen) {
  constexpr int kEm = 48;
  for (const int bands : {1, 4}) {
    for (const Sample& s : kSamples) {
      SCOPED_TRACE(std::string(s.text) + (bands > 1 ? " in bands" : ""));
      QtCanvas canvas(240, 120);
      canvas.setBands(bands);
      canvas.clear();
      canvas.setPen(makeRgb(0, 255, 0), kSolid);
      canvas.textOut(20, 20, s.text, DeviceFont{"Garamond", -kEm, 0, false});
      const QImage shown = canvas.image().copy();
      if (s.emoji) {
        EXPECT_GT(OtherColours(shown), kEm * kEm / 8) << "in the emoji's own colours";
        EXPECT_LT(InkedWidth(shown), kEm * 3 / 2) << "one picture";
      } else {
        EXPECT_EQ(OtherColours(shown), 0) << "in the pen";
        EXPECT_GT(InkedWidth(shown), 1);
      }
    }
  }
}

TEST_F(EmojiFaces, ThePagePrintsAnEmojiAsOneGlyphOfTheColourFaceAndTextInTheTextFace) {
  PdfTextShaper shaper;
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.text);
    const PdfShapedText shaped = shaper.shape(QString::fromUtf8(s.text), "Garamond");
    int glyphs = 0, colour = 0;
    for (const PdfGlyphRun& run : shaped.runs) {
      glyphs += int(run.glyphs.size());
      if (IsColourFont(run.font)) colour += int(run.glyphs.size());
    }
    EXPECT_EQ(colour, s.emoji ? 1 : 0);
    if (s.emoji) {
      EXPECT_EQ(glyphs, 1);
    }
  }
}

// What a text is measured as, what the screen lays out and what the page prints run the same
// length: the metrics take the faces drawn.
TEST_F(EmojiFaces, TheMetricsMeasureTheFacesDrawn) {
  QtTextMetrics metrics;
  PdfTextShaper shaper;
  TextCache cache;
  const QImage device(16, 16, QImage::Format_ARGB32_Premultiplied);
  constexpr float kSize = 30;
  const auto measured = [&](const char* text) {
    return metrics.textWidth(text, "Garamond", kSize, false) / MeasuredTextEm(kSize, FaceCapitals("Garamond"));
  };
  const double picture = measured("😀");
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.text);
    const double ems = measured(s.text);
    EXPECT_NEAR(ems, shaper.shape(QString::fromUtf8(s.text), "Garamond").width / 1000, 0.01);
    const auto laid = cache.layout(s.text, DeviceFont{"Garamond", -40, 0, false}, &device);
    EXPECT_NEAR(laid->advance / laid->face->pixelSize, ems, 0.05);
    if (s.emoji) {
      EXPECT_NEAR(ems, picture, 0.01) << "one picture's width";
    }
  }
  // Around other text, the emoji's width is added to the text's.
  EXPECT_NEAR(measured("ab👍🏽"), measured("ab") + picture, 0.01);
}

int Saturated(const QImage& image, const QRect& box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += image.pixelColor(x, y).saturation() > 100;
  return n;
}
// How light a picture is where another one is inked, on average.
double Lightness(const QImage& image, const QImage& inked, const QRect& box) {
  double sum = 0;
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (inked.pixel(x, y) != qRgb(0, 0, 0)) sum += image.pixelColor(x, y).lightnessF(), ++n;
  return n > 0 ? sum / n : 0;
}

// A text of colour emoji changes when selected, as a text turning white does, and comes back as
// it was when the selection goes; a white text shows its emoji in their colours while not
// selected.
TEST_F(EmojiFaces, ASelectedTextOfColourEmojiLooksSelected) {
  for (const Rgb colour : {makeRgb(255, 0, 0), kWhite}) {
    for (const int bands : {1, 4}) {
      SCOPED_TRACE(std::to_string(colour) + (bands > 1 ? " in bands" : ""));
      test::ProgramOn<QtCanvas> t(320, 160, 96);
      Program& p = t.p();
      t.canvas.setBands(bands);
      const int text = test::AddShownEntity(p, 6, colour, {40, 40, 36, 0, 0});
      p.entText[text] = "👍🏽🇫🇷";
      p.entRadius[text] = 200;
      const QRect box(40, 30, 140, 70);
      RedrawAll(p);
      const QImage shown = t.canvas.image().copy();
      ASSERT_GT(Saturated(shown, box), 200) << "the emoji show in their colours";
      p.entStatus[text] = Status::Sel;
      RedrawAll(p);
      const QImage selected = t.canvas.image().copy();
      EXPECT_LT(Saturated(selected, box), Saturated(shown, box) / 3);
      EXPECT_GT(Lightness(selected, shown, box), Lightness(shown, shown, box) + 0.2) << "whitened";
      DeselectAll(p);
      RedrawAll(p);
      EXPECT_EQ(t.canvas.image(), shown);
    }
  }
}

}  // namespace
}  // namespace tav
