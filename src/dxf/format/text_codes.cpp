#include "dxf/format/text_codes.h"

#include <cctype>

#include "database/utf8_text.h"
#include "files/windows1252.h"

namespace tav {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The control code at `at` (a "%%", a "\U+" or a caret): appends what it stands for and returns
// its length, or 0 when the bytes there are no code.
std::size_t appendCode(std::string& out, std::string_view s, std::size_t at) {
  const std::string_view rest = s.substr(at);
  if (rest.size() >= 2 && rest[0] == '^') {
    // "^ " is the caret itself; "^@" to "^_" are the control characters 0 to 31.
    if (rest[1] == ' ') {
      out += '^';
      return 2;
    }
    if (rest[1] >= '@' && rest[1] <= '_') {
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
    if (rest.size() >= 5 && digit(rest[2]) && digit(rest[3]) && digit(rest[4])) {
      const int code = (rest[2] - '0') * 100 + (rest[3] - '0') * 10 + (rest[4] - '0');
      if (code > 255) return 0;
      const char byte = char(code);
      AppendUtf8FromWindows1252(out, std::string_view(&byte, 1));
      return 5;
    }
    return 0;
  }
  if (rest.size() >= 7 && rest[0] == '\\' && rest[1] == 'U' && rest[2] == '+') {
    char32_t c = 0;
    for (std::size_t k = 3; k < 7; ++k) {
      const int h = hexDigit(rest[k]);
      if (h < 0) return 0;
      c = c * 16 + char32_t(h);
    }
    AppendUtf8(out, c);
    return 7;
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

std::string DecodeDxfText(std::string_view bytes, bool utf8) {
  static constexpr std::string_view kCodeStarts = "%\\^";
  std::string out, code;
  out.reserve(bytes.size());
  std::size_t from = 0;
  for (std::size_t at = bytes.find_first_of(kCodeStarts); at != std::string_view::npos;
       at = bytes.find_first_of(kCodeStarts, at)) {
    code.clear();
    const std::size_t length = appendCode(code, bytes, at);
    if (length == 0) {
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
