#pragma once
#include <QObject>
#include <memory>
#include <string_view>
#include <vector>

#include "qt/drawing_surface.h"
#include "qt/form_view.h"

namespace tav {

struct Program;

// The program's windows on the screen: one FormView for every form that ProgramForms() names,
// the first one the main window (owner of the others, with the drawing surface as its pic1).
// After every event any of them forwards, every form is refreshed from the core.
class ProgramWindows : public QObject {
 public:
  ProgramWindows(Program& p, QtCanvas& canvas);
  ~ProgramWindows() override;

  // Start-up: runs the main window's Load, sizes it and shows it.
  void start();
  // Shows the core's state in every form's window and repaints the drawing surface.
  void refresh();

  FormView& main() const { return *main_; }
  // The window of a form by name ("frmhelp"), or nullptr.
  FormView* view(std::string_view form) const;
  DrawingSurface* surface() const { return surface_; }

 private:
  void focusMoved(QWidget* now);

  Program& p_;
  QtCanvas& canvas_;
  DrawingSurface* surface_ = nullptr;
  std::unique_ptr<FormView> main_;
  std::vector<FormView*> views_;  // every window, the main one first; the others belong to it
  bool refreshing_ = false;
  bool again_ = false;  // an event arrived during a refresh
};

}  // namespace tav
