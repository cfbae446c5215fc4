/*
 * Turns the bytes of a DXF string into UTF-8. DecodeDxfText finds each byte that can start a
 * control code and asks appendCode to resolve it. appendCode tries a caret, a "%%" code, a "\U+"
 * code and, in a text only, a MIF code, in that order. The plain runs between codes go through the
 * UTF-8 or Windows-1252 decoding.
 */
#include "dxf/format/text_codes.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "database/utf8_text.h"
#include "dxf/format/code_page.h"
#include "files/unicode_code.h"
#include "files/windows1252.h"

namespace tav {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The two bytes a MIF code names in its four hex digits (either case), or none.
std::optional<unsigned> mifBytes(std::string_view s) {
  // A MIF code needs eight bytes: "\M+", the code-page digit and four hex digits. from_chars must
  // use up exactly those four, so "\M+1A2x" fails.
  if (s.size() < 8 || s.substr(0, 3) != "\\M+" || s[3] < '1' || s[3] > '5') return std::nullopt;
  unsigned bytes = 0;
  const char* end = s.data() + 8;
  const auto [ptr, ec] = std::from_chars(s.data() + 4, end, bytes, 16);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return bytes;
}

// The control code at `at` (a "%%", a "\U+", a MIF code of a text or a caret): appends what it
// stands for and returns its length, or 0 when the bytes there are no code.
std::size_t appendCode(std::string& out, std::string_view s, std::size_t at, DxfTextKind kind) {
  const std::string_view rest = s.substr(at);
  if (rest.size() >= 2 && rest[0] == '^') {
    // "^ " is the caret itself; "^@" to "^_" are the control characters 0 to 31.
    if (rest[1] == ' ') {
      out += '^';
      return 2;
    }
    if (rest[1] >= '@' && rest[1] <= '_') {
      // '@' is 64, so "^I" (73) gives 9, a tab.
      out += char(rest[1] - '@');
      return 2;
    }
    return 0;
  }
  if (rest.size() >= 3 && rest[0] == '%' && rest[1] == '%') {
    switch (std::tolower(static_cast<unsigned char>(rest[2]))) {
      case 'd':
        out += "\u00B0";
        return 3;
      case 'p':
        out += "\u00B1";
        return 3;
      case 'c':
        out += "\u00D8";
        return 3;
      case '%':
        out += '%';
        return 3;
      case 'u':
      case 'o':
        return 3;
      default:
        break;
    }
    // Reached only when no letter matched. "%%176" gives byte 176, read as its Windows-1252
    // character; "%%300" is above a byte and stays as text.
    if (rest.size() >= 5 && digit(rest[2]) && digit(rest[3]) && digit(rest[4])) {
      const int code = (rest[2] - '0') * 100 + (rest[3] - '0') * 10 + (rest[4] - '0');
      if (code > 255) return 0;
      const char byte = char(code);
      AppendUtf8FromWindows1252(out, std::string_view(&byte, 1));
      return 5;
    }
    return 0;
  }
  if (const UnicodeCode code = ReadUnicodeCode(rest); code.length != 0) {
    AppendUtf8(out, code.c);
    return code.length;
  }
  // A MIF code whose bytes AppendMifCharacter refuses gives 0, so it stays as it is.
  if (kind == DxfTextKind::Text) {
    if (const std::optional<unsigned> bytes = mifBytes(rest))
      return AppendMifCharacter(out, rest[3] - '0', static_cast<unsigned char>(*bytes >> 8),
                                static_cast<unsigned char>(*bytes & 0xFF))
                 ? 8
                 : 0;
  }
  return 0;
}

void appendBytes(std::string& out, std::string_view bytes, bool utf8) {
  if (utf8)
    AppendUtf8OrWindows1252(out, bytes);
  else
    AppendUtf8FromWindows1252(out, bytes);
}

}  // namespace

std::size_t DxfMifCodeLength(std::string_view s) { return mifBytes(s) ? 8 : 0; }

std::string DecodeDxfText(std::string_view bytes, bool utf8, DxfTextKind kind) {
  static constexpr std::string_view kCodeStarts = "%\\^";
  std::string out, code;
  out.reserve(bytes.size());
  std::size_t from = 0;
  for (std::size_t at = bytes.find_first_of(kCodeStarts); at != std::string_view::npos;
       at = bytes.find_first_of(kCodeStarts, at)) {
    // The code is decoded into its own string first, so that the plain bytes before it can be
    // appended ahead of it.
    code.clear();
    const std::size_t length = appendCode(code, bytes, at, kind);
    if (length == 0) {
      // A byte that starts no code stays in the pending run from `from`, and the search goes on
      // after it.
      ++at;
      continue;
    }
    appendBytes(out, bytes.substr(from, at - from), utf8);
    out += code;
    at += length;
    from = at;
  }
  appendBytes(out, bytes.substr(from), utf8);
  return out;
}

}  // namespace tav
