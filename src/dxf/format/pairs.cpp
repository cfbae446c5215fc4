#include "dxf/format/pairs.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "files/windows1252.h"

namespace tav {

namespace {

constexpr std::string_view kBinarySentinel("AutoCAD Binary DXF\r\n\x1A\0", 22);

// A group code: a whole number, optionally signed, with blanks around it; -1 when the line is
// none. Codes are at most four digits in any file. Kept inline: it reads every other line of a
// file, and a call there costs the reading of pairs a tenth more instructions.
[[gnu::always_inline]] inline bool readCode(std::string_view line, int& code) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  const bool negative = at < line.size() && line[at] == '-';
  if (negative) ++at;
  const std::size_t digits = at;
  int value = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits < 6)
    value = value * 10 + (line[at++] - '0');
  if (at == digits) return false;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at != line.size()) return false;
  code = negative ? -value : value;
  return true;
}

bool blank(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// Whether a binary file has one-byte group codes: its $ACADVER, when the header gives it within
// the first 1024 bytes, is AC1009 or older. The value after the name starts one byte after it
// with a one-byte code, two bytes after it with a two-byte code: its first letter tells which.
bool binaryShortCodes(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, std::min<std::size_t>(bytes.size(), 1024));
  const std::size_t name = head.find("$ACADVER", kBinarySentinel.size());
  if (name == std::string_view::npos) return true;
  std::size_t start = name + 10;
  if (start < bytes.size() && bytes[start] != 'A') ++start;
  const std::string_view version = start < bytes.size() ? bytes.substr(start, 6) : std::string_view();
  return version <= "AC1009";
}

// How a binary file stores the value of a group, by its code.
enum class BinaryForm { Text, Double, Int16, Int32, Int64, Byte, Chunk };

BinaryForm binaryFormOf(int code) {
  const auto in = [code](int low, int high) { return code >= low && code <= high; };
  if (in(310, 319) || code == 1004) return BinaryForm::Chunk;
  if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
    return BinaryForm::Int16;
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return BinaryForm::Double;
  if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071) return BinaryForm::Int32;
  if (in(160, 169)) return BinaryForm::Int64;
  if (in(290, 299)) return BinaryForm::Byte;
  return BinaryForm::Text;
}

// The little-endian unsigned number of `size` bytes at `at`.
std::uint64_t readLittleEndian(const char* at, std::size_t size) {
  std::uint64_t v = 0;
  for (std::size_t k = size; k-- > 0;) v = v << 8 | static_cast<unsigned char>(at[k]);
  return v;
}

constexpr std::size_t kValueBlockSize = 1 << 16;

bool endsLine(char c) { return c == '\r' || c == '\n'; }

// Where the pairs of a text file end: after the first line "EOF" whose line before it reads as
// the code 0; the size when there is none.
std::size_t endOfTextPairs(std::string_view text) {
  for (std::size_t at = text.find("EOF"); at != std::string_view::npos; at = text.find("EOF", at + 1)) {
    const std::size_t after = at + 3;
    if (at < 2 || !endsLine(text[at - 1]) || (after < text.size() && !endsLine(text[after]))) continue;
    // The line before it, its CR LF, LF or CR left out.
    const std::size_t end = text[at - 1] == '\n' && text[at - 2] == '\r' ? at - 2 : at - 1;
    std::size_t start = end;
    while (start > 0 && !endsLine(text[start - 1])) --start;
    int code = 0;
    if (readCode(text.substr(start, end - start), code) && code == 0) return after;
  }
  return text.size();
}

}  // namespace

DxfPairs::DxfPairs(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {
  if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
    binary_ = true;
    shortCodes_ = binaryShortCodes(bytes);
    at_ += kBinarySentinel.size();
  } else if (bytes.size() >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) {
    at_ += 3;
  }
}

DxfPairs::State DxfPairs::next(DxfPair& pair) {
  if (putBack_) {
    putBack_ = false;
    pair = last_;
    return State::Pair;
  }
  if (state_ != State::Pair) return state_;
  state_ = binary_ ? nextBinary() : nextText();
  if (state_ != State::Pair) return state_;
  first_ = false;
  pair = last_;
  return State::Pair;
}

