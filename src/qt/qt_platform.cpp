/*
 * Builds the services; the printer gets files, declared and therefore constructed before it.
 */
#include "qt/qt_platform.h"

namespace tav {

QtPlatform::QtPlatform(QString settingsFolder) : settings(std::move(settingsFolder)), printer(files) {}

}  // namespace tav
