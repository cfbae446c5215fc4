#include "files/byte_codec.h"

#include <algorithm>

#include "database/utf8_text.h"
#include "files/unicode_code.h"
#include "files/windows1252.h"

namespace tav {

namespace {

bool SmallHexDigit(char c) { return c >= 'a' && c <= 'f'; }

// Whether `code`, read at the front of `s`, is one the writer makes for a character other than
// a backslash: four capital hex digits naming a character Windows-1252 cannot hold (a lone
// surrogate names none), or the codes of a high and a low surrogate back to back.
bool CodeOfUnheldCharacter(std::string_view s, UnicodeCode code) {
  if (code.length == 0 || std::any_of(s.begin() + 3, s.begin() + code.length, SmallHexDigit)) return false;
  if (code.length == 14) return true;
  return !(code.c >= 0xD800 && code.c <= 0xDFFF) && !Windows1252Holds(code.c);
}

// The code at the front of `s` (which starts with a backslash) that the reader turns into its
// character; length 0 when it reads the backslash as written. "\U+005C" is a backslash only
// where the writer puts it: in front of text that a backslash would make a code of (after any
// run of "U+005C" that would itself be such a backslash's code). The writer asks the same of the
// text it writes, so a backslash is escaped exactly where the reader would otherwise take it
// for a code.
UnicodeCode CodeReadBack(std::string_view s) {
  const UnicodeCode code = ReadUnicodeCode(s);
  if (CodeOfUnheldCharacter(s, code)) return code;
  if (!s.starts_with("\\U+005C")) return {};
  std::string_view rest = s.substr(7);
  while (rest.starts_with("U+005C")) rest.remove_prefix(6);
  char behind[14] = {'\\'};
  const std::size_t n = std::min<std::size_t>(rest.size(), sizeof behind - 1);
  std::copy_n(rest.data(), n, behind + 1);
  const std::string_view next(behind, n + 1);
  return CodeOfUnheldCharacter(next, ReadUnicodeCode(next)) ? UnicodeCode{U'\\', 7} : UnicodeCode{};
}

// The bytes of the character that starts at `i`: its first byte and the continuation bytes
// after it, at most four in all.
std::size_t CharacterBytes(std::string_view s, std::size_t i) {
  std::size_t end = i + 1;
  while (end < s.size() && end < i + 4 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
  return end - i;
}

// Appends the file bytes of a UTF-8 text, whole characters only, as long as they come to at most
// `most` bytes. Returns how many bytes of `utf8` were written (all of it unless cut).
//
// Whether a backslash is escaped is judged on the text, not on the bytes written after it: the
// two agree, since the codes the writer makes are never the low half of a pair nor a digit of a
// code, and a character's byte is no hex digit.
std::size_t AppendFileText(std::string& out, std::string_view utf8, std::size_t most) {
  const std::size_t limit = out.size() + most;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t before = out.size();
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    std::size_t n = 1;
    if (b == '\\') {
      if (CodeReadBack(utf8.substr(i)).length != 0)
        AppendUnicodeCode(out, U'\\');
      else
        out += '\\';
    } else if (b < 0x80) {
      // A run of plain ASCII: its bytes as they are, each a whole character.
      while (i + n < utf8.size() && static_cast<unsigned char>(utf8[i + n]) < 0x80 && utf8[i + n] != '\\') ++n;
      const std::size_t fit = std::min(n, limit - out.size());
      out.append(utf8.substr(i, fit));
      if (fit < n) return i + fit;
    } else {
      n = CharacterBytes(utf8, i);
      AppendWindows1252(out, utf8.substr(i, n), AppendUnicodeCode);
    }
    if (out.size() > limit) {
      out.resize(before);
      return i;
    }
    i += n;
  }
  return utf8.size();
}

// Appends the UTF-8 text of a string field's bytes.
void AppendTextOfFile(std::string& out, std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t slash = std::min(bytes.find('\\', i), bytes.size());
    AppendUtf8FromWindows1252(out, bytes.substr(i, slash - i));
    if (slash == bytes.size()) return;
    const UnicodeCode code = CodeReadBack(bytes.substr(slash));
    if (code.length == 0) {
      out += '\\';
      i = slash + 1;
    } else {
      AppendUtf8(out, code.c);
      i = slash + code.length;
    }
  }
}

}  // namespace

bool PutString(std::string& out, std::string_view utf8) {
  const std::size_t countAt = out.size();
  out.append(2, '\0');
  const std::size_t written = AppendFileText(out, utf8, kMaxFileStringBytes);
  const bool cut = written < utf8.size();
  if (cut) {
    // A backslash escaped for the code that followed it in the whole text may have lost that
    // code in the cut: the text as cut is written again, which takes no more bytes.
    out.resize(countAt + 2);
    AppendFileText(out, utf8.substr(0, written), kMaxFileStringBytes);
  }
  const std::uint16_t count = static_cast<std::uint16_t>(out.size() - countAt - 2);
  out[countAt] = char(count & 0xFF);
  out[countAt + 1] = char(count >> 8);
  return cut;
}

bool ByteReader::get(std::string& utf8) {
  const std::size_t start = pos_;
  std::uint16_t count = 0;
  if (!get(count)) return false;
  if (bytes_.size() - pos_ < count) {
    pos_ = start;
    return false;
  }
  utf8.clear();
  AppendTextOfFile(utf8, bytes_.substr(pos_, count));
  pos_ += count;
  return true;
}

}  // namespace tav
