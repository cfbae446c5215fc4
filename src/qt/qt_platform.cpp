#include "qt/qt_platform.h"

namespace tav {

QtPlatform::QtPlatform(QString settingsFolder)
    : settings(std::move(settingsFolder)),
      printer(QString::fromStdString(joinPath(files.documentsFolder(), "tavolin-print.pdf"))) {}

}  // namespace tav
