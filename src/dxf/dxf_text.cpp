#include "dxf/dxf_text.h"

#include <algorithm>
#include <array>

#include "database/utf8_text.h"

namespace tav {

namespace {

// The characters of bytes 80..9F; the five bytes the code page leaves unassigned stand for the
// C1 control of the same number, so that they travel through unchanged.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char ByteOfChar(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  const auto* hit = std::find(kHighControls.begin(), kHighControls.end(), c);
  return hit != kHighControls.end() ? char(0x80 + (hit - kHighControls.begin())) : '?';
}

// One UTF-8 character at `i`, moving past it; a byte that starts no valid sequence is one
// character the code page lacks.
char32_t NextChar(std::string_view s, std::size_t& i) {
  const unsigned char b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int length = 0;
  char32_t c = 0, least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 1, c = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 2, c = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 3, c = b0 & 0x07, least = 0x10000;
  } else {
    return 0xFFFD;
  }
  std::size_t k = i;
  for (int n = 0; n < length; ++n, ++k) {
    if (k >= s.size() || (static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  i = k;
  return c;
}

}  // namespace

void AppendDxfText(std::string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '\r' || utf8[i] == '\n') {
      const bool pair = utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n';
      i += pair ? 2 : 1;
      out += ' ';
      continue;
    }
    out += ByteOfChar(NextChar(utf8, i));
  }
}

std::string DxfTextToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) {
    const unsigned char u = static_cast<unsigned char>(b);
    out += Utf8Of(u >= 0x80 && u <= 0x9F ? kHighControls[u - 0x80] : u);
  }
  return out;
}

}  // namespace tav
