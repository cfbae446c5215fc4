/*
 * Reads the tallest colour-bitmap line from the raw bytes of a CBLC or sbix table, every
 * multi-byte field big-endian; a CBLC table of at least 8 bytes decides alone, even one with no
 * strikes.
 */
#include "print/colour_bitmap_strikes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tav {

namespace {

std::uint32_t bigEndian32(const unsigned char* at) {
  return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

}  // namespace

int LargestColourBitmapLine(std::string_view cblc, std::string_view sbix) {
  int tallest = 0;
  if (cblc.size() >= 8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(cblc.data());
    // The strike count follows the 4-byte version.
    const std::uint32_t sizes = bigEndian32(bytes + 4);
    // Each strike's record is 48 bytes; its horizontal line metrics begin 16 bytes in.
    for (std::size_t s = 0; s < sizes && 8 + 48 * (s + 1) <= cblc.size(); ++s) {
      const unsigned char* record = bytes + 8 + 48 * s;
      // Ascender and descender are signed bytes: ascender 12 and descender -4 make a line of 16.
      tallest = std::max(tallest, int(std::int8_t(record[16])) - int(std::int8_t(record[17])));
    }
    return tallest;
  }
  if (sbix.size() >= 8) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(sbix.data());
    const std::uint32_t strikes = bigEndian32(bytes + 4);
    for (std::size_t s = 0; s < strikes && 8 + 4 * (s + 1) <= sbix.size(); ++s) {
      // Each strike's offset counts from the table's start; the 16-bit size at that offset is read
      // only when both bytes lie inside the table.
      const std::size_t at = bigEndian32(bytes + 8 + 4 * s);
      if (at + 2 <= sbix.size()) tallest = std::max(tallest, int(bytes[at]) << 8 | bytes[at + 1]);
    }
  }
  return tallest;
}

}  // namespace tav
