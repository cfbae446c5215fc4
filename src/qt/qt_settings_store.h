#pragma once
#include <QString>

#include "platform/settings_store.h"

namespace tav {

// Settings in INI files, one per application name, in a folder (by default the user's
// configuration folder): "<folder>/<app>.ini" with one [section] per section.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(QString folder = userConfigFolder());
  std::string get(const std::string& app, const std::string& section, const std::string& key) const override;
  void set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;

  // "<configuration folder>/tavolin", e.g. ~/.config/tavolin.
  static QString userConfigFolder();
  QString fileOf(const std::string& app) const;

 private:
  QString folder_;
};

}  // namespace tav
