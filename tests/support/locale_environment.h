#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace tav::test {

// The variables of the environment that name the user's locale for the character type, which
// say how a DXF file that names no code page is read. nullptr leaves a variable unset.
struct LocaleVariables {
  const char* lcAll = nullptr;
  const char* lcCtype = nullptr;
  const char* lang = nullptr;
};

// Sets LC_ALL, LC_CTYPE and LANG as given (each unset when given none: by default the C locale)
// for the guard's lifetime, and gives them back their values afterwards, so that a test reads
// such files alike under whatever locale the suite runs.
class LocaleEnvironment {
 public:
  explicit LocaleEnvironment(LocaleVariables v = {}) {
    set("LC_ALL", v.lcAll);
    set("LC_CTYPE", v.lcCtype);
    set("LANG", v.lang);
  }
  ~LocaleEnvironment() {
    for (const Saved& s : saved_) {
      if (s.value)
        setenv(s.name, s.value->c_str(), 1);
      else
        unsetenv(s.name);
    }
  }
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  struct Saved {
    const char* name = nullptr;
    std::optional<std::string> value;
  };

  void set(const char* name, const char* value) {
    Saved& s = saved_[count_++];
    s.name = name;
    if (const char* old = std::getenv(name)) s.value = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

  Saved saved_[3];
  int count_ = 0;
};

}  // namespace tav::test
