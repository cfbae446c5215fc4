#pragma once
#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace tav {

struct HelpForm;

// The help window frmhelp: one scrolling text box showing the core's help text. A thin binding
// like the main window: refresh() shows the form's state; closing the window hides the form.
class HelpWindow : public QWidget {
 public:
  HelpWindow(HelpForm& form, QWidget* parent);
  void refresh();
  QPlainTextEdit* textBox() const { return text_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  HelpForm& form_;
  QPlainTextEdit* text_;
  std::string shown_;  // the text last put in the box
  int displaysShown_ = 0;  // the form's display count when the window was last shown
};

}  // namespace tav
