#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "program/controls.h"

class QAction;
class QMenuBar;

namespace tav {

// A form's menu bar, built from the form's menu list. Each entry calls `click` with its control
// name; `refresh` shows the core's captions, check marks and visibility, and disables entries
// without a click handler.
class FormMenu {
 public:
  FormMenu(QMenuBar* bar, const std::vector<MenuEntry>& entries, std::function<void(const std::string&)> click,
           const std::function<bool(const std::string&)>& hasClickHandler);
  // Touches only the entries whose state changed since they were last shown.
  void refresh(const std::map<std::string, MenuItem>& items);
  // The action of a control name, or nullptr.
  QAction* action(const std::string& name) const;

 private:
  struct Entry {
    QAction* action;
    std::string name;
    bool separator;
    bool enabledByHandler;  // a submenu, or an entry whose handler exists
    std::optional<MenuItem> shown;  // the core's state as the action shows it
  };
  std::vector<Entry> entries_;
};

}  // namespace tav
