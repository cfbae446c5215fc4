#pragma once
#include <QObject>
#include <string>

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
  // What tells one request from the next: the two halves of one request (the commit and the
  // save of the state) share it.
  virtual std::string requestKey() = 0;
};

// Keeps unsaved work through the end of the desktop session. When the session manager asks the
// program to commit its data, Save Changes is shown and its answer awaited in a local event
// loop, since the answer must be given before the signal returns: Save and End let the session
// end, closing the dialog cancels it; when interaction is refused, the work goes to a copy. A
// request to save the state (a "Local" one, or the second half of "Both") never asks: the work
// goes to a copy, unless the commit half of the same request wrote one or was answered. The
// program never ends inside a request; the quit the session manager sends next ends it (settings
// stored once) without asking, its unsaved work kept first whatever was answered before (see
// EndAtSessionQuit). A session manager that goes away (killed, or crashed) leaves the program
// running as if it had never been there.
class SessionGuard : public QObject {
 public:
  SessionGuard(Program& p, ProgramWindows& windows);
  ~SessionGuard() override;

  void commitData(SessionManagerAccess& manager);
  void saveState(SessionManagerAccess& manager);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Program& p_;
  ProgramWindows& windows_;
  // The request whose commit half kept the work (a copy written) or was answered.
  std::string committed_;
};

}  // namespace tav
