#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Appends a number as a PDF file writes it: whole numbers without a point, others with at most
// `decimals` places and no trailing zeros.
void appendPdfNumber(std::string& out, double value, int decimals = 3);
void appendPdfInteger(std::string& out, long long value);

// A PDF file built in memory object by object. Each object's offset is kept for the
// cross-reference table that ends the file.
class PdfDocument {
 public:
  PdfDocument();
  // A number for an object written later; objects may be written in any order.
  int reserve();
  // Writes object `number`: a dictionary, an array or any other value.
  void object(int number, std::string_view value);
  // Writes object `number` as a stream: the `entries` of its dictionary (without its length and
  // filter) and its data, compressed with the fastest deflate when it is large enough to gain.
  void stream(int number, std::string_view entries, std::string_view data);
  // Writes objects `numbers` as streams of `data` with no entries of their own, compressed on
  // threads of their own at once.
  void streams(const std::vector<int>& numbers, const std::vector<std::string_view>& data);
  // Ends the file with the cross-reference table and the trailer naming the catalog `root` and
  // the information dictionary `info`, and gives the whole file.
  const std::string& finish(int root, int info);

 private:
  void begin(int number);
  void writeStream(int number, std::string_view entries, std::string_view data, const std::string& packed);
  std::string bytes_;
  std::vector<long long> offsets_;  // by object number less one; -1 until written
};

}  // namespace tav
