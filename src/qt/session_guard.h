#pragma once
#include <QObject>

namespace tav {

struct Program;
class ProgramWindows;

// What the end of the desktop session needs of the session manager. The real one adapts
// QSessionManager; tests fake it.
class SessionManagerAccess {
 public:
  virtual ~SessionManagerAccess() = default;
  // Asks to interact with the user; false when the session manager refuses.
  virtual bool allowsInteraction() = 0;
  // The interaction is over.
  virtual void release() = 0;
  // Cancels the logout.
  virtual void cancel() = 0;
};

// Keeps unsaved work through the end of the desktop session. When the session manager asks the
// program to commit its data, Save Changes is shown and its answer awaited in a local event
// loop, since the answer must be given before the signal returns: Save and End let the session
// end, closing the dialog cancels it. The program never ends inside the signal; the quit the
// session manager sends next ends it (settings stored once) without asking again, unless the
// drawing changed after the answer: that quit asks Save Changes, as closing the window does.
// A session manager that goes away (killed, or crashed) leaves the program running as if it
// had never been there.
class SessionGuard : public QObject {
 public:
  SessionGuard(Program& p, ProgramWindows& windows);
  ~SessionGuard() override;

  void commitData(SessionManagerAccess& manager);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& p_;
  ProgramWindows& windows_;
};

}  // namespace tav
