#include "files/byte_codec.h"

#include <algorithm>

#include "files/windows1252.h"

namespace tav {

void PutString(std::string& out, std::string_view utf8) {
  const std::size_t countAt = out.size();
  out.append(2, '\0');
  AppendWindows1252(out, utf8);
  const std::size_t length = std::min(out.size() - countAt - 2, kMaxFileStringBytes);
  out.resize(countAt + 2 + length);
  const std::uint16_t count = static_cast<std::uint16_t>(length);
  out[countAt] = char(count & 0xFF);
  out[countAt + 1] = char(count >> 8);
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
  AppendUtf8FromWindows1252(utf8, bytes_.substr(pos_, count));
  pos_ += count;
  return true;
}

}  // namespace tav
