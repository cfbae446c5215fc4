#include "qt/form_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tav {

namespace {
// Captions are plain text: a "&" is shown, not taken as a shortcut mark.
QString menuText(const std::string& caption) { return QString::fromStdString(caption).replace("&", "&&"); }
}  // namespace

FormMenu::FormMenu(QMenuBar* bar, const std::vector<MenuEntry>& entries, std::function<void(const std::string&)> click,
                   const std::function<bool(const std::string&)>& hasClickHandler) {
  // Adds the entries of a list to the bar or to a menu: a separator, a submenu with its own
  // entries, or an entry that clicks its control.
  auto fill = [&](auto& self, auto* container, const std::vector<MenuEntry>& list) -> void {
    for (const MenuEntry& e : list) {
      if (e.separator) {
        QAction* line = container->addSeparator();
        if (!e.name.empty()) {
          line->setObjectName(QString::fromStdString(e.name));
          entries_.push_back({line, e.name, true, true, std::nullopt});
        }
      } else if (!e.children.empty()) {
        QMenu* sub = container->addMenu(menuText(e.caption));
        sub->setObjectName(QString::fromStdString(e.name));
        entries_.push_back({sub->menuAction(), e.name, false, true, std::nullopt});
        self(self, sub, e.children);
      } else {
        QAction* a = container->addAction(menuText(e.caption));
        a->setObjectName(QString::fromStdString(e.name));
        QObject::connect(a, &QAction::triggered, [click, name = e.name] { click(name); });
        entries_.push_back({a, e.name, false, hasClickHandler(e.name), std::nullopt});
      }
    }
  };
  fill(fill, bar, entries);
}

void FormMenu::refresh(const std::map<std::string, MenuItem>& items) {
  static const MenuItem kNoState;
  for (Entry& e : entries_) {
    const auto it = items.find(e.name);
    const MenuItem& item = it != items.end() ? it->second : kNoState;
    // A checkable action flips its own mark when clicked, whatever the core then decides.
    if (e.shown == item && e.action->isChecked() == item.checked) continue;
    e.shown = item;
    e.action->setVisible(item.visible);
    if (e.separator) continue;  // a separator is a line: it carries no text
    const QString text = menuText(item.caption);
    if (e.action->text() != text) e.action->setText(text);
    e.action->setEnabled(item.enabled && e.enabledByHandler);
    e.action->setCheckable(item.checked);
    e.action->setChecked(item.checked);
  }
}

QAction* FormMenu::action(const std::string& name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.action;
  return nullptr;
}

}  // namespace tav
