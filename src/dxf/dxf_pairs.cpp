#include "dxf/dxf_pairs.h"

#include <cstring>

namespace tav {

namespace {

// A group code: a whole number, optionally signed, with blanks around it; -1 when the line is
// none. Codes are at most four digits in any file.
bool readCode(std::string_view line, int& code) {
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

}  // namespace

DxfPairs::DxfPairs(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {
  if (bytes.size() >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
}

bool DxfPairs::nextLine(std::string_view& line) {
  if (at_ == end_) return false;
  const char* start = at_;
  while (at_ != end_ && *at_ != '\r' && *at_ != '\n') ++at_;
  line = std::string_view(start, std::size_t(at_ - start));
  if (at_ != end_) at_ += (*at_ == '\r' && at_ + 1 != end_ && at_[1] == '\n') ? 2 : 1;
  return true;
}

DxfPairs::State DxfPairs::next(DxfPair& pair) {
  if (putBack_) {
    putBack_ = false;
    pair = last_;
    return State::Pair;
  }
  if (state_ != State::Pair) return state_;
  std::string_view codeLine;
  if (!nextLine(codeLine)) return state_ = first_ ? State::NotDxf : State::End;
  if (!readCode(codeLine, last_.code)) {
    // A blank last line after the last pair is only the file's end.
    if (!first_ && at_ == end_ && blank(codeLine)) return state_ = State::End;
    return state_ = first_ ? State::NotDxf : State::Damaged;
  }
  first_ = false;
  if (!nextLine(last_.value)) return state_ = State::Damaged;
  pair = last_;
  return State::Pair;
}

}  // namespace tav