bool DxfPairs::nextLine(std::string_view& line) {
  if (at_ == end_) return false;
  const char* start = at_;
  while (at_ != end_ && *at_ != '\r' && *at_ != '\n') ++at_;
  line = std::string_view(start, std::size_t(at_ - start));
  if (at_ != end_) at_ += (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ? 2 : 1;
  return true;
}

DxfPairs::State DxfPairs::nextText() {
  std::string_view codeLine;
  if (!nextLine(codeLine)) return first_ ? State::NotDxf : State::End;
  if (!readCode(codeLine, last_.code)) {
    // A blank last line after the last pair is only the file's end.
    if (!first_ && at_ == end_ && blank(codeLine)) return State::End;
    return first_ ? State::NotDxf : State::Damaged;
  }
  if (!nextLine(last_.value)) return State::Damaged;
  return State::Pair;
}

DxfPairs::State DxfPairs::nextBinary() {
  if (at_ == end_) return first_ ? State::NotDxf : State::End;
  if (!binaryCode(last_.code) || !binaryValue(last_.code, last_.value)) return State::Damaged;
  return State::Pair;
}

bool DxfPairs::binaryCode(int& code) {
  const std::size_t left = std::size_t(end_ - at_);
  const std::size_t size = !shortCodes_ ? 2 : static_cast<unsigned char>(*at_) != 255 ? 1 : 3;
  if (left < size) return false;
  code = size == 3 ? int(readLittleEndian(at_ + 1, 2)) : int(readLittleEndian(at_, size));
  at_ += size;
  return true;
}

bool DxfPairs::binaryValue(int code, std::string_view& value) {
  const std::size_t left = std::size_t(end_ - at_);
  const BinaryForm form = binaryFormOf(code);
  if (form == BinaryForm::Text) {
    const void* nul = std::memchr(at_, '\0', left);
    if (!nul) return false;
    value = std::string_view(at_, std::size_t(static_cast<const char*>(nul) - at_));
    at_ += value.size() + 1;
    return true;
  }
  if (form == BinaryForm::Chunk) {
    if (left < 1 || left - 1 < static_cast<unsigned char>(*at_)) return false;
    const std::size_t size = static_cast<unsigned char>(*at_++);
    static constexpr char kHex[] = "0123456789ABCDEF";
    char hex[2 * 255];
    for (std::size_t k = 0; k < size; ++k) {
      const auto byte = static_cast<unsigned char>(at_[k]);
      hex[2 * k] = kHex[byte >> 4];
      hex[2 * k + 1] = kHex[byte & 15];
    }
    at_ += size;
    value = keep(std::string_view(hex, 2 * size));
    return true;
  }
  const std::size_t size = form == BinaryForm::Byte    ? 1
                           : form == BinaryForm::Int16 ? 2
                           : form == BinaryForm::Int32 ? 4
                                                 : 8;
  if (left < size) return false;
  const std::uint64_t bits = readLittleEndian(at_, size);
  at_ += size;
  char text[32];
  std::to_chars_result written{};
  switch (form) {
    case BinaryForm::Double:
      written = std::to_chars(text, text + sizeof text, std::bit_cast<double>(bits));
      break;
    case BinaryForm::Int16:
      written = std::to_chars(text, text + sizeof text, static_cast<std::int16_t>(bits));
      break;
    case BinaryForm::Int32:
      written = std::to_chars(text, text + sizeof text, static_cast<std::int32_t>(bits));
      break;
    case BinaryForm::Int64:
      written = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(bits));
      break;
    case BinaryForm::Byte:
    case BinaryForm::Text:
    case BinaryForm::Chunk:
      written = std::to_chars(text, text + sizeof text, bits);
      break;
  }
  value = keep(std::string_view(text, std::size_t(written.ptr - text)));
  return true;
}

std::string_view DxfPairs::keep(std::string_view text) {
  if (blocks_.empty() || kValueBlockSize - blockUsed_ < text.size()) {
    blocks_.push_back(std::make_unique<char[]>(kValueBlockSize));
    blockUsed_ = 0;
  }
  char* at = blocks_.back().get() + blockUsed_;
  std::memcpy(at, text.data(), text.size());
  blockUsed_ += text.size();
  return std::string_view(at, text.size());
}

bool EachDxfStringWithHighBytes(std::string_view bytes, const std::function<bool(std::string_view)>& each) {
  if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
    DxfPairs pairs(bytes);
    DxfPair pair;
    while (pairs.next(pair) == DxfPairs::State::Pair && !(pair.code == 0 && pair.value == "EOF"))
      if (FirstHighByte(pair.value) < pair.value.size() && !each(pair.value)) return false;
    return true;
  }
  std::string_view text = bytes;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  text = text.substr(0, endOfTextPairs(text));
  for (std::size_t at = FirstHighByte(text); at < text.size(); at = FirstHighByte(text, at)) {
    std::size_t start = at;
    while (start > 0 && !endsLine(text[start - 1])) --start;
    while (at < text.size() && !endsLine(text[at])) ++at;
    if (!each(text.substr(start, at - start))) return false;
  }
  return true;
}

}  // namespace tav
