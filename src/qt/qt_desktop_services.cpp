#include "qt/qt_desktop_services.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QThread>

#include "qt/qt_printer.h"

namespace tav {

Answer QtDesktopServices::ask(const std::string& title, const std::string& text, Buttons buttons) {
  using B = QMessageBox::StandardButton;
  QMessageBox::StandardButtons shown = B::Ok;
  B escape = B::Ok;
  switch (buttons) {
    case Buttons::Ok: break;
    case Buttons::OkCancel: shown = B::Ok | B::Cancel, escape = B::Cancel; break;
    case Buttons::YesNo: shown = B::Yes | B::No, escape = B::No; break;
    case Buttons::YesNoCancel: shown = B::Yes | B::No | B::Cancel, escape = B::Cancel; break;
  }
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text), shown, parent_);
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case B::Cancel: return Answer::Cancel;
    case B::Yes: return Answer::Yes;
    case B::No: return Answer::No;
    case B::Ok: return Answer::Ok;
    default: return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
  }
}

bool QtDesktopServices::printerSetup(Printer& printer) {
  auto* qtPrinter = dynamic_cast<QtPrinter*>(&printer);
  if (!qtPrinter) return false;
  QPageSetupDialog dialog(&qtPrinter->qprinter(), parent_);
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
  // The event loop ends without asking the windows to close: QCoreApplication::quit() would
  // close the main window first, and its unload would ask again about the unsaved work the user
  // has just chosen to drop. Queued, so the handler that asked finishes first; with no event
  // loop running there is nothing to end.
  QMetaObject::invokeMethod(
      qApp, [] {
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
      },
      Qt::QueuedConnection);
}

std::string QtDesktopServices::localTime(std::int64_t nanoseconds) const {
  return QDateTime::fromMSecsSinceEpoch(nanoseconds / 1'000'000).toString("yyyy-MM-dd hh:mm").toStdString();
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
