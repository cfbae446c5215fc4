#pragma once
#include <QObject>
#include <string>
#include <vector>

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
  // Asks to tell the user of an error; false when the session manager refuses.
  virtual bool allowsErrorInteraction() = 0;
  // The interaction is over.
  virtual void release() = 0;
  // Cancels the logout.
  virtual void cancel() = 0;
  // What tells one request from the next: the two halves of one request (the commit and the
  // save of the state) share it.
  virtual std::string requestKey() = 0;
  // This program's name in the session; with the request's key, what a restart is given.
  virtual std::string sessionId() = 0;
  // The command the session manager runs once the state this request saved is replaced by a
  // later one's.
  virtual void setDiscardCommand(const std::vector<std::string>& command) = 0;
};

// The name a save request's state is restored under: "ID_KEY", as the restart command the session
// manager keeps passes it back (-session ID_KEY).
std::string SessionName(const std::string& id, const std::string& key);

// Keeps unsaved work through the end of the desktop session. When the session manager asks the
// program to commit its data, Save Changes is shown and its answer awaited in a local event
// loop, since the answer must be given before the signal returns: Save and End let the session
// end, closing the dialog cancels it; when interaction is refused, the work is kept without
// asking. A request to save the state (a "Local" one, or the second half of "Both") never asks:
// the work is kept without asking, unless the commit half of the same request kept it or was
// answered. Work kept without asking goes to the copy, or where there is room (see
// KeepUnsavedDrawing), recorded under the request so that the session's restart opens it again;
// the entry line says where. When it could be written nowhere, the session manager is asked to
// let the program tell the user so, and the save is cancelled, which stops a logout. The program
// never ends inside a request; the quit the session manager sends next ends it (settings stored
// once) without asking, its unsaved work kept first whatever was answered before (see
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
  // Keeps the unsaved work without asking, under the request's key; when it could be written
  // nowhere, says so and cancels the save.
  void keepWithoutAsking(SessionManagerAccess& manager);

  Program& p_;
  ProgramWindows& windows_;
  // The request whose commit half kept the work without asking (or said it could not), or was
  // answered.
  std::string committed_;
};

}  // namespace tav
