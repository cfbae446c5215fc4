#include "database/measure_format.h"

#include <cmath>
#include <numeric>

#include "database/number_text.h"
#include "database/units.h"
#include "program/entry_message.h"
#include "program/program.h"

namespace tav {

namespace {

constexpr char kFootMark = '\'';
constexpr char kInchMark = '"';

// Every call starts from an empty result and parts of "0", so a caller never reads an old text.
void startFormat(Program& p) {
  const std::string zero(1, '0');
  p.frmMain.Text3.text.clear();
  p.frmMain.dime1.text = zero;
  p.frmMain.dime2.text = zero;
  p.frmMain.dime3.text = zero;
}

// Rebuilds text in calc with every '.' written as ',' and returns it.
std::string withDecimalComma(Program& p, const std::string& text) {
  std::string& calc = p.frmMain.calc.text;
  calc.clear();
  for (char c : text) calc += (c == '.') ? ',' : c;
  return calc;
}

// n/64 in lowest terms ("1/2", "3/64").
std::string sixtyFourths(int n) {
  int g = std::gcd(n, 64);
  return formatInteger(n / g) + "/" + formatInteger(64 / g);
}

// Feet, inches and a fraction of an inch rounded to numTolerance. The feet and the inches carry
// into the next foot or inch when the remainder lies within half a rounding step below it, so
// the fraction never shows a whole inch and the inches never show 12.
void formatFeetAndInches(Program& p) {
  const float v = p.measValue;
  const float tol = p.numTolerance;
  const float h = tol * 6;  // half the rounding step, in drawing units

  double feet = roundHalfEven(v / 144.0f);
  if (float(h + v) < feet * 144) feet -= 1;
  const float r = float(v - feet * 144);

  double inches = roundHalfEven(r / 12.0f);
  if (float(h + r) < inches * 12) inches -= 1;
  if (h > r) inches = 0;

  const float f = float((r - inches * 12) / 12);
  double k = 0;  // a zero or unusable step leaves the fraction at 0
  if (tol > 0 && std::isfinite(tol)) {
    k = roundHalfEven(f / tol);
    if (float(tol * k) > 1) k -= 1;
  }
  const float q = float(tol * k);

  // The largest n/64 (n up to 63) whose lower half step (2n - 1)/128 lies below q.
  int n = 0;
  while (n < 63 && (2.0 * (n + 1) - 1) / 128 < q) ++n;
  const std::string fraction = n > 0 ? sixtyFourths(n) + kInchMark : std::string(1, '0');

  const std::string feetText = formatWhole(feet);
  const std::string inchText = formatWhole(inches);
  p.frmMain.dime1.text = feetText;
  p.frmMain.dime2.text = inchText;
  p.frmMain.dime3.text = fraction;

  std::string& out = p.frmMain.Text3.text;
  if (feetText != "0") {
    out = feetText + kFootMark + "-" + inchText;
    out += (fraction != "0") ? " " + fraction : std::string(1, kInchMark);
  } else if (inchText == "0") {
    out = fraction;
  } else {
    out = inchText + ((fraction != "0") ? " " + fraction : std::string(1, kInchMark));
  }
}

// Whole metres and centimetres with three decimals. The value is rounded to thousandths of a
// centimetre once, before it is split, so the centimetres are never negative and never reach
// 100 ("1m 0.000cm", not "0m 100.000cm" or "1m -0.000cm").
void formatMetricLength(Program& p) {
  const double c = double(p.measValue) * kCmPerUnit;
  p.measValue = float(c);

  double thousandths = roundHalfEven(c * 1000);
  const bool negative = thousandths < 0;
  thousandths = std::fabs(thousandths);
  const double metres = std::floor(thousandths / 100000);
  const double rest = thousandths - metres * 100000;

  if (metres > 0) p.frmMain.dime1.text = formatWhole(metres) + "m ";
  p.frmMain.dime2.text = formatZero000(rest / 1000) + "cm";

  std::string text = negative ? "-" : "";
  if (metres > 0) text += p.frmMain.dime1.text;
  text += p.frmMain.dime2.text;
  if (p.decimalComma == 1) text = withDecimalComma(p, text);
  p.frmMain.Text3.text = text;
}

// True when the value lies above the half at the cut digit `at` of its seven-digit text, a 5
// there: its exact text shows a non-zero digit after that 5, also beyond the seven digits shown.
// Where the seven-digit text shows a 5, the exact text has the same digits up to it, or a 4
// followed by nines (a value below the half).
bool aboveTheHalf(float value, std::size_t at) {
  const std::string exact = formatFloatExact(value);
  return exact.size() > at && exact[at] == '5' && exact.find_first_not_of('0', at + 1) != std::string::npos;
}

// The value of a float's seven-digit text cut after `keep` decimals, raised by one unit of the
// last kept decimal when the value lies above the half: a first cut digit of 6 to 9, or a 5
// followed by any non-zero digit. A 5 with nothing after it is cut without raising. Sets dime2
// to the cut digit and dime3 to the cut text when digits were cut.
double cutDecimals(Program& p, float value, int keep) {
  const std::string text = formatFloat7(value);
  double c = 0;
  std::size_t point = text.find('.');
  if (point != std::string::npos && text.size() > point + keep + 1) {
    const std::size_t at = point + keep + 1;
    const char digit = text[at];
    const std::string cut = text.substr(0, at);
    p.frmMain.dime2.text = std::string(1, digit);
    p.frmMain.dime3.text = cut;
    parseNumber(cut, c);
    if (digit > '5' || (digit == '5' && aboveTheHalf(value, at))) c += std::pow(10.0, -keep);
  } else {
    parseNumber(text, c);
  }
  return c;
}

// Inches with three decimals.
void formatDecimalInches(Program& p) {
  const double c = cutDecimals(p, p.measValue / 12.0f, 3);
  p.frmMain.dime1.text = formatHash000(c) + kInchMark;
  p.frmMain.Text3.text = p.frmMain.dime1.text;
}

// Feet with two decimals for a length in "2f"; square feet, or square metres in "br", for an
// area handed over as square units / 144.
void formatTwoPlaces(Program& p) {
  p.measValue = p.measValue / 144.0f;
  const bool metric = p.numStyle == "br";
  if (metric) p.measValue = float(p.measValue / kSquareFeetPerSquareMetre);

  const double c = cutDecimals(p, p.measValue, 2);
  std::string text = formatHash00(c);
  if (!metric) {
    text += kFootMark;
  } else {
    text += "m";
    if (p.decimalComma == 1) text = withDecimalComma(p, text);
  }
  p.frmMain.dime1.text = text;
  p.frmMain.Text3.text = text;
}

}  // namespace

void FormatAreaMeasurement(Program& p) {
  startFormat(p);
  if (!std::isfinite(p.measValue)) return;  // nothing sensible to show: Text3 stays empty
  formatTwoPlaces(p);
}

std::string FormattedLength(Program& p, float length) {
  p.measValue = length;
  startFormat(p);
  if (std::isfinite(p.measValue)) {
    if (p.numStyle == "br")
      formatMetricLength(p);
    else if (p.numStyle == "2f")
      formatTwoPlaces(p);
    else if (p.numStyle == "3i")
      formatDecimalInches(p);
    else
      formatFeetAndInches(p);
  }
  return p.frmMain.Text3.text;
}

void FormatMeasurement(Program& p) {
  FormattedLength(p, p.measValue);
  if (p.commands.row(p.funcName).showsDistance) ShowMessageOverTypedValue(p, "Distance = " + p.frmMain.Text3.text);
}

}  // namespace tav
