#include "dxf/format/reals.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "dxf/format/values.h"

namespace tav {

namespace {

using Wide = unsigned __int128;

// 10^k for k = 0..22, each exact.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A value rounded to 7 significant digits (half to even), as printf's "%.7g" rounds it: the
// digits (10^6 <= digits < 10^7) and the power of ten of the first.
struct SevenDigits {
  std::uint32_t digits = 0;
  int exponent = 0;
  bool negative = false;
};

// 5^k and 10^k in 128 bits, as far as seven digits need them (a float's 24-bit m 5^44 < 2^127, a
// double's 53-bit m 5^32 < 2^128, 10^33 < 2^110).
constexpr auto kWidePowers = [] {
  struct {
    Wide five[45], ten[34];
  } t{};
  t.five[0] = t.ten[0] = 1;
  for (int k = 1; k < 45; ++k) t.five[k] = t.five[k - 1] * 5;
  for (int k = 1; k < 34; ++k) t.ten[k] = t.ten[k - 1] * 10;
  return t;
}();

// A binary value |v| = m 2^q with a mantissa m of `Bits` bits (24 for a float, 53 for a double).
template <int Bits>
struct Binary {
  std::uint64_t m;
  int q;
  // The largest s for which m 5^s stays within 64 bits, and within 128.
  static constexpr int kFiveIn64 = [] {
    int s = 0;
    while ((Wide(1) << Bits) * kWidePowers.five[s + 1] <= Wide(~std::uint64_t(0))) ++s;
    return s;
  }();
  static constexpr int kFiveIn128 = Bits == 24 ? 44 : 32;
};

// |v| 10^s as a whole number and what it leaves over, for the rounding: |v| 10^s = whole + rest /
// (2 half). In 64 bits where they hold it (the coordinates of drawings), else in 128.
struct Scaled {
  Wide whole, rest, half;
};
template <int Bits>
Scaled scaled(Binary<Bits> b, int s) {
  const std::uint64_t m = b.m;
  const int q = b.q;
  if (s >= 0) {
    const int shift = q + s;
    if (s <= Binary<Bits>::kFiveIn64 && shift > -64 && shift <= 0) {
      const std::uint64_t n = m * std::uint64_t(kWidePowers.five[s]);
      if (shift == 0) return {n, 0, 0};
      return {n >> -shift, n & ((std::uint64_t(1) << -shift) - 1), std::uint64_t(1) << (-shift - 1)};
    }
    const Wide n = Wide(m) * kWidePowers.five[s];
    if (shift >= 0) return {n << shift, 0, 0};
    return {n >> -shift, n & ((Wide(1) << -shift) - 1), Wide(1) << (-shift - 1)};
  }
  // |v| >= 10^7: m 2^q divided by 10^-s, or m by 10^-s 2^-q when q is negative (a double below
  // 2^53, whose -s is at most 9).
  const Wide divisor = q >= 0 ? kWidePowers.ten[-s] : kWidePowers.ten[-s] << -q;
  const Wide n = q >= 0 ? Wide(m) << q : Wide(m);
  return {n / divisor, (n % divisor) * 2, divisor};
}

// The seven digits of |v| = m 2^q, worked out exactly: |v| 10^s for s = 6 - exponent is rounded
// once (half to even) in whole numbers (m 5^s shifted for s >= 0, divided by a power of ten
// below). The exponent is first taken from q (log10 2 = 0.30103) and put right by the size of the
// digits. None where the numbers would leave 128 bits.
template <int Bits>
std::optional<SevenDigits> sevenDigitsOf(Binary<Bits> b, bool negative) {
  // floor((q + Bits) log10 2), which is the exponent or one above it.
  int exponent = ((b.q + Bits) * 78913) >> 18;
  for (int tries = 0; tries < 3; ++tries) {
    const int s = 6 - exponent;
    if (s > Binary<Bits>::kFiveIn128 || s < -33) return std::nullopt;
    if (s < 0 && (b.q > 128 - Bits || (b.q < 0 && -s > 9))) return std::nullopt;
    Scaled v = scaled(b, s);
    if (v.whole >= 10'000'000) {
      ++exponent;
      continue;
    }
    if (v.whole < 1'000'000) {
      --exponent;
      continue;
    }
    if (v.rest > v.half || (v.rest == v.half && v.half != 0 && (v.whole & 1))) ++v.whole;
    SevenDigits d{std::uint32_t(v.whole), exponent, negative};
    if (d.digits == 10'000'000) d.digits = 1'000'000, ++d.exponent;
    return d;
  }
  return std::nullopt;
}

// The seven digits of a normal float or double; none for zero, a subnormal, an infinity or NaN.
std::optional<SevenDigits> sevenDigitsOf(float f) {
  if (!std::isnormal(f)) return std::nullopt;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
  const Binary<24> b{(bits & 0x7FFFFF) | 0x800000, int((bits >> 23) & 0xFF) - 150};  // in [2^(q+23), 2^(q+24))
  return sevenDigitsOf(b, f < 0);
}
std::optional<SevenDigits> sevenDigitsOf(double v) {
  if (!std::isnormal(v)) return std::nullopt;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const Binary<53> b{(bits & 0xFFFFFFFFFFFFF) | (std::uint64_t(1) << 52), int((bits >> 52) & 0x7FF) - 1075};
  return sevenDigitsOf(b, v < 0);
}

// Seven digits in the layout of "%.7g": fixed from 10^-4 to below 10^7, else one digit, the
// point and the rest with the exponent E, its sign and at least two digits; trailing zeros of
// the fraction and a bare point dropped.
std::string_view layOut(char (&buffer)[40], const SevenDigits& d) {
  char digits[7];
  for (int k = 6, v = int(d.digits); k >= 0; --k, v /= 10) digits[k] = char('0' + v % 10);
  int last = 7;  // the fraction's digits end before the trailing zeros
  char* out = buffer;
  if (d.negative) *out++ = '-';
  const auto fraction = [&](int from) {
    while (last > from && digits[last - 1] == '0') --last;
    if (last > from) {
      *out++ = '.';
      for (int k = from; k < last; ++k) *out++ = digits[k];
    }
  };
  if (d.exponent >= -4 && d.exponent < 7) {
    if (d.exponent >= 0) {
      for (int k = 0; k <= d.exponent; ++k) *out++ = digits[k];
      fraction(d.exponent + 1);
    } else {
      *out++ = '0';
      *out++ = '.';
      for (int k = 1; k < -d.exponent; ++k) *out++ = '0';
      while (last > 0 && digits[last - 1] == '0') --last;
      for (int k = 0; k < last; ++k) *out++ = digits[k];
    }
  } else {
    *out++ = digits[0];
    fraction(1);
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int e = std::abs(d.exponent);
    if (e >= 10) *out++ = char('0' + e / 10);
    else *out++ = '0';
    *out++ = char('0' + e % 10);
  }
  return {buffer, std::size_t(out - buffer)};
}

// The general form of v in `digits` significant digits with a capital E; "0" for either zero.
template <typename Real>
std::string_view general(char (&buffer)[40], Real v, int digits) {
  if (v == 0) return "0";  // also the -0 that 0 / -12 gives
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
  for (char* c = buffer; c != result.ptr; ++c)
    if (*c == 'e') *c = 'E';
  return {buffer, result.ptr};
}

// A value in 7 digits, as `general` writes it, from its digits when they are known.
template <typename Real>
std::string_view generalSeven(char (&buffer)[40], Real v, const std::optional<SevenDigits>& d) {
  return d ? layOut(buffer, *d) : general(buffer, v, 7);
}

// A decimal times a power of ten as the program's reading (ReadDxfReal) takes it: for at most 15
// significant digits and a power up to 10^22 either way, one product or quotient of two exact
// doubles, rounded once, which is the nearest double to the decimal, as the reading gives it;
// none for what the reading refuses (beyond the float range). Other decimals are not taken here.
bool nearestIsExact(int digits, int scale) { return digits <= 15 && scale <= 22 && scale >= -22; }
std::optional<double> nearestDouble(std::uint64_t mantissa, int scale, bool negative) {
  const double magnitude = scale >= 0 ? double(mantissa) * kPowersOfTen[scale] : double(mantissa) / kPowersOfTen[-scale];
  if (!(magnitude <= std::numeric_limits<float>::max())) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

// What the program's reading takes a text that `general` wrote for, without its copy of the
// text where nearestDouble applies; any other text is read by ReadDxfReal.
std::optional<double> readBack(std::string_view text) {
  std::uint64_t mantissa = 0;
  int digits = 0, scale = 0;  // significant digits taken; the power of ten the mantissa is short of
  std::size_t k = text.size() > 0 && text[0] == '-' ? 1 : 0;
  bool point = false;
  for (; k < text.size() && text[k] != 'E'; ++k) {
    if (text[k] == '.') {
      point = true;
      continue;
    }
    if (text[k] < '0' || text[k] > '9') return ReadDxfReal(text);  // "inf" of a float too large
    if (mantissa == 0 && text[k] == '0') {  // a leading zero
      if (point) --scale;
      continue;
    }
    mantissa = mantissa * 10 + std::uint64_t(text[k] - '0');
    ++digits;
    if (point) --scale;
  }
  if (k < text.size()) {  // E, a sign and at least two digits
    int exponent = 0;
    for (std::size_t e = k + 2; e < text.size(); ++e) exponent = exponent * 10 + (text[e] - '0');
    scale += k + 1 < text.size() && text[k + 1] == '-' ? -exponent : exponent;
  }
  if (!nearestIsExact(digits, scale)) return ReadDxfReal(text);
  return nearestDouble(mantissa, scale, text[0] == '-');
}

}  // namespace

void AppendDxfReal(std::string& out, float v) {
  char buffer[40];
  out += v == 0 ? std::string_view("0") : generalSeven(buffer, v, sevenDigitsOf(v));
}

void AppendDxfReal(std::string& out, double v) {
  char buffer[40];
  out += general(buffer, v, 15);
}

void AppendDxfReal(std::string& out, double v, DxfReadBack back, int fewest) {
  char buffer[40];
  if (!std::isfinite(v)) {
    out += general(buffer, v, 17);
    return;
  }
  if (v == 0) {
    out += '0';  // also the -0 that 0 / -12 gives
    return;
  }
  const float stored = back(v);
  if (fewest <= 7) {
    // Seven digits are those of v itself, the nearest 7-digit number, read back from the digits.
    const std::optional<SevenDigits> seven = sevenDigitsOf(v);
    const std::string_view text = generalSeven(buffer, v, seven);
    const std::optional<double> read = seven && nearestIsExact(7, seven->exponent - 6)
                                           ? nearestDouble(seven->digits, seven->exponent - 6, seven->negative)
                                           : readBack(text);
    if (read && back(*read) == stored) {
      out += text;
      return;
    }
  }
  for (int digits = std::max(fewest, 8); digits < 17; ++digits) {
    const std::string_view text = general(buffer, v, digits);
    const std::optional<double> read = readBack(text);
    if (read && back(*read) == stored) {
      out += text;
      return;
    }
  }
  out += general(buffer, v, 17);
}

}  // namespace tav
