#include "files/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "database/utf8_text.h"

namespace tav {

namespace {

// The characters of bytes 80 to 9F; the unassigned bytes stand for the C1 control of the
// same number, so that they travel through the program unchanged.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CharOfByte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHighControls[b - 0x80];
  return b;
}

// The byte of a character, or none when the code page has none.
std::optional<char> ByteOfChar(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  const auto* hit = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (hit != kHighControls.end()) return char(0x80 + (hit - kHighControls.begin()));
  return std::nullopt;
}

void appendQuestionMarkForUnheld(std::string& out, char32_t) { out += '?'; }

// What NextChar gives for a byte that starts no valid sequence.
constexpr char32_t kInvalidUtf8 = 0xFFFD;

// Decodes one UTF-8 character at `i` and moves past it; an invalid sequence gives one
// replacement and moves past its first byte only.
char32_t NextChar(std::string_view s, std::size_t& i) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, c = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, c = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, c = b0 & 0x07, least = 0x10000;
  } else {
    ++i;
    return kInvalidUtf8;
  }
  if (i + length > s.size()) {
    ++i;
    return kInvalidUtf8;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kInvalidUtf8;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kInvalidUtf8;
  }
  i += length;
  return c;
}

}  // namespace

bool Windows1252Holds(char32_t c) { return ByteOfChar(c).has_value(); }

char32_t Windows1252Character(unsigned char byte) { return CharOfByte(byte); }

void AppendWindows1252(std::string& out, std::string_view utf8) { AppendWindows1252(out, utf8, appendQuestionMarkForUnheld); }

void AppendWindows1252(std::string& out, std::string_view utf8, UnheldCharacter unheld) {
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += char(b);
      ++i;
      continue;
    }
    const std::size_t start = i;
    const char32_t c = NextChar(utf8, i);
    if (const std::optional<char> byte = ByteOfChar(c))
      out += *byte;
    else if (c == kInvalidUtf8 && i == start + 1)
      out += '?';
    else
      unheld(out, c);
  }
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendWindows1252(out, utf8);
  return out;
}

void AppendUtf8FromWindows1252(std::string& out, std::string_view bytes) {
  for (const char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      AppendUtf8(out, CharOfByte(b));
  }
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendUtf8FromWindows1252(out, bytes);
  return out;
}

void AppendUtf8OrWindows1252(std::string& out, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += char(b);
      ++i;
      continue;
    }
    const std::size_t start = i;
    const char32_t c = NextChar(bytes, i);
    if (i == start + 1 && c == kInvalidUtf8)
      AppendUtf8(out, CharOfByte(b));
    else
      out.append(bytes.substr(start, i - start));
  }
}

bool WholeUtf8(std::string_view bytes) {
  for (std::size_t i = FirstHighByte(bytes); i < bytes.size(); i = FirstHighByte(bytes, i)) {
    const std::size_t start = i;
    if (NextChar(bytes, i) == kInvalidUtf8 && i == start + 1) return false;
  }
  return true;
}

std::size_t FirstHighByte(std::string_view bytes, std::size_t from) {
  // Eight bytes at a time up to the word that holds one.
  std::size_t at = from;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    if ((word & 0x8080808080808080ull) != 0) break;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

}  // namespace tav
