#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace tav {

// The fields of the program's own files: little-endian numbers (IEEE floats) packed with no
// filler, and strings as a 16-bit byte count followed by that many Windows-1252 bytes.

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

// Writes a UTF-8 text as count and Windows-1252 bytes, cut to the 65535 bytes a count holds.
void PutString(std::string& out, std::string_view utf8);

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
