// Reads its input as the tables of a font face and asks what their layout rules may do to each
// glyph, and how tall the face's largest colour bitmaps are, as the PDF page does of every face it
// prints a text in. The input is a run of tables,
// each a four-letter tag, its length as four big-endian bytes and that many bytes; a table given
// twice is the first. A face the reader cannot take must leave every glyph to the layout engine.
// Any crash, sanitizer finding or such fault stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "print/colour_bitmap_strikes.h"
#include "print/pdf_plain_glyphs.h"

namespace tav {
namespace {

[[noreturn]] void unsound(const char* what) {
  std::fprintf(stderr, "unsound: %s\n", what);
  std::abort();
}

std::map<std::string, std::string> tablesOf(std::string_view input) {
  std::map<std::string, std::string> tables;
  while (input.size() >= 8) {
    const std::string tag(input.substr(0, 4));
    std::uint32_t length = 0;
    for (std::size_t k = 4; k < 8; ++k) length = length << 8 | static_cast<unsigned char>(input[k]);
    input.remove_prefix(8);
    const std::string_view bytes = input.substr(0, length);
    tables.emplace(tag, bytes);
    input.remove_prefix(bytes.size());
  }
  return tables;
}

}  // namespace
}  // namespace tav

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  const auto tables = tablesOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const PdfPlainGlyphs plain([&tables](const char* tag) {
    const auto found = tables.find(tag);
    return found == tables.end() ? std::string() : found->second;
  });
  // Every glyph number a text may hold, a ligature looked for at each.
  std::vector<std::uint32_t> glyphs;
  for (std::uint32_t g = 0; g < 300; ++g) glyphs.push_back(g);
  for (std::uint32_t g : {0xFFFFu, 0x10000u, 0xFFFFFFFFu}) glyphs.push_back(g);
  constexpr std::uint8_t kEveryReach = PdfPlainGlyphs::kBeginsPair | PdfPlainGlyphs::kEndsPair |
                                        PdfPlainGlyphs::kLigature | PdfPlainGlyphs::kNever |
                                        PdfPlainGlyphs::kScriptBound;
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    const std::uint8_t reach = plain.reach(glyphs[k]);
    if (reach & ~kEveryReach) unsound("a reach of no kind");
    if (!plain.usable() && reach != PdfPlainGlyphs::kNever) unsound("a face not read leaves a glyph plain");
    (void)plain.ligatureAt(glyphs.data(), glyphs.size(), k);
  }
  const auto table = [&tables](const char* tag) {
    const auto found = tables.find(tag);
    return found == tables.end() ? std::string_view() : std::string_view(found->second);
  };
  // A line is the difference of two signed bytes, or a size of two bytes.
  const int line = LargestColourBitmapLine(table("CBLC"), table("sbix"));
  if (line < 0 || line > 0xFFFF) unsound("a bitmap line no table can give");
  return 0;
}
