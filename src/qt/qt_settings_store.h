#pragma once
#include <QSettings>
#include <QString>
#include <map>
#include <memory>

#include "platform/settings_store.h"

namespace tav {

// Settings in INI files, one per application name, in a folder (by default the user's
// configuration folder): "<folder>/<app>.ini" with one [section] per section. Each file is
// read once and kept open: values set are written to it together, at the latest when the store
// ends, instead of the whole file being read and written again for every value.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString folder = userConfigFolder());
  ~QtSettingsStore() override;
  std::string get(const std::string& app, const std::string& section, const std::string& key) const override;
  void set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;

  // Writes the values set to their files now, as the end of the store does.
  void sync();

  // "<configuration folder>/tavolin", e.g. ~/.config/tavolin.
  static QString userConfigFolder();
  QString fileOf(const std::string& app) const;

 private:
  QSettings& iniOf(const std::string& app) const;

  QString folder_;
  mutable std::map<QString, std::unique_ptr<QSettings>> open_;  // by file
  bool changed_ = false;  // a value was set: the folder must exist when the files are written
};

}  // namespace tav
