// MTEXT: its groups, its paragraphs laid out in lines, and one text a line in its own axes.
#include "dxf/kinds/mtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "database/number_text.h"
#include "dxf/format/text_codes.h"
#include "dxf/kinds/kinds.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

bool mtextDigit(char c) { return c >= '0' && c <= '9'; }

// Splits an MTEXT's text into paragraphs, removing its formatting codes. Plain bytes gather in
// `run_` and are decoded as a TEXT's are whenever a code interrupts them.
class MTextReader {
 public:
  MTextReader(std::string_view s, bool utf8) : s_(s), utf8_(utf8) {}

  std::vector<std::string> paragraphs() {
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '\\')
        command();
      else if (c != '{' && c != '}')  // a group's braces only scope its formatting
        run_ += c;
    }
    flush();
    if (!paragraph_.empty()) endParagraph();
    return std::move(paragraphs_);
  }

 private:
  // Decoded text into the paragraph: a line feed, from "^J" or in the bytes themselves, ends the
  // paragraph; a carriage return is dropped.
  void append(const std::string& decoded) {
    for (const char c : decoded) {
      if (c == '\n')
        endParagraph();
      else if (c != '\r')
        paragraph_ += c;
    }
  }

  void flush() {
    append(DecodeDxfText(run_, utf8_));
    run_.clear();
  }

  void endParagraph() {
    paragraphs_.push_back(std::move(paragraph_));
    paragraph_.clear();
  }

  // The code after a backslash.
  void command() {
    if (at_ >= s_.size()) return;  // a backslash that ends the text
    const char c = s_[at_++];
    switch (c) {
      case '\\': case '{': case '}':
        flush();
        paragraph_ += c;
        return;
      case 'P': case 'N':
        flush();
        endParagraph();
        return;
      case '~':
        run_ += ' ';
        return;
      case 'S':
        flush();
        stack();
        return;
      case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'X':
        return;
      case 'A':
        skipCharacter();
        return optionalTerminator();
      case 'C': case 'c':
        while (at_ < s_.size() && mtextDigit(s_[at_])) ++at_;
        return optionalTerminator();
      case 'H': case 'W': case 'T': case 'Q':
        number(c != 'Q');
        return optionalTerminator();
      case 'p': case 'f': case 'F':
        at_ = std::min(s_.find(';', at_), s_.size());
        if (at_ < s_.size()) ++at_;
        return;
      default:
        // Not a code of an MTEXT: the backslash stays, and "\U+" goes on to the decoding.
        run_ += '\\';
        run_ += c;
        return;
    }
  }

  // One character, all of its bytes in a UTF-8 text.
  void skipCharacter() {
    if (at_ < s_.size()) ++at_;
    if (utf8_)
      while (at_ < s_.size() && (static_cast<unsigned char>(s_[at_]) & 0xC0) == 0x80) ++at_;
  }

  void optionalTerminator() {
    if (at_ < s_.size() && s_[at_] == ';') ++at_;
  }

  // A number such as "-1.5e3" at the current place, and an "x" after it when `factor` allows
  // one; nothing is passed over when there is no number.
  void number(bool factor) {
    std::size_t k = at_;
    if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
    const std::size_t digits = k;
    while (k < s_.size() && mtextDigit(s_[k])) ++k;
    if (k == digits) return;
    if (k < s_.size() && s_[k] == '.')
      for (++k; k < s_.size() && mtextDigit(s_[k]);) ++k;
    if (k + 1 < s_.size() && (s_[k] == 'e' || s_[k] == 'E')) {
      std::size_t e = k + 1;
      if (s_[e] == '+' || s_[e] == '-') ++e;
      if (e < s_.size() && mtextDigit(s_[e])) {
        while (e < s_.size() && mtextDigit(s_[e])) ++e;
        k = e;
      }
    }
    if (factor && k < s_.size() && s_[k] == 'x') ++k;
    at_ = k;
  }

  // A stack up to its ";" (a backslash takes the character after it as it is): the part above,
  // a "/", the part below, divided at the first "/", "#" or caret. A caret that starts a caret
  // code ("^ " a caret, "^@" to "^_" the control characters) is read as that code, so "^ "
  // divides too; line breaks in a stack are blanks.
  void stack() {
    std::string parts[2];
    int part = 0;
    while (at_ < s_.size() && s_[at_] != ';') {
      const char c = s_[at_++];
      const char next = at_ < s_.size() ? s_[at_] : '\0';
      if (c == '\\' && at_ < s_.size()) {
        parts[part] += s_[at_++];
      } else if (c == '^' && next >= '@' && next <= '_') {
        (parts[part] += c) += next;
        ++at_;
      } else if (part == 0 && (c == '/' || c == '#' || c == '^')) {
        if (c == '^' && next == ' ') ++at_;
        part = 1;
      } else {
        parts[part] += c;
      }
    }
    if (at_ < s_.size()) ++at_;  // the ";"
    std::string shown = DecodeDxfText(parts[0], utf8_);
    if (part == 1) (shown += '/') += DecodeDxfText(parts[1], utf8_);
    std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    paragraph_ += shown;
  }

  std::string_view s_;
  bool utf8_;
  std::size_t at_ = 0;
  std::string run_, paragraph_;
  std::vector<std::string> paragraphs_;
};

