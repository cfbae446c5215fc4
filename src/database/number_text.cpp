#include "database/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace tav {

namespace {

// Fixed-point text of v with exactly `decimals` decimals, rounded from the exact binary value
// (ties to even). A value that rounds to zero carries no minus sign.
std::string fixedText(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// Splits "-12.345" into sign, integer digits and the rest (the point and the decimals).
struct FixedParts {
  bool negative;
  std::string whole;
  std::string rest;
};

FixedParts splitFixed(const std::string& s) {
  FixedParts f{false, s, ""};
  if (!f.whole.empty() && f.whole[0] == '-') {
    f.negative = true;
    f.whole.erase(0, 1);
  }
  std::size_t dot = f.whole.find('.');
  if (dot != std::string::npos) {
    f.rest = f.whole.substr(dot);
    f.whole.erase(dot);
  }
  return f;
}

// Pattern with no forced integer digit: ".50" for 0.5.
std::string hashPattern(double v, int decimals) {
  FixedParts f = splitFixed(fixedText(v, decimals));
  if (f.whole == "0") f.whole.clear();
  return (f.negative ? "-" : "") + f.whole + f.rest;
}

}  // namespace

double roundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  double lower = std::floor(v);
  double diff = v - lower;
  if (diff > 0.5) return lower + 1;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::string formatBox000(double v, int decimalComma) {
  FixedParts f = splitFixed(fixedText(v, 3));
  if (f.whole.size() < 3) f.whole.insert(0, 3 - f.whole.size(), '0');
  if (decimalComma == 1) f.rest[0] = ',';
  return (f.negative ? "-" : "") + f.whole + f.rest;
}

std::string formatHash00(double v) { return hashPattern(v, 2); }

std::string formatHash000(double v) { return hashPattern(v, 3); }

std::string formatZero000(double v) { return fixedText(v, 3); }

namespace {

// Scientific text ("-1.2345e+02") written out without an exponent ("-123.45"), with no trailing
// zeros after the point.
std::string withoutExponent(std::string sci) {
  const bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  const std::size_t e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits = sci.substr(0, 1) + (e > 2 ? sci.substr(2, e - 2) : "");  // point removed
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  const int pointAfter = exponent + 1;  // digits before the decimal point
  if (pointAfter <= 0) {
    out = "0." + std::string(std::size_t(-pointAfter), '0') + digits;
  } else if (std::size_t(pointAfter) >= digits.size()) {
    out = digits + std::string(std::size_t(pointAfter) - digits.size(), '0');
  } else {
    out = digits.substr(0, std::size_t(pointAfter)) + "." + digits.substr(std::size_t(pointAfter));
  }
  return negative ? "-" + out : out;
}

// The text of the values that have no digits.
const char* specialText(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
  if (v == 0) return "0";
  return nullptr;
}

}  // namespace

std::string formatFloat7(float v) {
  if (const char* special = specialText(v)) return special;
  // Seven significant digits in scientific form, then written out without an exponent.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, double(v), std::chars_format::scientific, 6);
  return withoutExponent(std::string(buf, res.ptr));
}

std::string formatFloatExact(float v) {
  if (const char* special = specialText(v)) return special;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return withoutExponent(std::string(buf, res.ptr));
}

std::string formatInteger(long long v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string formatWhole(double v) { return fixedText(roundHalfEven(v), 0); }

bool parseNumber(std::string_view text, double& out) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  std::string_view s = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (s[0] == '+') {
    s.remove_prefix(1);
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  }
  // The number is read from a copy with '.' for ','; a short one is copied without allocating.
  char buffer[64];
  std::string longCopy;
  char* copy = buffer;
  if (s.size() > sizeof buffer) {
    longCopy.resize(s.size());
    copy = longCopy.data();
  }
  for (std::size_t k = 0; k < s.size(); ++k) copy[k] = s[k] == ',' ? '.' : s[k];
  double v = 0;
  const char* end = copy + s.size();
  auto res = std::from_chars(copy, end, v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace tav
