#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/desktop_services.h"

namespace tav {

// Dialogs and desktop services through Qt: QMessageBox, QPageSetupDialog, QFontDialog, the
// application's event loop and the override cursor. Dialogs open over the parent window when one is set.
class QtDesktopServices : public DesktopServices {
 public:
  Answer ask(const std::string& title, const std::string& text, Buttons buttons) override;
  bool printerSetup(Printer& printer) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void quit() override;
  void setBusy(bool busy) override;
  std::string localTime(std::int64_t nanoseconds) const override;

  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
  bool busy_ = false;
};

}  // namespace tav
