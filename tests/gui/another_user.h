#pragma once
#include <grp.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tav::test {

// A user of the machine other than the one the tests run as (nobody, on Debian). Only root may
// act as another user.
constexpr int kAnotherUser = 65534;

// Runs `command` in `folder` as that user, through setpriv; whether it ran and ended with status 0.
inline bool AsAnotherUser(const QStringList& command, const QString& folder) {
  const QString id = QString::number(kAnotherUser);
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--"} + command);
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Makes the process that calls it that user for good: for a process started by the tests, before
// its program runs (QProcess::setChildProcessModifier). It ends the process when it cannot.
inline void BecomeAnotherUser() {
  if (setgroups(0, nullptr) != 0 || setgid(gid_t(kAnotherUser)) != 0 || setuid(uid_t(kAnotherUser)) != 0) _exit(127);
}

}  // namespace tav::test
