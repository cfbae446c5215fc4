#pragma once
// format/: what any DXF file is made of, which the other DXF folders build on: its pairs
// (here), numbers and values, names, vocabulary and colour index, text codes, angles and the
// vector its points are read into.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tav {

// One group of a DXF file: its code and its value text.
struct DxfPair {
  int code = 0;
  std::string_view value;
};

// Hands out the pairs of a DXF file, text or binary, each value as the text a text file gives it.
//
// Text: lines end at CR LF, LF or CR and strictly alternate: a group-code line (a whole number,
// blanks around it allowed), then its value line. A UTF-8 byte-order mark before the first code
// is skipped.
//
// Binary: the 22-byte sentinel "AutoCAD Binary DXF" CR LF SUB NUL, then pairs: a group code of one
// byte (255 followed by the code in two bytes for larger ones) in files of AC1009 and older, of
// two bytes in later ones, all little-endian; the version is the header's $ACADVER when it stands
// in the first 1024 bytes, AC1009 otherwise. The value's form follows the code: NUL-terminated
// text, a double, a 16-, 32- or 64-bit integer, a byte, or a chunk of bytes after a length byte.
// Numbers come out as their decimal text (a double as the shortest text that reads back as it),
// chunks as upper-case hexadecimal digits, as a text file writes them.
//
// A value stays valid as long as both this object and the bytes it reads.
class DxfPairs {
 public:
  enum class State {
    Pair,     // a pair was handed out
    End,      // the file ended between two pairs
    Damaged,  // a code line that is no number, or a file that ends inside a pair
    NotDxf,   // the very first code line is no number, or the file holds no pair at all
  };

  explicit DxfPairs(std::string_view bytes);

  // The next pair; anything but Pair sticks, and every later call gives it again.
  State next(DxfPair& pair);
  // The pair last handed out is handed out again by the next call.
  void putBack() { putBack_ = true; }

 private:
  bool nextLine(std::string_view& line);
  State nextText();
  State nextBinary();
  bool binaryCode(int& code);
  bool binaryValue(int code, std::string_view& value);
  std::string_view keep(std::string_view text);

  const char* at_;
  const char* end_;
  DxfPair last_;
  State state_ = State::Pair;
  bool first_ = true;
  bool putBack_ = false;
  bool binary_ = false;
  bool shortCodes_ = false;  // a binary file's codes are one byte
  // The texts of a binary file's numbers, in blocks that never move.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockUsed_ = 0;
};

// Hands `each` the values of a DXF file's pairs, text or binary, up to its pair (0, EOF), that
// hold a byte 80 to FF, in file order, until it returns false; whether it never did. They are the
// strings that tell in which code page the file was written (a number's text and a binary file's
// chunk are ASCII). A text file's are its lines that hold such a byte, found without reading it
// pair by pair: in a file that reads every line is a code (a number) or a value, and the first
// line "EOF" after a line of the code 0 is its end (a line "EOF" anywhere else would be a code
// line, which is no number).
bool EachDxfStringWithHighBytes(std::string_view bytes, const std::function<bool(std::string_view)>& each);

}  // namespace tav