// The groups an MTEXT reads, each a number that may be missing.
struct MTextNumbers {
  std::optional<double> x10, y20, z30, x11, y21, z31, g40, g41, g44, g50, g71, ex, ey, ez;
  // Of an embedded object: its x axis, insertion point and reference width.
  std::optional<double> ox10, oy20, oz30, ox11, oy21, oz31, o40;

  std::optional<double>* field(int code, bool embedded) {
    if (embedded) {
      switch (code) {
        case 10: return &ox10;
        case 20: return &oy20;
        case 30: return &oz30;
        case 11: return &ox11;
        case 21: return &oy21;
        case 31: return &oz31;
        case 40: return &o40;
        default: return nullptr;
      }
    }
    switch (code) {
      case 10: return &x10;
      case 20: return &y20;
      case 30: return &z30;
      case 11: return &x11;
      case 21: return &y21;
      case 31: return &z31;
      case 40: return &g40;
      case 41: return &g41;
      case 44: return &g44;
      case 50: return &g50;
      case 71: return &g71;
      case 210: return &ex;
      case 220: return &ey;
      case 230: return &ez;
      default: return nullptr;
    }
  }
};

std::optional<DxfVec> groupVector(const std::optional<double>& x, const std::optional<double>& y,
                            const std::optional<double>& z) {
  if (!x && !y && !z) return std::nullopt;
  return DxfVec{x.value_or(0), y.value_or(0), z.value_or(0)};
}

