// MTEXT: its groups, its paragraphs laid out in lines with their stacks, and in its own axes one
// text a line or part of one and one line a bar of a stack.
#include "dxf/kinds/mtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "database/number_text.h"
#include "database/text_width_factor.h"
#include "dxf/format/text_codes.h"
#include "dxf/kinds/kinds.h"
#include "dxf/read/interpreter.h"

namespace tav {

namespace {

bool mtextDigit(char c) { return c >= '0' && c <= '9'; }

// The height and width factor text is drawn at.
struct TextFormat {
  double height = 0, widthFactor = 1;
  bool operator==(const TextFormat&) const = default;
};

// Splits an MTEXT's text into paragraphs, removing its formatting codes and keeping where its
// height and width factor change. Plain bytes gather in `run_` and are decoded as a TEXT's are
// whenever a code interrupts them.
class MTextReader {
 public:
  MTextReader(std::string_view s, TextFormat format) : s_(s), format_(format) {}

  std::vector<DxfMTextParagraph> paragraphs() {
    while (at_ < s_.size()) {
      const char c = s_[at_++];
      if (c == '\\') {
        command();
      } else if (c == '{') {  // a group's braces scope its formatting
        outer_.push_back({format_, properties_});
      } else if (c == '}') {
        if (!outer_.empty()) {
          setProperties(outer_.back().properties);
          change(outer_.back().format);
          outer_.pop_back();
        }
      } else {
        run_ += c;
      }
    }
    flush();
    if (!paragraph_.text.empty()) endParagraph();
    return std::move(paragraphs_);
  }

 private:
  // Text into the paragraph, in the format in force.
  void put(std::string_view text) {
    if (text.empty()) return;
    std::vector<DxfMTextFormat>& formats = paragraph_.formats;
    if (formats.empty() || formats.back().stack >= 0 ||
        TextFormat{formats.back().height, formats.back().widthFactor} != format_)
      formats.push_back({paragraph_.text.size(), format_.height, format_.widthFactor});
    paragraph_.text += text;
  }

  // A stack into the paragraph, a stretch of its own in the format in force.
  void put(DxfMTextStack stack) {
    paragraph_.formats.push_back(
        {paragraph_.text.size(), format_.height, format_.widthFactor, int(paragraph_.stacks.size())});
    paragraph_.stacks.push_back(std::move(stack));
    paragraph_.text += kDxfMTextStackMark;
  }

  // Decoded text into the paragraph: a line feed, from "^J" or in the bytes themselves, ends the
  // paragraph; a carriage return is dropped.
  void append(const std::string& decoded) {
    std::size_t from = 0;
    for (std::size_t k = 0; k <= decoded.size(); ++k) {
      if (k < decoded.size() && decoded[k] != '\n' && decoded[k] != '\r') continue;
      put(std::string_view(decoded).substr(from, k - from));
      from = k + 1;
      if (k < decoded.size() && decoded[k] == '\n') endParagraph();
    }
  }

  void flush() {
    append(DecodeDxfText(run_, true));
    run_.clear();
  }

  // A new format from here on: the text before it keeps the one it was read in.
  void change(TextFormat to) {
    if (to == format_) return;
    flush();
    format_ = to;
  }

  // New paragraph properties from here on: a paragraph that ended before them keeps those it was
  // read in.
  void setProperties(const DxfMTextParagraphProperties& to) {
    if (to == properties_) return;
    flush();
    properties_ = to;
  }

