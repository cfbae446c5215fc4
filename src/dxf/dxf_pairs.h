#pragma once
#include <string_view>

namespace tav {

// One group of a DXF file: its code and its value line.
struct DxfPair {
  int code = 0;
  std::string_view value;
};

// Hands out the pairs of a text DXF file. Lines end at CR LF, LF or CR and strictly alternate: a
// group-code line (a whole number, blanks around it allowed), then its value line. A UTF-8
// byte-order mark before the first code is skipped.
class DxfPairs {
 public:
  enum class State {
    Pair,     // a pair was handed out
    End,      // the file ended between two pairs
    Damaged,  // a code line that is no number, or a file that ends inside a pair
    NotDxf,   // the very first code line is no number: not a text DXF file
  };

  explicit DxfPairs(std::string_view bytes);

  // The next pair; anything but Pair sticks, and every later call gives it again.
  State next(DxfPair& pair);
  // The pair last handed out is handed out again by the next call.
  void putBack() { putBack_ = true; }

 private:
  bool nextLine(std::string_view& line);

  const char* at_;
  const char* end_;
  DxfPair last_;
  State state_ = State::Pair;
  bool first_ = true;
  bool putBack_ = false;
};

}  // namespace tav
