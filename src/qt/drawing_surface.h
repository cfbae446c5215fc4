#pragma once
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "qt/composition.h"
#include "qt/qt_canvas.h"

class QInputMethodEvent;

namespace tav {

struct Program;

// The drawing surface pic1: shows the canvas image under a cross-hair cursor and forwards the
// mouse and keys to the core's pic1 handlers, in the canvas's user scale. After each forwarded
// event it calls `afterEvent` so the window refreshes from the core's state.
//
// Where the core takes the keys typed on it as text, a name or a value, it takes an input
// method's text too: the composition is shown after the text being typed (or at the mouse) as the
// input method formats it, never stored, and the committed text is typed into the core as keys.
// The input method is told to forget a composition only where it really ends: a mouse press
// keeps what it composed, a change of function or step gives it up, and what the input method
// commits in answer is not typed again.
//
// A word committed here that begins a name or value goes on in the entry line, which the core
// gives the focus. An input method cuts into a word when the keyboard focus moves while it
// composes (the next syllable may already be composing where the program cannot yet see it), so
// the surface keeps the keyboard focus meanwhile and hands the entry line what comes: the
// composition, the commits and the keys. The focus moves once a key reaches the surface with
// nothing composing, or as soon as the core takes it elsewhere.
class DrawingSurface : public QWidget {
 public:
  DrawingSurface(Program& p, QtCanvas& canvas, std::function<void()> afterEvent, QWidget* parent);

  // Where the widget of a control of the window is found, by its name: the entry line a word
  // begun on the drawing goes on in.
  void findControlsWith(std::function<QWidget*(const std::string&)> control) { control_ = std::move(control); }

  // A widget position in the canvas's user scale.
  QPointF toUser(QPointF pos) const;
  // A point of the user scale as a widget position.
  QPointF toWidget(float x, float y) const;

  // After the core has handled an event, before the windows show it: ends a composition whose
  // function or step has changed, and the handing over once the core has moved the focus on.
  void settleComposition();
  // After the windows show the event: while the surface has the focus, tells the input method
  // what has changed of what it last asked: whether keys are taken here (the function or its
  // step changed), where the caret stands.
  void followInputMethod();
  // Whether the surface keeps the keyboard focus for the control the core has given it to.
  bool handingOver() const { return !handOver_.isNull(); }
  // What an input method is composing here, as shown on the surface.
  QString composing() const { return handingOver() ? QString() : composition_.text(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  // The function and step a composition began in.
  struct Place {
    std::string func;
    std::int16_t step = 0;
    bool operator==(const Place&) const = default;
  };
  Place place() const;

  // Where an input method puts its candidate window: a caret at the composition's cursor (or the
  // segment being converted) after the text being typed on the drawing, else at the mouse; always
  // inside the surface.
  QRect cursorRectangle() const;
  // The caret told to the input method: the surface's own, or the handed-over control's.
  QRect caret() const;
  // Ends the composition: what it shows goes (kept: committed where it was going), and the input
  // method is told to forget it; what it commits in answer is dropped.
  void endComposition(bool keep);
  // Whether a commit answers the program's own reset.
  bool answersReset(const QInputMethodEvent& event);
  // Hands what an input method sends to the control the core gave the focus to.
  void handOver(QInputMethodEvent* event);
  // The word is done: the control given the focus takes it from the next refresh on.
  void endHandingOver();

  Program& p_;
  QtCanvas& canvas_;
  std::function<void()> afterEvent_;
  std::function<QWidget*(const std::string&)> control_;
  Composition composition_;
  Place composedIn_;
  QPointer<QWidget> handOver_;  // the control the surface keeps the keyboard focus for
  std::string handOverName_;
  QString reset_;  // what the composition ended by the program's own reset showed
  QPoint mouseAt_;
  mutable bool keysTakenTold_ = false;  // the answers the input method last had
  mutable QRect caretTold_;
};

}  // namespace tav
