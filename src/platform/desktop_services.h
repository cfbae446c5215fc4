#pragma once
#include <optional>
#include <string>

namespace tav {

class Printer;

struct FontChoice {
  std::string face;
  float size = 0;
  bool underline = false;
};

// Services that need a real dialog or the desktop.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Shows the printer set-up dialog; false when cancelled (the printer keeps its settings).
  virtual bool printerSetup(Printer& printer) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
  // Ends the program after the current handler returns.
  virtual void quit() = 0;
  virtual void setBusy(bool busy) = 0;
};

}  // namespace tav
