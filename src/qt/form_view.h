#pragma once
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "program/controls.h"
#include "program/event_registry.h"

// One window of the program, built from its form's control table. It holds no behaviour: it
// creates a widget for each row of the table (label, text box, button, list, drive / folder /
// file list; a picture box only where the window layer hands it a widget of its own, such as
// the drawing surface), places it from the control's geometry in twips, forwards every event to
// the event registry by "form.control" and, through `afterEvent`, lets every visible form be
// refreshed from the core, touching only what changed. A window with an owner is a modeless
// dialog or tool window that stays above it, and opens over the owner's drawing surface (a tool
// window in its top-right corner, any other centred), or where the user last moved it.
//
// A new window needs nothing here: ProgramWindows builds a view for every form that
// ProgramForms() names (the README's "Layout of the code" lists the steps).

class QLineEdit;

namespace tav {

struct Program;
struct FormBinding;
class FormArea;
class FormMenu;

class FormView : public QMainWindow {
 public:
  // `own` gives controls a widget of their own by control name (the drawing surface for
  // pic1); `owner` is the main window for every other window.
  FormView(Program& p, const FormBinding& binding, std::function<void()> afterEvent,
           std::map<std::string, QWidget*> own, FormView* owner);
  ~FormView() override;

  // Shows the core's state of the form: caption, visibility, controls, menu bar and focus.
  void refresh();

  Form& form() const { return form_; }
  const std::string& name() const { return name_; }
  // The widget of a control, or nullptr; the control name of a widget, or "".
  QWidget* control(std::string_view name) const;
  std::string controlOf(const QObject* widget) const;
  QAction* menuAction(const std::string& name) const;
  // In screen coordinates: the client area below the menu bar, and the drawing surface (the
  // picture box given a widget of its own; the client area when there is none). The windows
  // this one owns open over them.
  QRect clientOnScreen() const;
  QRect surfaceOnScreen() const;
  // While `held` says so, refresh() leaves the keyboard focus where it is.
  void holdFocusWhile(std::function<bool()> held) { focusHeld_ = std::move(held); }
  // How often refresh() has set a widget's state: the cost of a refresh, for tests.
  long widgetUpdates() const { return updates_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes a secondary window as its close box does.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // A control of the table with its widget and the state the widget was last given.
  struct Bound {
    const ControlRow* row;
    QWidget* widget;
    std::string target;  // "form.control"
    std::variant<std::monostate, Label, TextBox, CommandButton, ListBox, PictureBox> shown;
    int pendingClickRow = -1;  // a list row whose click was already raised by its selection
  };

  void build(std::map<std::string, QWidget*>& own);
  QWidget* makeWidget(Bound& b, std::map<std::string, QWidget*>& own);
  // Runs the handler of an event, then lets every visible form be refreshed.
  void forward(const std::string& target, Event event);
  void clientResized();
  void showForm();
  void fitOnScreen();
  QSize fitSize(const QRect& screen, const QMargins& margins);
  // A window with an owner: where it opens over the owner, and whether the user moved it.
  void placeOverOwner();
  void noteUserMove();
  QMargins frameMargins();

  void refreshControl(Bound& b);
  void place(QWidget* w, const Geometry& g, bool fitText = false);
  bool typed(Bound& b, QLineEdit* box, QKeyEvent* event);
  void edited(Bound& b, QLineEdit* box);
  void listChosen(Bound& b, int row, Event event);
  Bound* boundOf(const QObject* widget);

  Program& p_;
  Form& form_;
  FormView* owner_;
  QWidget* surface_ = nullptr;
  bool placed_ = false;
  QPoint placedAt_;                 // where the program last put the frame
  QPoint placedClient_;             // and the client area within it
  std::optional<QMargins> framed_;  // the frame's margins when the window was last framed
  std::optional<QPoint> movedTo_;   // where the user put it, from the owner's client area
  std::string name_;
  std::function<void()> afterEvent_;
  std::function<bool()> focusHeld_;
  FormArea* area_ = nullptr;
  std::unique_ptr<FormMenu> menu_;
  std::vector<Bound> bound_;
  int showsSeen_ = 0;
  std::string captionShown_;
  bool refreshing_ = false;
  bool applyingKey_ = false;
  long updates_ = 0;
};

}  // namespace tav
