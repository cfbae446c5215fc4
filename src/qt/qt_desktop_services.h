#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/desktop_services.h"

namespace tav {

// Dialogs and desktop services through Qt: QPrintDialog, QFontDialog, the application's event
// loop and the override cursor. Dialogs open over the parent window when one is set.
class QtDesktopServices : public DesktopServices {
 public:
  bool printerSetup(Printer& printer) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void quit() override;
  void setBusy(bool busy) override;

  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QPointer<QWidget> parent_;
  bool busy_ = false;
};

}  // namespace tav
