#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tav {

class Printer;

// The buttons of a question and the one the user answered with.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct FontChoice {
  std::string face;
  float size = 0;
  bool underline = false;
};

// Services that need a real dialog or the desktop.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Asks the user a question in a message box over the program's windows and waits for the
  // answer. Closing the box answers Cancel where there is a Cancel button, else No or Ok.
  virtual Answer ask(const std::string& title, const std::string& text, Buttons buttons) = 0;
  // Shows the page set-up dialog (paper, orientation); false when cancelled (the printer keeps
  // its settings).
  virtual bool printerSetup(Printer& printer) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
  // Ends the program after the current handler returns. No window is asked to close on the
  // way: nothing can refuse the end.
  virtual void quit() = 0;
  virtual void setBusy(bool busy) = 0;
  // A moment (nanoseconds since 1970) as the user reads the clock: the local date and time,
  // "2024-05-03 14:22".
  virtual std::string localTime(std::int64_t nanoseconds) const = 0;
};

}  // namespace tav
