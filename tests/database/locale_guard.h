#pragma once
#include <clocale>
#include <locale>
#include <string>

namespace tav::test {

// Switches the C and C++ global locales to a comma-decimal locale for the guard's lifetime and
// restores both afterwards. active() is false when no such locale is installed.
class CommaLocale {
 public:
  CommaLocale() {
    const char* saved = std::setlocale(LC_ALL, nullptr);
    savedC_ = saved ? saved : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if (!std::setlocale(LC_ALL, name)) continue;
      try {
        savedCpp_ = std::locale::global(std::locale(name));
      } catch (const std::exception&) {
        std::setlocale(LC_ALL, savedC_.c_str());
        continue;
      }
      active_ = true;
      return;
    }
  }
  ~CommaLocale() {
    if (!active_) return;
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool active() const { return active_; }

 private:
  bool active_ = false;
  std::string savedC_;
  std::locale savedCpp_;
};

}  // namespace tav::test
