#include "qt/qt_settings_store.h"

#include <QDir>
#include <QStandardPaths>

namespace tav {

namespace {
// Section and key names become one QSettings key "section/key"; a slash or backslash inside a
// name would open a sub-group, so they are replaced.
QString plainName(const std::string& name) {
  QString s = QString::fromStdString(name);
  s.replace('/', '_').replace('\\', '_');
  return s;
}
QString keyOf(const std::string& section, const std::string& key) {
  return plainName(section) + '/' + plainName(key);
}
}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

QtSettingsStore::~QtSettingsStore() { sync(); }

void QtSettingsStore::sync() {
  if (changed_) QDir().mkpath(folder_);
  for (auto& [file, ini] : open_) ini->sync();
}

QSettings& QtSettingsStore::iniOf(const std::string& app) const {
  std::unique_ptr<QSettings>& ini = open_[fileOf(app)];
  if (!ini) ini = std::make_unique<QSettings>(fileOf(app), QSettings::IniFormat);
  return *ini;
}

QString QtSettingsStore::userConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tavolin";
}

QString QtSettingsStore::fileOf(const std::string& app) const { return folder_ + '/' + plainName(app) + ".ini"; }

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key) const {
  const QVariant value = iniOf(app).value(keyOf(section, key));
  // An unquoted value with commas, as a hand-written file holds a number with a decimal comma
  // ("tsize=60,5"), reads as a list: join it back into the text that was written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
  changed_ = true;
  iniOf(app).setValue(keyOf(section, key), QString::fromStdString(value));
}

}  // namespace tav
