#pragma once
#include <memory>

namespace tav {

struct Program;
class FileSystem;

// Keeps unsaved work when the program faults: SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, made
// by a fault or sent. The handler keeps the work as a SIGTERM does (KeepUnsavedDrawing), writing
// it itself: the copy beside the drawing (its own copy replaced while it is still that file with
// those bytes, else a new one under the first free name), else this program's recovery file, else
// a "tavolin-" file of a spare place; the records of kept work name it for the next start, and
// once it is outside the recovery file that file goes. A copy is never written over the drawing's
// own file nor over any file it did not write. It says where on standard error ("tavolin: Unsaved
// work kept in PATH", or why it could be written nowhere), then ends the program by the signal
// with the signal's default action, so that the status and the core dump are the signal's. It
// never returns to the code that faulted.
//
// The handler calls only what a signal handler may: no allocation, no lock, nothing of Qt. What it
// writes from is made when it is installed: a stack of its own for the installing thread (where a
// stack overflowed there is no room left on it), and buffers for the bytes and the paths, which
// the shared encoders fill without growing them. Without unsaved work it writes nothing and says
// nothing. A fault inside the handler ends the program by the first signal at once; a signal of
// another thread meanwhile waits for the handler to end the program. The settings are not stored.
// One at a time: the handlers belong to the whole process, and are put back as they were when it
// goes.
class CrashKeeper {
 public:
  CrashKeeper(const Program& p, const FileSystem& files);
  ~CrashKeeper();
  CrashKeeper(const CrashKeeper&) = delete;
  CrashKeeper& operator=(const CrashKeeper&) = delete;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace tav
