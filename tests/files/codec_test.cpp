#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/drawing_offset.h"
#include "files/drawing_writer.h"
#include "files/records.h"
#include "files/unicode_code.h"
#include "files/windows1252.h"
#include "files/file_fixture.h"

namespace tav {
namespace {

using test::DoubleBytes;
using test::FloatBytes;

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

struct CodecTest : test::FilesTest {};

TEST_F(CodecTest, TheHeaderOfAFreshStartByteForByte) {
  ASSERT_EQ(WriteDrawingFile(p, "/home/user/a.zkd", DrawingSaveMode::Whole), FileResult::Done);
  const std::string header = fs.contents.at("/home/user/a.zkd");
  ASSERT_EQ(header.size(), 100u);
  std::string expected = FloatBytes(48) + FloatBytes(48) + FloatBytes(1) + FloatBytes(0) + FloatBytes(0.125f) +
                         FloatBytes(0) + FloatBytes(0) + std::string(40, '\0');
  expected += DoubleBytes(kOffsetMarker);  // no offset (entAngle1, entAngle2 0) and its marker
  expected += std::string("\x00\xff\xff\x00", 4);  // "3:Aqua", red in the low byte
  expected += std::string("\x01\x00\x00\x00\x18\x00", 6);  // working layer 1, style 0, type 24
  expected += std::string("\x02\x00", 2) + "us" + std::string("\x08\x00", 2) + "Garamond";
  EXPECT_EQ(Hex(header), Hex(expected));
}

TEST_F(CodecTest, ARecordIsPackedWithNoAlignment) {
  const int slot = put(6);
  p.entText[slot] = "ab";
  p.entFont[slot] = "Garamond";
  p.entAngle1[slot] = 1.0;
  p.dimStyle = 2;
  StoreSettingsInHeader(p);
  const std::string bytes = EncodeDrawing(p, DrawingSaveMode::Whole);
  EXPECT_EQ(Hex(bytes.substr(8, 4)), "00 00 00 40");  // the dimension style as the float 2.0
  const std::string text = bytes.substr(100);
  ASSERT_EQ(text.size(), 100u);
  EXPECT_EQ(Hex(text.substr(52, 8)), "00 00 00 00 00 00 f0 3f");
  EXPECT_EQ(Hex(text.substr(86, 4)), "02 00 61 62");
  EXPECT_EQ(Hex(text.substr(90, 2)), "08 00");
}

TEST_F(CodecTest, EveryFieldComesBackFromItsOwnOffset) {
  EntityRecord r;
  r.x1 = 1, r.y1 = 2, r.x2 = 3, r.y2 = 4, r.x3 = 5, r.y3 = 6, r.x4 = 7, r.y4 = 8, r.x5 = 9, r.y5 = 10;
  r.termStyle = 11, r.arrowSize = 12, r.radius = 13, r.angle1 = 14.5, r.angle2 = -15.25, r.angle3 = 1e300;
  r.colour = 0x00123456, r.layer = 999, r.style = -2, r.type = EntityType::Insert, r.text = "Plan", r.font = "";
  std::string bytes;
  EncodeRecord(bytes, r, kEntityLayout);
  ASSERT_EQ(bytes.size(), 86u + 2 + 4 + 2);
  EXPECT_EQ(bytes.substr(48, 4), FloatBytes(13));
  EXPECT_EQ(Hex(bytes.substr(76, 10)), "56 34 12 00 e7 03 fe ff 23 00");
  EntityRecord back;
  ByteReader in(bytes);
  ASSERT_TRUE(DecodeRecord(in, back, kEntityLayout));
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.angle3, 1e300);
  EXPECT_EQ(back.radius, 13.0f);
  EXPECT_EQ(back.style, -2);
  EXPECT_EQ(back.text, "Plan");
  EXPECT_EQ(back.font, "");
}

TEST(UnicodeCode, WrittenAndReadBack) {
  struct Case {
    char32_t c;
    const char* code;
  };
  const Case cases[] = {
      {0x0416, "\\U+0416"},                 // Ж
      {0x005C, "\\U+005C"},                 // a backslash
      {0xFFFD, "\\U+FFFD"},                 // the last plane's own
      {0x1F600, "\\U+D83D\\U+DE00"},        // an emoji: its UTF-16 pair
      {0x10000, "\\U+D800\\U+DC00"},        // the first beyond U+FFFF
      {0x10FFFF, "\\U+DBFF\\U+DFFF"},       // the last character
  };
  for (const Case& c : cases) {
    std::string out;
    AppendUnicodeCode(out, c.c);
    EXPECT_EQ(out, c.code);
    const UnicodeCode back = ReadUnicodeCode(std::string(c.code) + "tail");
    EXPECT_EQ(back.c, c.c) << c.code;
    EXPECT_EQ(back.length, out.size()) << c.code;
  }
}

TEST(UnicodeCode, WhatIsNoCodeOrNoPair) {
  struct Case {
    const char* s;
    char32_t c;
    std::size_t length;
  };
  const Case cases[] = {
      {"\\U+00b0", 0xB0, 7},              // small hex digits
      {"\\U+041", 0, 0},                  // three digits
      {"\\U+04G6", 0, 0},                 // not hex
      {"\\u+0416", 0, 0},                 // a small u
      {"U+0416", 0, 0},                   // no backslash
      {"\\U+D83D", 0xD83D, 7},            // a lone high surrogate
      {"\\U+D83Dx\\U+DE00", 0xD83D, 7},   // its low one not next to it
      {"\\U+D83D\\U+0416", 0xD83D, 7},    // a high one followed by a character
      {"\\U+DE00\\U+D83D", 0xDE00, 7},    // the pair the wrong way round
  };
  for (const Case& c : cases) {
    const UnicodeCode back = ReadUnicodeCode(c.s);
    EXPECT_EQ(back.length, c.length) << c.s;
    if (c.length != 0) EXPECT_EQ(back.c, c.c) << c.s;
  }
}

TEST(Windows1252, CharactersAndBytes) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"\xC3\xA9", "\xE9"},              // é
      {"\xE2\x82\xAC", "\x80"},          // €
      {"\xC5\xB8", "\x9F"},              // Ÿ
      {"\xC2\xA0", "\xA0"},              // no-break space
      {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x81\x8D\x8F\x90\x9D"},  // the unassigned bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWindows1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(FromWindows1252(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Windows1252, WhatTheCodePageCannotHoldIsWrittenAsAQuestionMark) {
  const char* cases[][2] = {
      {"\xCE\xA9", "?"},          // Ω
      {"\xF0\x9F\x98\x80", "?"},  // an emoji, four bytes
      {"\xC2\x80", "?"},          // U+0080: its byte means €
      {"a\xFFz", "a?z"},          // not UTF-8
      {"\xE2\x82", "??"},         // cut short
      {"\xC0\xAF", "??"},         // overlong "/"
  };
  for (const auto& c : cases) EXPECT_EQ(ToWindows1252(c[0]), c[1]) << c[0];
}

TEST(Windows1252, AStringIsCutToTheBytesItsCountHolds) {
  std::string out;
  PutString(out, std::string(70000, 'x'));
  EXPECT_EQ(out.size(), 2u + 65535);
  EXPECT_EQ(Hex(out.substr(0, 2)), "ff ff");
  out.clear();
  PutString(out, std::string(40000, 'x') + std::string(20000, ' ') + "\xE2\x82\xAC\xE2\x82\xAC" +
                     std::string(5533, 'y'));
  EXPECT_EQ(out.size(), 2u + 65535);
  EXPECT_EQ(out.substr(2 + 60000, 2), "\x80\x80");
}

}  // namespace
}  // namespace tav
