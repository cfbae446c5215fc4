#pragma once
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenuBar;

#include "mainwindow/controls.h"

namespace tav {

struct MainForm;

// The main window's menu bar, built from the core's menu list. Each entry calls `click` with
// its control name; `refresh` shows the core's captions, check marks, visibility and whether
// the entry has a handler yet (entries without one are disabled).
class MainMenu {
 public:
  MainMenu(QMenuBar* bar, std::function<void(const std::string&)> click);
  void refresh(const MainForm& form);
  // The action of a control name, or nullptr.
  QAction* action(const std::string& name) const;

 private:
  struct Entry {
    QAction* action;
    std::string name;
    std::string caption;  // from the menu list, used when the core's caption is empty
    bool enabledByHandler;  // a submenu, or an entry whose handler exists
    std::optional<MenuItem> shown;  // the core's state as the action shows it
  };
  std::vector<Entry> entries_;
};

}  // namespace tav
