#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "dxf/format/pairs.h"

namespace tav {
namespace {

constexpr std::string_view kBinaryDxfSentinel("AutoCAD Binary DXF\r\n\x1A\0", 22);

// A binary DXF file written pair by pair: group codes of one byte (255 and two bytes from 255 on)
// or of two bytes, values in the form their code gives them.
class BinaryDxf {
 public:
  explicit BinaryDxf(bool shortCodes) : shortCodes_(shortCodes) {}

  BinaryDxf& text(int code, std::string_view value) {
    groupCode(code);
    (bytes += value) += '\0';
    return ended();
  }
  BinaryDxf& real(int code, double value) {
    return groupCode(code).little(std::bit_cast<std::uint64_t>(value), 8).ended();
  }
  BinaryDxf& integer(int code, std::int64_t value, int size) {
    return groupCode(code).little(std::uint64_t(value), size).ended();
  }
  BinaryDxf& chunk(int code, std::string_view value) {
    groupCode(code);
    bytes += char(value.size());
    bytes += value;
    return ended();
  }
  // The header's version, as a writer puts it first.
  BinaryDxf& version(std::string_view v) {
    return text(0, "SECTION").text(2, "HEADER").text(9, "$ACADVER").text(1, v);
  }

  std::string bytes{kBinaryDxfSentinel};
  std::vector<std::size_t> ends;  // where each pair ends

 private:
  BinaryDxf& ended() {
    ends.push_back(bytes.size());
    return *this;
  }
  BinaryDxf& groupCode(int code) {
    if (!shortCodes_) return little(std::uint64_t(code), 2);
    if (code < 255) return little(std::uint64_t(code), 1);
    bytes += '\xFF';
    return little(std::uint64_t(code), 2);
  }
  BinaryDxf& little(std::uint64_t v, int size) {
    for (int k = 0; k < size; ++k) bytes += char(v >> (8 * k) & 0xFF);
    return *this;
  }
  bool shortCodes_;
};

std::vector<DxfPair> AllPairsOf(DxfPairs& in, DxfPairs::State& last) {
  std::vector<DxfPair> out;
  DxfPair pair;
  while ((last = in.next(pair)) == DxfPairs::State::Pair) out.push_back(pair);
  return out;
}

struct ExpectedPair {
  int code;
  std::string value;
};

// One pair of every form a value takes, with the text a text file would give it; written into
// `file` after its header.
std::vector<ExpectedPair> WriteEveryForm(BinaryDxf& file) {
  file.text(0, "LINE").text(5, "1F").text(8, "Caf\xE9");
  file.real(10, 1.5).real(20, 0.1).real(30, -2.5e-300).real(40, 1e22).real(50, -0.0);
  file.integer(62, -3, 2).integer(70, 32767, 2).integer(90, -100000, 4).integer(160, -(std::int64_t(1) << 40), 8);
  file.integer(290, 255, 1).chunk(310, std::string("\x00\xAB\xFF", 3)).text(330, "2A");
  file.text(1001, "APP").chunk(1004, "\x7F").real(1040, 2.25).integer(1070, -7, 2).integer(1071, 123456, 4);
  file.text(0, "EOF");
  return {{0, "LINE"},  {5, "1F"},           {8, "Caf\xE9"},   {10, "1.5"},        {20, "0.1"},
          {30, "-2.5e-300"}, {40, "1e+22"},  {50, "-0"},       {62, "-3"},         {70, "32767"},
          {90, "-100000"}, {160, "-1099511627776"}, {290, "255"}, {310, "00ABFF"}, {330, "2A"},
          {1001, "APP"}, {1004, "7F"},       {1040, "2.25"},   {1070, "-7"},       {1071, "123456"},
          {0, "EOF"}};
}

// Each version says how wide the codes of the pairs after it are: one byte up to AC1009 (and for
// a file that does not say), two from AC1012 on.
TEST(DxfPairsTest, ABinaryFileGivesEveryValueAsItsTextWithCodesAsWideAsItsVersionSays) {
  struct Case {
    const char* version;
    bool shortCodes;
  };
  for (const Case c : {Case{nullptr, true}, Case{"AC1006", true}, Case{"AC1009", true}, Case{"AC1012", false},
                       Case{"AC1015", false}, Case{"AC1032", false}}) {
    SCOPED_TRACE(c.version ? c.version : "no version");
    BinaryDxf file(c.shortCodes);
    std::vector<ExpectedPair> expected;
    if (c.version) {
      file.version(c.version).text(0, "ENDSEC");
      expected = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, c.version}, {0, "ENDSEC"}};
    }
    for (const ExpectedPair& e : WriteEveryForm(file)) expected.push_back(e);

