/*
 * Keeps a separate top-level window with one read-only, unwrapped text box in step with the core's
 * help form. refresh() copies the caption, text and font across. Each time the form's display
 * count changes while the form is visible, it sizes the window and the box from twips and brings
 * the window forward. Closing the window clears the form's visible flag, so the next refresh()
 * leaves it hidden.
 */
#include "qt/help_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <cmath>

#include "mainwindow/main_form.h"

namespace tav {

namespace {
// Twips are 1440 per inch, so 2880 twips at 96 dpi gives 2880*96/1440 = 192 pixels, rounded to the
// nearest.
int toPixels(int twips, int dpi) { return int(std::lround(twips * dpi / 1440.0)); }
}  // namespace

HelpWindow::HelpWindow(HelpForm& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(form) {
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void HelpWindow::refresh() {
  setWindowTitle(QString::fromStdString(form_.caption));
  const TextBox& box = form_.Text1;
  // Comparing with the last text shown means the box's document is not rebuilt on a refresh that
  // changed nothing.
  if (box.text != shown_) {
    shown_ = box.text;
    text_->setPlainText(QString::fromStdString(shown_));
  }
  QFont font = text_->font();
  if (!box.fontName.empty()) font.setFamily(QString::fromStdString(box.fontName));
  if (box.fontSize > 0) font.setPointSizeF(box.fontSize);
  if (font != text_->font()) text_->setFont(font);
  if (form_.visible && form_.displays != displaysShown_) {
    // A display sizes the window afresh; between displays the user may resize it freely.
    displaysShown_ = form_.displays;
    const int dx = logicalDpiX(), dy = logicalDpiY();
    if (form_.geo.width > 0 && form_.geo.height > 0)
      resize(toPixels(form_.geo.width, dx), toPixels(form_.geo.height, dy));
    if (box.geo.width > 0 && box.geo.height > 0)
      text_->setGeometry(toPixels(box.geo.left, dx), toPixels(box.geo.top, dy), toPixels(box.geo.width, dx),
                         toPixels(box.geo.height, dy));
    show();
    raise();
    activateWindow();
    if (form_.focus == "Text1") text_->setFocus();
  } else if (!form_.visible && isVisible()) {
    hide();
  }
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  form_.visible = false;
  QWidget::closeEvent(event);
}

}  // namespace tav
