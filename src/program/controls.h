#pragma once
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/colour.h"

namespace tav {

// Plain control state. A form view shows it and forwards events to the core's handlers.
struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;  // twips, in the form's client area
  bool operator==(const Geometry&) const = default;
};

struct TextBox {
  std::string text{};
  int selStart = 0;  // the caret, in characters
  bool visible = true;
  bool enabled = true;
  std::string toolTip{};
  Rgb foreColour = kBlack;
  Rgb backColour = kWhite;
  std::string fontName{};  // empty: the window's default font
  float fontSize = 0;    // points; 0: the window's default size
  Geometry geo{};
  bool multiLine = false;  // several lines, wrapped to the box's width, with a vertical scroll bar
  bool locked = false;     // shows its text but takes no typing
  bool tabStop = true;     // false: the Tab key passes over the box
  bool operator==(const TextBox&) const = default;
  // The character before the caret, 0 at the start of the text: what a key typed now follows.
  char32_t characterBeforeCaret() const;
};

struct Label {
  std::string caption{};
  bool visible = true;
  Geometry geo{};
  bool wordWrap = false;  // breaks its caption into lines within its width instead of growing
  bool operator==(const Label&) const = default;
};

struct CommandButton {
  std::string caption{};
  std::string toolTip{};
  bool visible = true;
  bool enabled = true;
  Geometry geo{};
  bool tabStop = true;
  bool takesEnter = false;  // Enter pressed while the button has the focus clicks it
  bool operator==(const CommandButton&) const = default;
};

struct ListBox {
  std::vector<std::string> items{};
  int listIndex = -1;  // the chosen line, -1 for none
  bool visible = true;
  Geometry geo{};
  Rgb foreColour = kBlack;
  Rgb backColour = kWhite;
  bool tabStop = true;
  bool operator==(const ListBox&) const = default;
};

// The three file-system lists are list boxes whose lines the core fills from the file system.
// A drive list shows its lines as a drop-down and raises Change when the user picks one; a
// folder list raises Click when a line is chosen and Change when one is opened (double click);
// a file list raises Click when a line is chosen.
struct DriveListBox : ListBox {};
struct DirListBox : ListBox {};
struct FileListBox : ListBox {};

// A straight line drawn on the form, end points in twips.
struct LineShape {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour = kWhite;
  bool visible = true;
  bool operator==(const LineShape&) const = default;
};

struct PictureBox {
  Rgb backColour = kBlack;
  Rgb foreColour = makeRgb(0, 255, 255);
  std::string fontName = "Garamond";
  float fontSize = 8.25f;
  bool fontUnderline = false;
  bool visible = true;
  Geometry geo{};
  bool operator==(const PictureBox&) const = default;
};

struct MenuItem {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  bool operator==(const MenuItem&) const = default;
};

// A menu bar as a form shows it: menus in order, each with its entries. An entry of the bar
// without children is a command in the bar itself.
struct MenuEntry {
  std::string name;     // control name, e.g. "undu"; a separator may have one too ("ly2")
  std::string caption;  // plain text ("&" is shown as it is); empty for a separator
  std::vector<MenuEntry> children;
  bool separator = false;
  // The function a click starts, by funcName; such an entry needs no click handler of its own.
  // It becomes current at step 0 and, unless `keepsLastFunc`, the one a right click returns to.
  std::string function{};
  bool keepsLastFunc = false;
};

enum class ControlKind { Label, TextBox, CommandButton, ListBox, DriveList, FolderList, FileList, PictureBox, Line };

constexpr ControlKind kindOf(const Label*) { return ControlKind::Label; }
constexpr ControlKind kindOf(const TextBox*) { return ControlKind::TextBox; }
constexpr ControlKind kindOf(const CommandButton*) { return ControlKind::CommandButton; }
constexpr ControlKind kindOf(const ListBox*) { return ControlKind::ListBox; }
constexpr ControlKind kindOf(const DriveListBox*) { return ControlKind::DriveList; }
constexpr ControlKind kindOf(const DirListBox*) { return ControlKind::FolderList; }
constexpr ControlKind kindOf(const FileListBox*) { return ControlKind::FileList; }
constexpr ControlKind kindOf(const PictureBox*) { return ControlKind::PictureBox; }
constexpr ControlKind kindOf(const LineShape*) { return ControlKind::Line; }

// One row of a form's control table: what the control is, its name and its state.
struct ControlRow {
  ControlKind kind;
  std::string name;
  std::variant<Label*, TextBox*, CommandButton*, ListBox*, PictureBox*, LineShape*> control;

  // The control's state as a T, or null when the control is not one.
  template <class T>
  T* as() const {
    T* const* found = std::get_if<T*>(&control);
    return found ? *found : nullptr;
  }
};

// A window: caption, visibility, client area, the control that has the focus, an optional menu
// bar and the table of its controls. A form struct derives from it and declares each control
// once, as a `Control<...>` member (or enters a control array with `enter`); that declaration
// is the control's row in the table.
struct Form {
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::string caption;
  bool visible = false;
  bool loaded = false;
  bool toolWindow = false;  // a small palette window kept above its owner
  bool modal = false;       // while it is shown, the program's other windows take no input
  Geometry geo;             // the client area in twips; width and height follow the window
  int minWidth = 0, minHeight = 0;  // the smallest client area the window may be given, twips
  std::string focus;        // name of the control that has the focus within this form
  int shows = 0;            // counts Show(): each one sizes the window from geo and brings it up
  const std::vector<MenuEntry>* menuBar = nullptr;
  std::map<std::string, MenuItem> menus;  // the state of the menu bar's entries by control name

  // Makes the window visible, sized from geo, in front and active.
  void Show() {
    visible = true;
    loaded = true;
    ++shows;
  }
  MenuItem& menu(const std::string& name) { return menus[name]; }
  // Whether the menu entry `name` carries its check mark; an entry the bar lacks is unchecked.
  bool menuChecked(const std::string& name) const {
    const auto item = menus.find(name);
    return item != menus.end() && item->second.checked;
  }

  // The control table in declaration order, which is also the Tab order.
  const std::vector<ControlRow>& controls() const { return controls_; }
  const ControlRow* control(std::string_view name) const {
    for (const ControlRow& row : controls_)
      if (row.name == name) return &row;
    return nullptr;
  }
  // The state of a control by name, or null when there is none of that kind.
  template <class T>
  T* find(std::string_view name) const {
    const ControlRow* row = control(name);
    return row ? row->as<T>() : nullptr;
  }

  // Enters a control in the table. Controls declared as `Control<...>` members enter
  // themselves; a form calls this for controls it keeps in an array.
  template <class T>
  void enter(std::string name, T* control) {
    controls_.push_back(ControlRow{kindOf(control), std::move(name), control});
  }

 protected:
  // Shows a menu bar on the form; every named entry gets its state with the bar's caption.
  void setMenuBar(const std::vector<MenuEntry>& bar);

 private:
  std::vector<ControlRow> controls_;
};

// A control of a form: its plain state, entered in the form's control table under its name
// when the form is built.
template <class T>
struct Control : T {
  Control(Form* form, std::string name, T design = {}) : T(std::move(design)) {
    form->enter(std::move(name), static_cast<T*>(this));
  }
  Control(const Control&) = delete;
  Control& operator=(const T& state) {
    T::operator=(state);
    return *this;
  }
};

}  // namespace tav
