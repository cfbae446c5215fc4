#include "qt/composition.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTextCharFormat>
#include <algorithm>

#include "qt/text_line.h"

namespace tav {

namespace {

// The pre-edit laid out on one line, as a line edit lays it out, in the faces a text takes (an
// emoji sequence in the colour emoji face) with the input method's formats over them.
struct OneLine {
  QTextLayout layout;
  QTextLine line;
  OneLine(const QString& text, const QFont& font, const QList<QTextLayout::FormatRange>& formats = {})
      : layout(text, font) {
    layout.setFormats(EmojiFaceFormats(text) + formats);
    layout.beginLayout();
    line = layout.createLine();
    layout.endLayout();
  }
};

}  // namespace

void Composition::take(const QInputMethodEvent& event) {
  text_ = event.preeditString();
  attributes_ = event.attributes();
  // As a line edit takes it: the cursor after the pre-edit and shown, unless the event says.
  cursor_ = int(text_.size());
  cursorShown_ = true;
  for (const QInputMethodEvent::Attribute& a : attributes_)
    if (a.type == QInputMethodEvent::Cursor) {
      cursor_ = std::clamp(a.start, 0, int(text_.size()));
      cursorShown_ = a.length != 0;
    }
  if (text_.isEmpty()) clear();
}

void Composition::clear() {
  text_.clear();
  attributes_.clear();
  cursor_ = 0;
  cursorShown_ = false;
}

QList<QTextLayout::FormatRange> Composition::formats() const {
  QList<QTextLayout::FormatRange> ranges;
  for (const QInputMethodEvent::Attribute& a : attributes_) {
    if (a.type != QInputMethodEvent::TextFormat || a.length <= 0) continue;
    const QTextCharFormat format = a.value.value<QTextFormat>().toCharFormat();
    if (format.isValid()) ranges.append({a.start, a.length, format});
  }
  return ranges;
}

int Composition::focusIndex() const {
  for (const QTextLayout::FormatRange& r : formats()) {
    if (r.format.background().style() == Qt::NoBrush) continue;
    const int start = std::clamp(r.start, 0, int(text_.size()));
    return cursor_ >= start && cursor_ <= r.start + r.length ? cursor_ : start;
  }
  return cursor_;
}

qreal Composition::advanceTo(int index, const QFont& font) const {
  if (text_.isEmpty()) return 0;
  const OneLine laid(text_, font);
  return laid.line.cursorToX(std::clamp(index, 0, int(text_.size())));
}

void Composition::paint(QPainter& painter, const QFont& font, qreal ascent, const QColor& colour) const {
  if (text_.isEmpty()) return;
  QList<QTextLayout::FormatRange> ranges = formats();
  if (ranges.isEmpty()) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    ranges.append({0, int(text_.size()), underlined});
  }
  const OneLine laid(text_, font, ranges);
  const QPointF at(0, ascent - laid.line.ascent());
  painter.setPen(colour);
  laid.layout.draw(&painter, at);
  if (cursorShown_) laid.layout.drawCursor(&painter, at, cursor_, 1);
}

}  // namespace tav
