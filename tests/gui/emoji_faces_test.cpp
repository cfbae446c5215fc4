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
#include <string>
#include <vector>

#include "engine/selection.h"
#include "platform/text_metrics.h"
#include "program/program.h"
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
    return metrics.textWidth(text, "Garamond", kSize, false) / (kSize * kMeasuredEmPerSize);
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
