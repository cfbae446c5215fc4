#pragma once
#include <QObject>
#include <string>
#include <vector>

namespace tav {

struct Program;
class ProgramWindows;

// Opens the files named on the command line (as given; a relative name from the current folder)
// once the main window has been painted for the first time: it is then shown and laid out, so
// the view of what opens fits the real window. Nothing to open: it does nothing.
class OpenWhenShown : public QObject {
 public:
  OpenWhenShown(Program& p, ProgramWindows& windows, std::vector<std::string> files);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open();

  Program& p_;
  ProgramWindows& windows_;
  std::vector<std::string> files_;
  bool done_ = false;
};

}  // namespace tav
