#include "qt/qt_desktop_services.h"

#include <QApplication>
#include <QFontDialog>
#include <QPrintDialog>

#include "qt/qt_printer.h"

namespace tav {

bool QtDesktopServices::printerSetup(Printer& printer) {
  auto* qtPrinter = dynamic_cast<QtPrinter*>(&printer);
  if (!qtPrinter) return false;
  QPrintDialog dialog(&qtPrinter->qprinter(), parent_);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> QtDesktopServices::chooseFont(const FontChoice& current) {
  QFont initial(QString::fromStdString(current.face));
  if (current.size > 0) initial.setPointSizeF(current.size);
  initial.setUnderline(current.underline);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent_);
  if (!ok) return std::nullopt;
  return FontChoice{chosen.family().toStdString(), float(chosen.pointSizeF()), chosen.underline()};
}

void QtDesktopServices::quit() {
  // Queued, so the handler that asked finishes before the event loop ends.
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtDesktopServices::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace tav