  void endParagraph() {
    if (paragraph_.formats.empty()) paragraph_.formats.push_back({0, format_.height, format_.widthFactor});
    paragraph_.properties = properties_;
    paragraphs_.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  // The code after a backslash.
  void command() {
    if (at_ >= s_.size()) return;  // a backslash that ends the text
    const char c = s_[at_++];
    switch (c) {
      case '\\': case '{': case '}':
        flush();
        put(std::string_view(&c, 1));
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
      case 'H': case 'W': {
        TextFormat to = format_;
        if (const std::optional<Number> n = number(true)) {
          double& value = c == 'H' ? to.height : to.widthFactor;
          const double v = n->times ? value * std::fabs(n->value) : std::fabs(n->value);
          // A height a 32-bit number holds, as the MTEXT's own; a factor a text keeps.
          if (c == 'H' && v > 0 && v <= std::numeric_limits<float>::max()) value = v;
          if (c == 'W' && v > 0) value = std::clamp(v, double(kLeastTextWidthFactor), double(kMostTextWidthFactor));
        }
        change(to);
        return optionalTerminator();
      }
      case 'T': case 'Q':
        number(c != 'Q');
        return optionalTerminator();
      case 'p':
        return paragraphProperties();
      case 'f': case 'F':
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

  // One character, all of its bytes.
  void skipCharacter() {
    if (at_ < s_.size()) ++at_;
    while (at_ < s_.size() && (static_cast<unsigned char>(s_[at_]) & 0xC0) == 0x80) ++at_;
  }

  void optionalTerminator() {
    if (at_ < s_.size() && s_[at_] == ';') ++at_;
  }

  // A paragraph's properties up to the next ";"; without one the "\p" alone is removed.
  void paragraphProperties() {
    const std::size_t end = s_.find(';', at_);
    if (end == std::string_view::npos) return;
    DxfMTextParagraphProperties to = properties_;
    // An indent's number, 0 for none; one no 32-bit number holds leaves it as it was.
    const auto indent = [&](std::size_t& k, double was) {
      const std::optional<Number> n = numberAt(k, false);
      if (!n) return 0.0;
      return std::fabs(n->value) <= std::numeric_limits<float>::max() ? n->value : was;
    };
    for (std::size_t k = at_; k < end;) {
      switch (s_[k++]) {
        case 'i': to.first = indent(k, to.first); break;
        case 'l': to.left = indent(k, to.left); break;
        case 'r': to.right = indent(k, to.right); break;
        case 'q':
          to.alignment = DxfMTextAlignment::Attachment;
          if (k < end) {
            const char q = s_[k++];
            if (q == 'l' || q == 'j' || q == 'd') to.alignment = DxfMTextAlignment::Left;
            if (q == 'c') to.alignment = DxfMTextAlignment::Centre;
            if (q == 'r') to.alignment = DxfMTextAlignment::Right;
          }
          break;
        case 't':  // tab stops, which this program does not set
          k = end;
          break;
        default:  // "x", a comma, an option unknown here
          break;
      }
    }
    at_ = end + 1;
    setProperties(to);
  }

  // A number such as "-1.5e3" at the current place, and whether an "x" follows it, which
  // `factor` allows; nothing is passed over when there is no number.
  struct Number {
    double value;
    bool times;
  };
  std::optional<Number> number(bool factor) { return numberAt(at_, factor); }
  // The same at `at`, which it moves past the number.
  std::optional<Number> numberAt(std::size_t& at, bool factor) const {
    std::size_t k = at;
    if (k < s_.size() && (s_[k] == '+' || s_[k] == '-')) ++k;
    const std::size_t digits = k;
    while (k < s_.size() && mtextDigit(s_[k])) ++k;
    if (k == digits) return std::nullopt;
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
    Number n{0, false};
    parseNumber(s_.substr(at, k - at), n.value);
    if (factor && k < s_.size() && s_[k] == 'x') ++k, n.times = true;
    at = k;
    return n;
  }

  // A stack up to its ";": its upper part, a divider, its lower part, divided at the first "/",
  // "#" or caret. A caret that starts a caret code ("^@" to "^_") is that code; any other divides,
  // the one blank right after it (as in "^ ", which other programs write) belonging to the
  // divider. A backslash takes the character after it as it is ("\/" a slash), but stays before
  // "U+" and a MIF code, which are read as in any text. Line breaks in a part are blanks. A stack
  // without a divider is its text.
  void stack() {
    std::string parts[2];
    int part = 0;
    DxfMTextStacking stacking = DxfMTextStacking::Bar;
    while (at_ < s_.size() && s_[at_] != ';') {
      const char c = s_[at_++];
      const char next = at_ < s_.size() ? s_[at_] : '\0';
      if (c == '\\' && at_ < s_.size()) {
        if (s_.substr(at_, 2) == "U+" || DxfMifCodeLength(s_.substr(at_ - 1)) > 0) parts[part] += c;
        parts[part] += s_[at_++];
      } else if (c == '^' && next >= '@' && next <= '_') {
        (parts[part] += c) += next;
        ++at_;
      } else if (part == 0 && (c == '/' || c == '#' || c == '^')) {
        if (c == '^' && next == ' ') ++at_;
        stacking = c == '/' ? DxfMTextStacking::Bar : c == '#' ? DxfMTextStacking::Slanted : DxfMTextStacking::Over;
        part = 1;
      } else {
        parts[part] += c;
      }
    }
    if (at_ < s_.size()) ++at_;  // the ";"
    const auto decoded = [](const std::string& bytes) {
      std::string text = DecodeDxfText(bytes, true);
      std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
      return text;
    };
    if (part == 0) return put(decoded(parts[0]));
    put(DxfMTextStack{decoded(parts[0]), decoded(parts[1]), stacking});
  }

  std::string_view s_;
  TextFormat format_;
  DxfMTextParagraphProperties properties_;  // in force at the place read; a paragraph ends with them
  // The formats and paragraph properties of the braces around the place read.
  struct Scope {
    TextFormat format;
    DxfMTextParagraphProperties properties;
  };
  std::vector<Scope> outer_;
  std::size_t at_ = 0;
  std::string run_;
  DxfMTextParagraph paragraph_;
  std::vector<DxfMTextParagraph> paragraphs_;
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

// A line of a paragraph: the bytes from `begin` to `end` of its text.
struct LineRange {
  std::size_t begin = 0, end = 0;
};

// Calls each(text, format) for each stretch of the paragraph that the bytes from `begin` to `end`
// hold some of, with the part of its text they hold. The stretch `begin` lies in is searched for,
// not walked to, so that a paragraph of many stretches asked of each word or line stays cheap.
template <typename Each>
void eachStretch(const DxfMTextParagraph& p, LineRange line, Each&& each) {
  const auto byStart = [](std::size_t at, const DxfMTextFormat& f) { return at < f.from; };
  auto f = std::upper_bound(p.formats.begin(), p.formats.end(), line.begin, byStart);
  if (f != p.formats.begin()) --f;
  for (; f != p.formats.end() && f->from < line.end; ++f) {
    const std::size_t from = std::max(line.begin, f->from);
    const std::size_t to = std::min(line.end, f + 1 != p.formats.end() ? f[1].from : p.text.size());
    if (from < to) each(std::string_view(p.text).substr(from, to - from), *f);
  }
}

// A stack is 1.2 times its two parts' heights tall, its upper part at its top and its lower part
// on the line's baseline; its bar halfway up.
constexpr double kStackHeightPerParts = 1.2;

// A stack's cell as laid out at the stack's height: how long its parts are drawn, and how wide
// and tall the cell stands. A stack one over the other ("/", "^") is as wide as its longer part
// and kStackHeightPerParts times its two parts' heights tall, one side by side ("#") as wide as
// both parts and as tall as their heights.
struct StackCell {
  double upper = 0, lower = 0, width = 0, height = 0;
};

// How high a line reaches above its baseline, and the letters it holds: its tallest cell (a
// text's height, a stack's cell), its tallest letters (a text's height, a stack's parts'), and
// the top of its highest small letters (two thirds of a text's height up, of a stack's upper
// part's above that part's baseline).
struct LineExtent {
  double cell = 0, letters = 0, small = 0;
};

// A paragraph with its stacks measured, which measures its lines.
class MeasuredParagraph {
 public:
  MeasuredParagraph(const DxfMTextParagraph& p, const DxfTextMeasure& measure) : p_(p), measure_(measure) {
    for (std::size_t k = 0; k < p.formats.size(); ++k) {
      const DxfMTextFormat& f = p.formats[k];
      if (f.stack < 0) continue;
      const DxfMTextStack& s = p.stacks[std::size_t(f.stack)];
      StackCell& c = cells_.emplace_back();
      c.upper = partLength(s.upper, f);
      c.lower = partLength(s.lower, f);
      const bool slanted = s.stacking == DxfMTextStacking::Slanted;
      c.width = slanted ? c.upper + c.lower : std::max(c.upper, c.lower);
      c.height = slanted ? 2 * f.height : kStackHeightPerParts * 2 * f.height;
    }
  }

  const DxfMTextParagraph& paragraph() const { return p_; }
  const StackCell& cell(const DxfMTextFormat& f) const { return cells_[std::size_t(f.stack)]; }

  // How long a stretch of text is drawn; a stack's, its cell's width.
  double length(std::string_view text, const DxfMTextFormat& f) const {
    return f.stack >= 0 ? cell(f).width : measure_(text, f.height) * f.widthFactor;
  }

  // How long a line is drawn: the sum of its stretches' lengths.
  double length(LineRange line) const {
    double length = 0;
    eachStretch(p_, line, [&](std::string_view text, const DxfMTextFormat& f) { length += this->length(text, f); });
    return length;
  }

  // How high a line reaches; an empty one as the text of the stretch it stands in.
  LineExtent extent(LineRange line) const {
    LineExtent e;
    const auto reach = [&e](double cell, double letters, double small) {
      e.cell = std::max(e.cell, cell), e.letters = std::max(e.letters, letters), e.small = std::max(e.small, small);
    };
    bool empty = true;
    eachStretch(p_, line, [&](std::string_view, const DxfMTextFormat& f) {
      empty = false;
      const double h = f.height;
      if (f.stack < 0) return reach(h, h, 2 * h / 3);
      const double c = cell(f).height;
      reach(c, h, c - h + 2 * h / 3);
    });
    if (empty) {
      for (const DxfMTextFormat& f : p_.formats)
        if (f.from <= line.begin) e = {f.height, f.height, 2 * f.height / 3};
    }
    return e;
  }

 private:
  // How long a part of a stack is drawn, 0 for one no number holds.
  double partLength(const std::string& text, const DxfMTextFormat& f) const {
    if (text.empty()) return 0;
    const double length = measure_(text, f.height) * f.widthFactor;
    return std::isfinite(length) ? length : 0;
  }

  const DxfMTextParagraph& p_;
  const DxfTextMeasure& measure_;
  std::vector<StackCell> cells_;  // of its stacks, in order
};

// Where a paragraph's lines stand in the box, 0 left, 1 centred, 2 right: as its alignment says,
// or as the attachment's column (the same numbers) does.
int sideOf(DxfMTextAlignment alignment, int column) {
  switch (alignment) {
    case DxfMTextAlignment::Left: return 0;
    case DxfMTextAlignment::Centre: return 1;
    case DxfMTextAlignment::Right: return 2;
    case DxfMTextAlignment::Attachment: break;
  }
  return column;
}

// Where the baselines of lines that reach so high lie, up the MTEXT's y axis from its insertion
// point, by the attachment's row (0 top, 1 middle, 2 bottom).
std::vector<double> mtextBaselines(int row, const std::vector<LineExtent>& lines, double spacing) {
  std::vector<double> up(lines.size());
  double top = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    up[k] = top - lines[k].cell;
    top -= 5.0 / 3.0 * lines[k].cell * spacing;
  }
  if (up.empty()) return up;
  const double first = up.front() + lines.front().small, last = up.back();
  const double shift = row == 0 ? 0 : row == 1 ? (first + last) / 2 : last - lines.back().letters / 3;
  for (double& u : up) u -= shift;
  return up;
}

// The first `size` bytes of a paragraph broken at blanks into lines no longer than `first` (the
// first line) and `others` (the others): a line takes each next word while the whole line up to
// the word's end is not longer than its width, its first word always; a line after a break starts
// at its first word, the first line at the paragraph's start, keeping its indent. A paragraph
// that fits is measured once.
//
// A line is not measured again from its start for each word it takes, which would cost the square
// of its words: it is summed word by word, each word with the blanks before it. The sum may differ
// from the whole line's length (kerning at a blank, each measure's rounding), so where the sum
// passes the width the line is measured whole: a word the whole line holds is taken after all, and
// the sum starts again from the whole; words taken on the sum alone are given back, last first,
// while the whole line up to them is longer than the width. The words of a line measured whole
// within the width are never given back.
void wrapParagraph(const MeasuredParagraph& p, std::size_t size, double first, double others,
                   std::vector<LineRange>& lines) {
  if (!(p.length({0, size}) > first)) {
    lines.push_back({0, size});
    return;
  }
  const std::string_view text = std::string_view(p.paragraph().text).substr(0, size);  // ends in a word
  double width = first;           // of the line being filled
  std::size_t begin = 0;          // where the line being filled starts
  std::vector<std::size_t> ends;  // where each of its words ends
  double length = 0;              // its length, summed word by word
  std::size_t measured = 0;       // how many of its first words are known to fit, measured whole
  // Whether the line takes the word that ends at `wordEnd`; if it does, its length and what is
  // known to fit are brought up to the word.
  const auto takes = [&](std::size_t wordEnd) {
    if (ends.empty()) {  // a line's first word, always
      length = p.length({begin, wordEnd});
      measured = 1;
      return true;
    }
    const double sum = length + p.length({ends.back(), wordEnd});
    if (!(sum > width)) {
      length = sum;
      return true;
    }
    const double whole = p.length({begin, wordEnd});
    if (whole > width) return false;
    length = whole;
    measured = ends.size() + 1;
    return true;
  };
  for (std::size_t at = 0;;) {
    if (at < text.size()) {
      const std::size_t wordEnd = std::min(text.find(' ', text.find_first_not_of(' ', at)), text.size());
      if (takes(wordEnd)) {
        ends.push_back(wordEnd);
        at = wordEnd;
        continue;
      }
    }
    // The line ends before this word, or at the paragraph's end.
    while (ends.size() > measured && p.length({begin, ends.back()}) > width) ends.pop_back();
    lines.push_back({begin, ends.back()});
    if (ends.back() == text.size()) return;
    begin = at = text.find_first_not_of(' ', ends.back());
    ends.clear();
    width = others;
  }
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
    if (!embedded && g.code == 7) m.style = g.value;
    if (std::optional<double>* field = n.field(g.code, embedded)) {
      double v = 0;
      if (!parseNumber(g.value, v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
      *field = v;
    }
  }
  m.content = chunks + std::string(last);
  if (m.style.empty()) m.style = "Standard";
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

std::vector<DxfMTextParagraph> MTextFormattedParagraphs(std::string_view content, double height,
                                                        double widthFactor) {
  return MTextReader(content, {height, widthFactor}).paragraphs();
}

std::vector<std::string> MTextParagraphs(std::string_view content) {
  std::vector<std::string> out;
  for (const DxfMTextParagraph& p : MTextFormattedParagraphs(content, 1, 1)) {
    std::string& text = out.emplace_back();
    eachStretch(p, {0, p.text.size()}, [&](std::string_view stretch, const DxfMTextFormat& f) {
      if (f.stack < 0) return void(text += stretch);
      const DxfMTextStack& stack = p.stacks[std::size_t(f.stack)];
      ((text += stack.upper) += '/') += stack.lower;
    });
  }
  return out;
}

namespace {

// The texts of a stack whose cell starts at `along` on the baseline `up`, into `out`, and its bar
// or slanted line into `bars`. A part of blanks alone, or none, gives no text but keeps its place.
void layOutStack(const DxfMTextStack& s, const StackCell& c, const DxfMTextFormat& f, double along, double up,
                 std::vector<DxfMTextLine>& out, std::vector<DxfMTextBar>* bars) {
  const auto part = [&](const std::string& text, double at, double baseline) {
    if (text.find_first_not_of(' ') != std::string::npos) out.push_back({text, at, baseline, 0, f.height, f.widthFactor});
  };
  // The upper part's baseline: its top at the cell's.
  const double raised = up + c.height - f.height;
  if (s.stacking == DxfMTextStacking::Slanted) {
    part(s.upper, along, raised);
    part(s.lower, along + c.upper, up);
    // Across the corner where the two parts meet, as far each way as half the cell's width or
    // height, whichever is less.
    const double reach = std::min(c.width, c.height) / 2, x = along + c.upper;
    if (bars && reach > 0) bars->push_back({x - reach, raised - reach, x + reach, raised + reach});
    return;
  }
  part(s.upper, along + (c.width - c.upper) / 2, raised);
  part(s.lower, along + (c.width - c.lower) / 2, up);
  const double middle = up + c.height / 2;
  if (bars && s.stacking == DxfMTextStacking::Bar && c.width > 0) bars->push_back({along, middle, along + c.width, middle});
}

}  // namespace

std::vector<DxfMTextLine> LayOutMText(const DxfMText& m, const DxfTextMeasure& measure, std::vector<DxfMTextBar>* bars) {
  const std::vector<DxfMTextParagraph> paragraphs = MTextFormattedParagraphs(m.content, m.height, m.widthFactor);
  std::vector<MeasuredParagraph> measured;
  measured.reserve(paragraphs.size());
  for (const DxfMTextParagraph& paragraph : paragraphs) measured.emplace_back(paragraph, measure);
  const int column = (m.attachment - 1) % 3, row = (m.attachment - 1) / 3;
  struct Line {
    const MeasuredParagraph* paragraph;
    LineRange range;
    double left, right;  // how far its edges lie in from the box's
    int side;            // where it stands in the box: 0 left, 1 centred, 2 right
  };
  std::vector<Line> lines;
  std::vector<LineRange> ranges;
  bool awayFromTheAttachment = false;
  for (const MeasuredParagraph& paragraph : measured) {
    const DxfMTextParagraphProperties& q = paragraph.paragraph().properties;
    const std::string& text = paragraph.paragraph().text;
    const double first = (q.left + q.first) * m.height, left = q.left * m.height, right = q.right * m.height;
    const int side = sideOf(q.alignment, column);
    awayFromTheAttachment = awayFromTheAttachment || side != column;
    const std::size_t size = std::min(text.find_last_not_of(' ') + 1, text.size());
    ranges.clear();
    if (m.width > 0 && size > 0)
      wrapParagraph(paragraph, size, m.width - first - right, m.width - left - right, ranges);
    else
      ranges.push_back({0, size});
    for (std::size_t k = 0; k < ranges.size(); ++k)
      lines.push_back({&paragraph, ranges[k], k == 0 ? first : left, right, side});
  }
  std::vector<LineExtent> extents;
  for (const Line& line : lines) extents.push_back(line.paragraph->extent(line.range));
  const std::vector<double> up = mtextBaselines(row, extents, m.lineSpacing);
  // The box's width: the reference width, or the widest line's with its indents. A line at the
  // attachment's side stands where no width of the box moves it, so without a reference width
  // the lines are measured for it only when one stands elsewhere.
  double box = std::max(m.width, 0.0);
  if (box == 0 && awayFromTheAttachment) {
    for (const Line& line : lines) {
      const double length = line.paragraph->length(line.range);
      if (std::isfinite(length)) box = std::max(box, line.left + length + line.right);
    }
  }
  const double boxLeft = -column * box / 2;
  std::vector<DxfMTextLine> out;
  // The stretches of a line: their text and format, and how long each is drawn.
  struct Piece {
    std::string_view text;
    const DxfMTextFormat* format;
    double length;
  };
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    const MeasuredParagraph& paragraph = *line.paragraph;
    // Where it starts, its middle or its end stands.
    const double anchor = line.side == 0   ? boxLeft + line.left
                          : line.side == 1 ? boxLeft + box / 2 + (line.left - line.right) / 2
                                           : boxLeft + box - line.right;
    pieces.clear();
    eachStretch(paragraph.paragraph(), line.range,
                [&](std::string_view text, const DxfMTextFormat& f) { pieces.push_back({text, &f, 0}); });
    if (pieces.size() == 1 && pieces.front().format->stack < 0) {
      const DxfMTextFormat& f = *pieces.front().format;
      out.push_back({std::string(pieces.front().text), anchor, up[k], line.side, f.height, f.widthFactor});
      continue;
    }
    // One text of each stretch, and the texts of each stack, one after another.
    double total = 0;
    for (Piece& piece : pieces) {
      const double length = paragraph.length(piece.text, *piece.format);
      total += piece.length = std::isfinite(length) ? length : 0;
    }
    double along = anchor - (line.side == 0 ? 0 : line.side == 1 ? total / 2 : total);
    for (const Piece& piece : pieces) {
      const DxfMTextFormat& f = *piece.format;
      if (f.stack >= 0)
        layOutStack(paragraph.paragraph().stacks[std::size_t(f.stack)], paragraph.cell(f), f, along, up[k], out, bars);
      else if (piece.text.find_first_not_of(' ') != std::string_view::npos)
        out.push_back({std::string(piece.text), along, up[k], 0, f.height, f.widthFactor});
      along += piece.length;
    }
  }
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

namespace {

// The width factor of the text style `name` (STYLE group 41) as a text keeps it; 1 for a style
// the file lacks or whose factor is no number above 0.
double styleWidthFactor(const DxfFile& f, std::string_view name) {
  for (const DxfTextStyleEntry& style : f.textStyles)
    if (f.codePage.sameName(style.name, name)) return TextWidthFactorOf(float(style.widthFactor.value_or(1)));
  return 1;
}

}  // namespace

// Each line, or part of one, is a text of its height and width factor at its place, left-,
// centre- or right-justified on it as the attachment point hangs the lines, along the MTEXT's x
// axis.
bool EmitDxfMText(DxfReading& r, DxfMText m) {
  const std::optional<DxfAxes> axes = mtextAxes(m);
  if (!axes) return false;
  if (!m.style.empty()) m.widthFactor = styleWidthFactor(r.interpreter.file(), m.style);
  const DxfPlaneMap plane = PlaneMapOf(r.at.toWorld.after(DxfMatrix::Translation(m.insert)), *axes, 0);
  // Its characters first, in the file's code page, so that no byte of one is taken for a code.
  m.content = r.interpreter.file().codePage.characters(m.content);
  std::vector<DxfMTextBar> bars;
  for (DxfMTextLine& line : LayOutMText(m, r.interpreter.measure(), &bars)) {
    DxfTextIn t;
    t.x = t.alignX = line.along;
    t.y = t.alignY = line.up;
    t.hasAlignment = true;
    t.height = line.height;
    t.widthFactor = line.widthFactor;
    t.justification = float(line.justification);
    t.text = std::move(line.text);
    r.out.text(plane, t);
  }
  // A bar is drawn as the letters are, solid.
  const std::int16_t style = r.out.look.style;
  r.out.look.style = 0;
  for (const DxfMTextBar& bar : bars) r.out.segment(plane, bar.along0, bar.up0, bar.along1, bar.up1, 0);
  r.out.look.style = style;
  return true;
}

bool ReadDxfMTextLines(DxfReading& r) {
  const std::optional<DxfMText> m = ReadDxfMText(r.groups);
  return m && EmitDxfMText(r, *m);
}

}  // namespace tav
