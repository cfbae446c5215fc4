#pragma once
// A real X display of a test's own (Xvfb, 96 dots to the inch, no window manager, kept when its
// last client leaves) on which the built program runs as a process, and what a window of it
// shows, read with xwd.
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "gui/waits.h"

namespace tav::test {

// A window as it is shown on the display of `env`, from xwd's dump of 24 or 32 bits a pixel: 32,
// as Xvfb at depth 24 gives a window; 24 when xwd puts the picture together from windows of
// different depths. A null image when xwd gives nothing it can read.
inline QImage GrabWindow(const QProcessEnvironment& env, const QString& id) {
  QProcess xwd;
  xwd.setProcessEnvironment(env);
  xwd.start("xwd", {"-silent", "-id", id});
  xwd.waitForFinished(kPatienceMs);
  const QByteArray dump = xwd.readAllStandardOutput();
  if (dump.size() < 100) return {};
  const auto field = [&](int k) { return qFromBigEndian<quint32>(dump.constData() + 4 * k); };
  const quint32 headerSize = field(0), width = field(4), height = field(5), lowByteFirst = field(7) == 0,
                bytes = field(11) / 8, perLine = field(12), colours = field(19);
  const qsizetype start = qsizetype(headerSize + 12 * colours);
  if ((bytes != 3 && bytes != 4) || dump.size() < start + qsizetype(perLine * height)) return {};
  QImage image(int(width), int(height), QImage::Format_RGB32);
  for (quint32 row = 0; row < height; ++row) {
    for (quint32 column = 0; column < width; ++column) {
      const auto* q = reinterpret_cast<const uchar*>(dump.constData() + start + row * perLine + column * bytes);
      image.setPixel(int(column), int(row),
                     lowByteFirst ? qRgb(q[2], q[1], q[0]) : qRgb(q[bytes - 3], q[bytes - 2], q[bytes - 1]));
    }
  }
  return image;
}

class XDisplay {
 public:
  // A screen of `width` x `height` pixels; not running when Xvfb, xdotool or xwd is missing.
  XDisplay(int width, int height) {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) return;
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height), "-dpi",
                           "96", "-noreset", "-nolisten", "tcp"});
    if (!server_.waitForStarted()) return;
    while (!server_.canReadLine() && server_.waitForReadyRead(kPatienceMs)) {
    }
    if (server_.canReadLine()) display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
  }
  ~XDisplay() {
    server_.kill();
    server_.waitForFinished();
  }
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool running() const { return !display_.isEmpty(); }

  // The environment of a program on this display, with `home` as its home and the folders of its
  // settings and state within it.
  QProcessEnvironment environment(const QString& home) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_STATE_HOME", home + "/state");
    env.remove("SESSION_MANAGER");
    return env;
  }

  // What `command` printed, run on this display.
  QString run(const QString& home, const QString& command, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(environment(home));
    p.start(command, args);
    p.waitForFinished(kPatienceMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }

  // The first shown window whose title holds `title`; empty when none is.
  QString window(const QString& home, const QString& title) const {
    return run(home, "xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
  }

  // The window as it is shown.
  QImage grab(const QString& home, const QString& id) const { return GrabWindow(environment(home), id); }

 private:
  QProcess server_;
  QString display_;
};

}  // namespace tav::test
