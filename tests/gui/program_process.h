#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tav::test {

// Sets a process up to run in `folder`, which is also its home, with no display and no desktop
// session at all.
inline void WithoutDisplay(QProcess& process, const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"}) env.remove(name);
  env.insert("HOME", folder);
  env.insert("XDG_CONFIG_HOME", folder + "/config");
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(folder);
}

// Starts the built program with these arguments in `folder`, which is also its home, with no
// display and no desktop session at all.
inline void StartProgramWithoutDisplay(QProcess& program, const QStringList& args, const QString& folder) {
  WithoutDisplay(program, folder);
  program.start(QStringLiteral(TAVOLIN_PROGRAM), args);
}

}  // namespace tav::test
