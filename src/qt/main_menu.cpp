#include "qt/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/main_events.h"
#include "mainwindow/main_form.h"

namespace tav {

namespace {
// Captions are plain text: a "&" is shown, not taken as a shortcut mark.
QString menuText(const std::string& caption) { return QString::fromStdString(caption).replace("&", "&&"); }
}  // namespace

MainMenu::MainMenu(QMenuBar* bar, std::function<void(const std::string&)> click) {
  // Adds the entries of a list to the bar or to a menu: a separator, a submenu with its own
  // entries, or an entry that clicks its control.
  auto fill = [&](auto& self, auto* container, const std::vector<MenuEntry>& list) -> void {
    for (const MenuEntry& e : list) {
      if (e.separator) {
        QAction* line = container->addSeparator();
        if (!e.name.empty()) {
          line->setObjectName(QString::fromStdString(e.name));
          entries_.push_back({line, e.name, e.caption, false, std::nullopt});
        }
      } else if (!e.children.empty()) {
        QMenu* sub = container->addMenu(menuText(e.caption));
        sub->setObjectName(QString::fromStdString(e.name));
        entries_.push_back({sub->menuAction(), e.name, e.caption, true, std::nullopt});
        self(self, sub, e.children);
      } else {
        QAction* a = container->addAction(menuText(e.caption));
        a->setObjectName(QString::fromStdString(e.name));
        QObject::connect(a, &QAction::triggered, [click, name = e.name] { click(name); });
        entries_.push_back({a, e.name, e.caption, HasClickHandler(e.name), std::nullopt});
      }
    }
  };
  fill(fill, bar, MainMenuBar());
}

// Runs after every event: an entry whose state has not changed is left alone.
void MainMenu::refresh(const MainForm& form) {
  for (Entry& e : entries_) {
    const auto it = form.menus.find(e.name);
    const MenuItem item = it != form.menus.end() ? it->second : MenuItem{};
    // A checkable action flips its own mark when clicked, whatever the core then decides.
    if (e.shown == item && e.action->isChecked() == item.checked) continue;
    e.shown = item;
    const QString text = menuText(item.caption.empty() ? e.caption : item.caption);
    if (e.action->text() != text) e.action->setText(text);
    e.action->setVisible(item.visible);
    e.action->setEnabled(item.enabled && e.enabledByHandler);
    e.action->setCheckable(item.checked);
    e.action->setChecked(item.checked);
  }
}

QAction* MainMenu::action(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.action;
  return nullptr;
}

}  // namespace tav
