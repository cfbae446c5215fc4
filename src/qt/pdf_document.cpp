#include "qt/pdf_document.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <thread>

namespace tav {

void appendPdfInteger(std::string& out, long long value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, std::size_t(end - text));
}

void appendPdfNumber(std::string& out, double value, int decimals) {
  // Nothing a page holds is near the range a reader takes; a value that is not finite is written
  // as 0 so that the file stays readable.
  if (!std::isfinite(value)) value = 0;
  static constexpr long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  decimals = decimals < 0 ? 0 : decimals > 8 ? 8 : decimals;
  const long long scale = kPowers[decimals];
  // The value in whole units of its last place. A page writes some hundred thousand numbers:
  // their digits come from this whole number rather than from a formatted double.
  const double units = std::round(value * double(scale));
  if (std::fabs(units) < 1e15) {
    char text[32];
    char* end = text;
    auto digits = static_cast<long long>(units);
    if (digits < 0) *end++ = '-', digits = -digits;
    end = std::to_chars(end, text + 20, digits / scale).ptr;
    if (long long fraction = digits % scale) {
      *end++ = '.';
      for (int k = decimals - 1; k >= 0; --k, fraction /= 10) end[k] = char('0' + fraction % 10);
      end += decimals;
      while (end[-1] == '0') --end;  // no trailing zeros
    }
    out.append(text, std::size_t(end - text));
    return;
  }
  const double rounded = units / double(scale);
  if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) {
    appendPdfInteger(out, static_cast<long long>(rounded));
    return;
  }
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  out.append(text, end);
}

PdfDocument::PdfDocument() {
  // The comment of high bytes tells transfer programs that the file is binary.
  bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int PdfDocument::reserve() {
  offsets_.push_back(-1);
  return int(offsets_.size());
}

void PdfDocument::begin(int number) {
  offsets_[std::size_t(number) - 1] = static_cast<long long>(bytes_.size());
  appendPdfInteger(bytes_, number);
  bytes_ += " 0 obj\n";
}

void PdfDocument::object(int number, std::string_view value) {
  begin(number);
  bytes_ += value;
  bytes_ += "\nendobj\n";
}

namespace {

// Data too short to gain from compression is written as it is.
constexpr std::size_t kLeastCompressed = 4096;

// The data as a zlib stream, as Flate decoding takes it, at the fastest level; empty when it
// would not be shorter.
std::string deflated(std::string_view data) {
  if (data.size() < kLeastCompressed) return {};
  // qCompress puts the length in 4 bytes before the zlib stream.
  const QByteArray packed = qCompress(reinterpret_cast<const uchar*>(data.data()), qsizetype(data.size()), 1);
  if (packed.size() <= 4 || std::size_t(packed.size() - 4) >= data.size()) return {};
  return std::string(packed.constData() + 4, std::size_t(packed.size() - 4));
}

}  // namespace

void PdfDocument::writeStream(int number, std::string_view entries, std::string_view data, const std::string& packed) {
  const std::string_view body = packed.empty() ? data : std::string_view(packed);
  begin(number);
  bytes_ += "<< ";
  bytes_ += entries;
  bytes_ += packed.empty() ? " /Length " : " /Filter /FlateDecode /Length ";
  appendPdfInteger(bytes_, static_cast<long long>(body.size()));
  bytes_ += " >>\nstream\n";
  bytes_ += body;
  bytes_ += "\nendstream\nendobj\n";
}

void PdfDocument::stream(int number, std::string_view entries, std::string_view data) {
  writeStream(number, entries, data, deflated(data));
}

void PdfDocument::streams(const std::vector<int>& numbers, const std::vector<std::string_view>& data) {
  std::vector<std::string> packed(data.size());
  {
    // This thread and one more for each further core, each taking the next piece not yet taken.
    // Threads the system will not give leave their share to the others.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
      for (std::size_t k = next++; k < data.size(); k = next++) packed[k] = deflated(data[k]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(data.size(), cores) - (data.empty() ? 0 : 1);
    std::vector<std::jthread> workers;
    try {
      for (std::size_t w = 0; w < helpers; ++w) workers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
  }
  std::size_t total = bytes_.size();
  for (std::size_t k = 0; k < data.size(); ++k) total += (packed[k].empty() ? data[k].size() : packed[k].size()) + 100;
  bytes_.reserve(total);
  for (std::size_t k = 0; k < data.size() && k < numbers.size(); ++k) writeStream(numbers[k], "", data[k], packed[k]);
}

const std::string& PdfDocument::finish(int root, int info) {
  const long long table = static_cast<long long>(bytes_.size());
  bytes_ += "xref\n0 ";
  appendPdfInteger(bytes_, static_cast<long long>(offsets_.size()) + 1);
  bytes_ += "\n0000000000 65535 f \n";
  for (const long long offset : offsets_) {
    char entry[32];
    // An object reserved and never written is listed as free.
    if (offset < 0) std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
    else std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", offset);
    bytes_ += entry;
  }
  bytes_ += "trailer\n<< /Size ";
  appendPdfInteger(bytes_, static_cast<long long>(offsets_.size()) + 1);
  bytes_ += " /Root ";
  appendPdfInteger(bytes_, root);
  bytes_ += " 0 R /Info ";
  appendPdfInteger(bytes_, info);
  bytes_ += " 0 R >>\nstartxref\n";
  appendPdfInteger(bytes_, table);
  bytes_ += "\n%%EOF\n";
  return bytes_;
}

}  // namespace tav
