#pragma once
#include <string>

namespace tav {

// Per-user string values by application, section and key. A key that is not there reads as "".
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string get(const std::string& app, const std::string& section, const std::string& key) const = 0;
  virtual void set(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) = 0;
};

}  // namespace tav
