#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace tav {

// The fields of the program's own files: little-endian numbers (IEEE floats) packed with no
// filler, and strings as a 16-bit byte count followed by that many bytes of text.
//
// A text is kept in Windows-1252 so that every file of the earlier program reads as it did, and
// nothing is lost: a character the code page holds is its byte, any other its code "\U+XXXX"
// (four capital hex digits; beyond U+FFFF the codes of its UTF-16 pair, back to back), and a
// backslash that would otherwise start such a code is written "\U+005C". The reader turns back
// exactly these codes, a backslash's only where it stands before text that would make a code;
// any other "\U+" (a code of a character the code page holds, small hex digits, a lone
// surrogate, fewer than four digits) reads as written.

inline constexpr std::size_t kMaxFileStringBytes = 65535;

// The unsigned integer of a number's width.
template <typename T>
using FieldBits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                     std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;

template <typename T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void PutNumber(std::string& out, T value) {
  const auto bits = std::bit_cast<FieldBits<T>>(value);
  char bytes[sizeof(T)];
  for (std::size_t k = 0; k < sizeof(T); ++k) bytes[k] = char((bits >> (8 * k)) & 0xFF);
  out.append(bytes, sizeof(T));
}

// Writes a UTF-8 text as count and bytes. A text whose bytes would pass the 65535 a count holds
// is cut after its last whole character that fits, never inside a code nor between the two
// codes of a pair; true when it was cut.
bool PutString(std::string& out, std::string_view utf8);

// Reads fields from the front of a run of bytes. A read that would pass the end fails and
// leaves the position where it was.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return pos_ == bytes_.size(); }

  template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  bool get(T& value) {
    using Bits = FieldBits<T>;
    if (bytes_.size() - pos_ < sizeof(T)) return false;
    Bits bits = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k)
      bits |= Bits(static_cast<unsigned char>(bytes_[pos_ + k])) << (8 * k);
    value = std::bit_cast<T>(bits);
    pos_ += sizeof(T);
    return true;
  }
  // Reads a count and its bytes into `utf8` (replacing what it held).
  bool get(std::string& utf8);

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tav
