#pragma once
#include <QInputMethodEvent>
#include <QList>
#include <QString>
#include <QTextLayout>

class QColor;
class QFont;
class QPainter;

namespace tav {

// What an input method is composing, as its last event said: the pre-edit, its segments as the
// input method formats them (the one being converted marked), and its cursor.
class Composition {
 public:
  // Takes the pre-edit of an event; an event without one ends the composition.
  void take(const QInputMethodEvent& event);
  void clear();
  bool empty() const { return text_.isEmpty(); }
  const QString& text() const { return text_; }

  // Where the candidate window belongs, as an index into the pre-edit: at the cursor, or at the
  // start of the segment being converted (the first the input method gives a background) where
  // that segment lies away from the cursor.
  int focusIndex() const;
  // How far the pre-edit runs along its base line in `font` up to `index`.
  qreal advanceTo(int index, const QFont& font) const;
  // Paints the pre-edit with the top-left corner of its line at the painter's origin and its
  // base line `ascent` below it, in `font`: in the input method's formats, in `colour` where they
  // give none, underlined whole where it gives no format at all, and its cursor where shown.
  void paint(QPainter& painter, const QFont& font, qreal ascent, const QColor& colour) const;
  // An event that shows this pre-edit, to hand the composition to another widget.
  QInputMethodEvent event() const { return QInputMethodEvent(text_, attributes_); }

 private:
  QList<QTextLayout::FormatRange> formats() const;

  QString text_;
  QList<QInputMethodEvent::Attribute> attributes_;
  int cursor_ = 0;
  bool cursorShown_ = false;
};

}  // namespace tav
