// Starts Tavolin: the Program on the Qt platform layer, shown in its windows.
#include <QApplication>
#include <memory>

#include "program/program.h"
#include "qt/program_windows.h"
#include "qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("tavolin");
  tav::QtPlatform platform;
  // The Program holds the whole drawing in fixed tables: it lives on the heap.
  auto program = std::make_unique<tav::Program>(platform.platform());
  tav::ProgramWindows windows(*program, platform.canvas);
  platform.desktop.setParent(&windows.main());
  windows.start();
  return app.exec();
}