    DxfPairs in(file.bytes);
    DxfPairs::State last{};
    const std::vector<DxfPair> pairs = AllPairsOf(in, last);
    EXPECT_EQ(last, DxfPairs::State::End);
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      EXPECT_EQ(pairs[k].code, expected[k].code) << k;
      EXPECT_EQ(pairs[k].value, expected[k].value) << k;
    }
  }
}

// Cut anywhere, a binary file gives the pairs before the cut whole; a cut inside a pair, however
// little of it is missing, makes the file damaged; a cut between pairs is its end, and a file of
// nothing but the sentinel is no DXF file.
TEST(DxfPairsTest, ABinaryFileCutShortIsDamagedUnlessCutBetweenPairs) {
  for (const bool shortCodes : {true, false}) {
    SCOPED_TRACE(shortCodes ? "one-byte codes" : "two-byte codes");
    BinaryDxf file(shortCodes);
    if (!shortCodes) file.version("AC1015").text(0, "ENDSEC");
    WriteEveryForm(file);
    DxfPairs whole(file.bytes);
    DxfPairs::State last{};
    const std::vector<DxfPair> all = AllPairsOf(whole, last);
    ASSERT_EQ(all.size(), file.ends.size());

    // A file cut before its version is whole says nothing of its codes' width.
    const std::size_t first = shortCodes ? kBinaryDxfSentinel.size() : file.ends[3];
    for (std::size_t size = first; size < file.bytes.size(); ++size) {
      SCOPED_TRACE(size);
      const std::string cut = file.bytes.substr(0, size);
      DxfPairs in(cut);
      const std::vector<DxfPair> pairs = AllPairsOf(in, last);
      const auto done = std::size_t(std::upper_bound(file.ends.begin(), file.ends.end(), size) - file.ends.begin());
      ASSERT_EQ(pairs.size(), done);
      for (std::size_t k = 0; k < done; ++k) EXPECT_EQ(pairs[k].value, all[k].value) << k;
      const bool between = done > 0 && file.ends[done - 1] == size;
      EXPECT_EQ(last, done == 0 && size == kBinaryDxfSentinel.size() ? DxfPairs::State::NotDxf
                      : between                              ? DxfPairs::State::End
                                                             : DxfPairs::State::Damaged);
      DxfPair pair;
      EXPECT_EQ(in.next(pair), last);  // and it sticks
    }
  }
}

// The texts of a binary file's numbers stay as they were while the rest of the file is read, as a
// text file's values do: a reader may keep every pair of a long file before it looks at them.
TEST(DxfPairsTest, TheTextsOfABinaryFilesNumbersOutliveTheReadingOfTheRest) {
  BinaryDxf file(false);
  file.version("AC1015").text(0, "ENDSEC").text(0, "SECTION").text(2, "ENTITIES");
  constexpr int kPoints = 40000;
  for (int k = 0; k < kPoints; ++k) file.real(10, k + 0.125).integer(90, -k, 4);
  DxfPairs in(file.bytes);
  DxfPairs::State last{};
  const std::vector<DxfPair> pairs = AllPairsOf(in, last);
  EXPECT_EQ(last, DxfPairs::State::End);
  ASSERT_EQ(pairs.size(), 7u + 2 * kPoints);
  for (int k = 0; k < kPoints; ++k) {
    ASSERT_EQ(pairs[7 + 2 * std::size_t(k)].value, std::to_string(k) + ".125") << k;
    ASSERT_EQ(pairs[8 + 2 * std::size_t(k)].value, std::to_string(-k)) << k;
  }
}

}  // namespace
}  // namespace tav
