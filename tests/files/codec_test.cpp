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
    if (c.length != 0) {
      EXPECT_EQ(back.c, c.c) << c.s;
    }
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

// A string field of `text`: its bytes after the count, and whether the text was cut.
struct Field {
  std::string bytes;
  bool cut = false;
};
Field Written(std::string_view text) {
  std::string out;
  const bool cut = PutString(out, text);
  EXPECT_EQ(out.size(), 2 + std::size_t(std::uint8_t(out[0])) + 256 * std::size_t(std::uint8_t(out[1])));
  return {out.substr(2), cut};
}
// The text a string field of `bytes` reads as.
std::string Read(std::string_view bytes) {
  std::string field;
  PutNumber(field, std::uint16_t(bytes.size()));
  field += bytes;
  ByteReader in(field);
  std::string text;
  EXPECT_TRUE(in.get(text));
  EXPECT_TRUE(in.atEnd());
  return text;
}

// Every text comes back as it was: a character Windows-1252 cannot hold as its code, a backslash
// as "\U+005C" only where the text after it would otherwise read as a code.
TEST(StringField, EveryTextComesBackAsItWasWritten) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  const Case cases[] = {
      {"Caf\xC3\xA9 \xE2\x82\xAC 5", "Caf\xE9 \x80 5"},                    // Café € 5: the code page's own
      {"\xC2\x81\xC2\x9D", "\x81\x9D"},                                      // its unassigned bytes
      {"\xD0\x96", "\\U+0416"},                                              // Ж
      {"\xD0\xA0\xD0\xB0\xD0\xB7", "\\U+0420\\U+0430\\U+0437"},              // Раз
      {"\xC5\xBC\xC3\xB3\xC5\x82", "\\U+017C\xF3\\U+0142"},                  // żół: ó is the code page's
      {"\xE4\xBA\xA7 A", "\\U+4EA7 A"},                                      // 产 A
      {"\xF0\x9F\x98\x80", "\\U+D83D\\U+DE00"},                              // an emoji: its pair
      {"\xC2\x80", "\\U+0080"},                                              // U+0080: its byte is €'s
      {"C:\\plans\\a^b", "C:\\plans\\a^b"},                                  // backslashes, a caret
      {"\\", "\\"},                                                          // a backslash at the end
      {"\\U+", "\\U+"},                                                      // no hex
      {"\\U+12", "\\U+12"},                                                  // too few digits
      {"90\\U+00B0", "90\\U+00B0"},                                          // a code of a character held
      {"\\U+0081", "\\U+0081"},                                              // ... an unassigned byte's
      {"\\U+04a0", "\\U+04a0"},                                              // small hex digits
      {"\\U+D83D", "\\U+D83D"},                                              // a lone surrogate
      {"\\U+DE00\\U+D83D", "\\U+DE00\\U+D83D"},                              // a pair the wrong way round
      {"\\U+005C", "\\U+005C"},                                              // a backslash's code, alone
      {"\\U+0416", "\\U+005CU+0416"},                                        // typed: would read as Ж
      {"\\U+0080", "\\U+005CU+0080"},                                        // would read as U+0080
      {"\\U+D83D\\U+DE00", "\\U+005CU+D83D\\U+DE00"},                        // would read as an emoji
      {"\\U+005CU+0416", "\\U+005CU+005CU+0416"},                            // would read as "\U+0416"
      {"\\U+005CU+005CU+00B0", "\\U+005CU+005CU+00B0"},                      // would read as written
      {"\\\xD0\x96", "\\\\U+0416"},                                          // a backslash before Ж
      {"\\U+D83D\xF0\x9F\x98\x80", "\\U+D83D\\U+D83D\\U+DE00"},              // a lone code before an emoji
      {"\\U+D83D\\U+0416", "\\U+D83D\\U+005CU+0416"},                        // ... before a typed code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Field field = Written(c.text);
    EXPECT_EQ(field.bytes, c.bytes);
    EXPECT_FALSE(field.cut);
    EXPECT_EQ(Read(field.bytes), c.text);
  }
}

// A file of the earlier program reads as it always did, but for the code of a character the code
// page cannot hold, which its user cannot have meant apart from the code the writer now makes
// for that character; whatever it reads as is written back byte for byte.
TEST(StringField, AnEarlierFileReadsAsWrittenAndSavesBackByteForByte) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {
      {"Caf\xE9 \x80 5", "Caf\xC3\xA9 \xE2\x82\xAC 5"},
      {"C:\\plans\\a^b \\U+ \\U+12", "C:\\plans\\a^b \\U+ \\U+12"},
      {"90\\U+00B0", "90\\U+00B0"},
      {"\\U+005C", "\\U+005C"},
      {"\\U+d83d\\U+de00", "\\U+d83d\\U+de00"},
      {"\\U+D83D\\U+de00", "\\U+D83D\\U+de00"},
      {"\\U+0416", "\xD0\x96"},                     // what the writer makes of Ж
      {"\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80"},     // ... of an emoji
      {"\\U+005CU+0416", "\\U+0416"},               // ... of a typed "\U+0416"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Read(c.bytes), c.text);
    EXPECT_EQ(Written(Read(c.bytes)).bytes, c.bytes);
  }
}

// A text whose bytes pass the 65535 a count holds is cut after its last whole character that
// fits: never inside a code, between the two codes of a pair or inside a backslash's code; what
// is read back is the start of the text.
TEST(StringField, ATextTooLongIsCutAtAWholeCharacter) {
  const std::string zhong = "\xE4\xB8\xAD", emoji = "\xF0\x9F\x98\x80";
  std::string chinese;
  for (int k = 0; k < 20000; ++k) chinese += zhong;
  struct Case {
    const char* what;
    std::string text;
    std::string readBack;
    bool cut;
  };
  const Case cases[] = {
      {"9362 codes of 7 bytes fit", chinese, chinese.substr(0, 9362 * zhong.size()), true},
      {"a pair fits to the last byte", std::string(65521, 'x') + emoji, std::string(65521, 'x') + emoji, false},
      {"its first code would fit, not its second", std::string(65522, 'x') + emoji + "y", std::string(65522, 'x'),
       true},
      {"Ж two bytes short", std::string(65530, 'x') + "\xD0\x96", std::string(65530, 'x'), true},
      {"ASCII cut at the count", std::string(65540, 'x'), std::string(65535, 'x'), true},
      // The backslash's code fits to the last byte, the code it stands for does not: the text as
      // cut ends in a backslash, which needs no code of its own.
      {"a typed code cut after its backslash", std::string(65528, 'x') + "\\U+0416", std::string(65528, 'x') + "\\",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Field field = Written(c.text);
    EXPECT_EQ(field.cut, c.cut);
    EXPECT_LE(field.bytes.size(), 65535u);
    EXPECT_TRUE(Read(field.bytes) == c.readBack) << Read(field.bytes).size() << " bytes read back";
  }
}

}  // namespace
}  // namespace tav
