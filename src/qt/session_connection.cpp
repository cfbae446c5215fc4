#include "qt/session_connection.h"

#include <fcntl.h>
#include <unistd.h>

#include "qt/ice_lib.h"

namespace tav {

namespace {

// libICE calls this when a connection breaks; its own handler calls exit(). This one returns,
// and libICE never reads or writes that connection again. Its socket, though, stays readable at
// its end, and the notifier Qt keeps on it would call in without end: the descriptor is pointed
// at a pipe that never has anything to read (its writing end stays open for that).
void LetBrokenConnectionGo(IceConn connection) {
  static const int silent = [] {
    int ends[2];
    return pipe2(ends, O_CLOEXEC) == 0 ? ends[0] : -1;
  }();
  const int socket = IceConnectionNumber(connection);
  if (silent >= 0 && socket >= 0 && socket != silent) dup3(silent, socket, O_CLOEXEC);
}

}  // namespace

void LetBrokenSessionConnectionsGo() { IceSetIOErrorHandler(LetBrokenConnectionGo); }

}  // namespace tav