bool nullVector(DxfVec v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Where the baselines of `lines` lines lie, up the MTEXT's y axis from its insertion point, by
// the attachment's row (0 top, 1 middle, 2 bottom).
std::vector<double> mtextBaselines(int row, std::size_t lines, double height, double pitch) {
  std::vector<double> up(lines);
  for (std::size_t k = 0; k < lines; ++k) up[k] = -height - double(k) * pitch;
  const double last = up.empty() ? 0 : up.back();
  const double shift = row == 0 ? 0 : row == 1 ? (-height + 2 * height / 3 + last) / 2 : last - height / 3;
  for (double& u : up) u -= shift;
  return up;
}

// A paragraph broken at blanks into lines no wider than `width`. Each line is measured whole as
// it grows; a paragraph that fits is measured once.
void wrapParagraph(const std::string& paragraph, double width, double height, const DxfTextMeasure& measure,
          std::vector<std::string>& lines) {
  if (!(measure(paragraph, height) > width)) {
    lines.push_back(paragraph);
    return;
  }
  std::string line;
  std::size_t at = 0;
  bool first = true;
  while (at < paragraph.size()) {
    const std::size_t wordStart = paragraph.find_first_not_of(' ', at);
    if (wordStart == std::string::npos) break;
    const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
    // The first word keeps the blanks before it, the paragraph's indent.
    const std::string_view blanks(paragraph.data() + at, wordStart - at);
    const std::string_view word(paragraph.data() + wordStart, wordEnd - wordStart);
    std::string longer = line;
    (longer += blanks) += word;
    if (first || !(measure(longer, height) > width)) {
      line = std::move(longer);
    } else {
      lines.push_back(std::move(line));
      line = word;
    }
    first = false;
    at = wordEnd;
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::optional<DxfMText> ReadDxfMText(std::span<const DxfPair> groups) {
  MTextNumbers n;
  DxfMText m;
  std::string chunks;
  std::string_view last;
  bool embedded = false;
  for (const DxfPair& g : groups) {
    if (g.code == 101) embedded = true;
    if (!embedded && g.code == 3) chunks += g.value;
    if (!embedded && g.code == 1) last = g.value;
    if (std::optional<double>* field = n.field(g.code, embedded)) {
      double v = 0;
      if (!parseNumber(g.value, v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
      *field = v;
    }
  }
  m.content = chunks + std::string(last);
  m.insert = groupVector(n.x10, n.y20, n.z30).value_or(groupVector(n.ox11, n.oy21, n.oz31).value_or(DxfVec{}));
  m.xAxis = groupVector(n.x11, n.y21, n.z31);
  if (!m.xAxis) m.xAxis = groupVector(n.ox10, n.oy20, n.oz30);
  if (m.xAxis && nullVector(*m.xAxis)) m.xAxis.reset();
  m.rotation = n.g50.value_or(0);
  m.extrusion = groupVector(n.ex, n.ey, n.ez).value_or(DxfVec{0, 0, 1});
  if (nullVector(m.extrusion)) m.extrusion = {0, 0, 1};
  m.height = n.g40.value_or(0);
  if (!(m.height > 0)) return std::nullopt;
  m.width = std::max(0.0, n.g41 ? *n.g41 : n.o40.value_or(0));
  m.lineSpacing = std::clamp(n.g44.value_or(1), 0.25, 4.0);
  const double attachment = std::round(n.g71.value_or(1));
  m.attachment = attachment >= 1 && attachment <= 9 ? int(attachment) : 1;
  return m;
}

std::vector<std::string> MTextParagraphs(std::string_view content, bool utf8) {
  return MTextReader(content, utf8).paragraphs();
}

std::vector<DxfMTextLine> LayOutMText(const DxfMText& m, bool utf8, const DxfTextMeasure& measure) {
  std::vector<std::string> lines;
  for (std::string& paragraph : MTextParagraphs(m.content, utf8)) {
    paragraph.erase(std::min(paragraph.find_last_not_of(' ') + 1, paragraph.size()));
    if (m.width > 0 && !paragraph.empty())
      wrapParagraph(paragraph, m.width, m.height, measure, lines);
    else
      lines.push_back(std::move(paragraph));
  }
  const int column = (m.attachment - 1) % 3, row = (m.attachment - 1) / 3;
  const std::vector<double> up = mtextBaselines(row, lines.size(), m.height, 5.0 / 3.0 * m.height * m.lineSpacing);
  std::vector<DxfMTextLine> out;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!lines[k].empty()) out.push_back({std::move(lines[k]), 0, up[k], column});
  return out;
}

namespace {

// The MTEXT's own axes: its x axis (group 11, in the world's coordinates, made square to the
// extrusion; else its plane's x axis turned by group 50), its extrusion, and the y axis between.
std::optional<DxfAxes> mtextAxes(const DxfMText& m) {
  const std::optional<DxfAxes> plane = AxesOfExtrusion(m.extrusion);
  if (!plane) return std::nullopt;
  DxfVec x;
  if (m.xAxis) {
    const DxfVec along = *m.xAxis - Dot(*m.xAxis, plane->z) * plane->z;
    if (Length(along) > 0) x = (1 / Length(along)) * along;
  }
  if (!(Length(x) > 0)) {
    const DxfCosSin turn = CosSinOfDegrees(m.rotation);
    x = turn.cos * plane->x + turn.sin * plane->y;
  }
  return DxfAxes{x, Cross(plane->z, x), plane->z};
}

}  // namespace

// Each line is a text of the MTEXT's height at its place, left-, centre- or right-justified on
// it as the attachment point hangs the lines, along the MTEXT's x axis.
bool EmitDxfMText(DxfReading& r, const DxfMText& m) {
  const std::optional<DxfAxes> axes = mtextAxes(m);
  if (!axes) return false;
  const DxfPlaneMap plane = PlaneMapOf(r.at.toWorld.after(DxfMatrix::Translation(m.insert)), *axes, 0);
  for (DxfMTextLine& line : LayOutMText(m, r.interpreter.utf8(), r.interpreter.measure())) {
    DxfTextIn t;
    t.x = t.alignX = line.along;
    t.y = t.alignY = line.up;
    t.hasAlignment = true;
    t.height = m.height;
    t.justification = float(line.justification);
    t.text = std::move(line.text);
    r.out.text(plane, t);
  }
  return true;
}

bool ReadDxfMTextLines(DxfReading& r) {
  const std::optional<DxfMText> m = ReadDxfMText(r.groups);
  return m && EmitDxfMText(r, *m);
}

}  // namespace tav
