#pragma once
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qt/drawing_surface.h"
#include "qt/form_area.h"
#include "qt/help_window.h"
#include "qt/main_menu.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tav {

struct Program;
struct Label;
struct TextBox;
struct CommandButton;
struct Geometry;

// The main window, a thin binding of the core's frmMain: it forwards every mouse, key, click,
// focus and resize event to the core's handler and then shows the core's control state again
// (caption, texts, list, check marks, visibility, geometry, focus). No behaviour lives here.
class MainWindow : public QMainWindow {
 public:
  MainWindow(Program& p, QtCanvas& canvas);
  ~MainWindow() override;

  // Start-up: tells the core the screen size, runs Form_Load, sizes the window and shows it.
  void start();
  // Shows the core's control state in every widget.
  void refresh();

  DrawingSurface* surface() const { return surface_; }
  // The widget of a control by its name ("entry", "Command1", "List1", ...), or nullptr.
  QWidget* control(const std::string& name) const;
  MainMenu& menu() { return *menu_; }
  HelpWindow* helpWindow() const { return help_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  QRect toPixels(const Geometry& g) const;
  // Gives a widget a control's geometry at the screen's DPI; a negative size is left alone.
  void place(QWidget* w, const Geometry& g, bool fitText = false);
  void click(const std::string& name);
  void focusMoved(QWidget* now);
  bool textBoxKey(QLineEdit* box, const std::string& name, QKeyEvent* event);
  void textEdited(QLineEdit* box, const std::string& name);
  void setStartScale();
  std::string nameOf(const QObject* widget) const;

  Program& p_;
  QtCanvas& canvas_;
  FormArea* form_ = nullptr;
  DrawingSurface* surface_ = nullptr;
  QListWidget* list_ = nullptr;
  HelpWindow* help_ = nullptr;
  std::unique_ptr<MainMenu> menu_;
  std::vector<std::pair<QLabel*, Label*>> labels_;
  std::vector<std::pair<QLineEdit*, TextBox*>> boxes_;
  std::vector<std::pair<QPushButton*, CommandButton*>> buttons_;
  std::map<std::string, QWidget*> byName_;
  std::vector<std::string> listShown_;  // the Selection List's lines as the widget shows them
  bool refreshing_ = false;
  bool started_ = false;
};

}  // namespace tav
