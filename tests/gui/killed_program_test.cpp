// The real program on a real X server (Xvfb, with openbox as its window manager when there is
// one), driven with xdotool as a user drives it, and ended from outside: a SIGTERM keeps the work
// in a copy that opens, and a program killed outright has its last automatic save offered back
// at the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QThread>
#include <functional>
#include <memory>

#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kWaitMs = 15000;

// Waits until `done` holds, looking every 100 ms; false when it never did.
bool WaitFor(const std::function<bool()>& done, int ms = kWaitMs) {
  for (int waited = 0; waited < ms; waited += 100) {
    if (done()) return true;
    QThread::msleep(100);
  }
  return done();
}

// An X server of the test's own, on a display number no other server has, and a window manager.
class XServer {
 public:
  XServer() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
      return;
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted() ||
        !WaitFor([&] { return server_.canReadLine() || server_.waitForReadyRead(100); }, 10000))
      return;
    display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
    if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("DISPLAY", display_);
      manager_.setProcessEnvironment(env);
      manager_.start("openbox", {});
      manager_.waitForStarted();
    }
  }
  ~XServer() {
    for (QProcess* p : {&manager_, &server_}) {
      p->kill();
      p->waitForFinished();
    }
  }
  bool running() const { return !display_.isEmpty(); }
  const QString& display() const { return display_; }

 private:
  QProcess server_, manager_;
  QString display_;
};

// The program as a process on the X server, with a home folder, settings and state folder of
// its own in a temporary folder.
struct Desktop : testing::Test {
  XServer x;
  QTemporaryDir folder;
  std::unique_ptr<QProcess> program;

  void SetUp() override {
    if (!x.running()) GTEST_SKIP() << "needs Xvfb and xdotool";
    QDir().mkpath(home());
  }
  void TearDown() override {
    if (program && program->state() != QProcess::NotRunning) {
      program->kill();
      program->waitForFinished();
    }
  }
  QString home() const { return folder.filePath("home"); }
  QString ini() const { return folder.filePath("config/tavolin/Tavolin 4.00.ini"); }
  QStringList recoveryFiles() const {
    return QDir(folder.filePath("state/tavolin")).entryList({"*.zkr"}, QDir::Files);
  }
  void storeSettings(const QByteArray& text) {
    QDir().mkpath(folder.filePath("config/tavolin"));
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home());
    env.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    env.insert("XDG_STATE_HOME", folder.filePath("state"));
    env.remove("SESSION_MANAGER");
    return env;
  }
  QString run(const QString& command, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(command, args);
    p.waitForFinished(kWaitMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // The first window whose title holds `title`; empty when none is mapped.
  QString window(const QString& title) const {
    return run("xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
  }
  // Starts the program, with `args` as its command line, and waits for its main window.
  QString start(const QStringList& args = {}) {
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment());
    program->setWorkingDirectory(home());
    program->start(QStringLiteral(TAVOLIN_PROGRAM), args);
    EXPECT_TRUE(program->waitForStarted());
    QString main;
    EXPECT_TRUE(WaitFor([&] { return !(main = window("Tavolin 4.00")).isEmpty(); })) << "no main window";
    QThread::msleep(500);  // laid out and painted
    return main;
  }
  // A line drawn with the mouse as a user draws it: Line is the function at start; two clicks on
  // the drawing surface, then a right click.
  void drawLine(const QString& main) {
    for (const auto& [x, y, button] : {std::tuple{250, 350, "1"}, {650, 350, "1"}, {450, 550, "3"}}) {
      run("xdotool", {"mousemove", "--window", main, QString::number(x), QString::number(y), "sleep", "0.2",
                      "click", button, "sleep", "0.2"});
    }
  }
  // The window as it is shown, from xwd's dump (32 bits per pixel, as Xvfb at 24 bits gives it).
  QImage grab(const QString& id) const {
    QProcess xwd;
    xwd.setProcessEnvironment(environment());
    xwd.start("xwd", {"-silent", "-id", id});
    xwd.waitForFinished(kWaitMs);
    const QByteArray dump = xwd.readAllStandardOutput();
    if (dump.size() < 100) return {};
    const auto field = [&](int k) { return qFromBigEndian<quint32>(dump.constData() + 4 * k); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), perLine = field(12),
                  colours = field(19);
    const qsizetype start = qsizetype(headerSize + 12 * colours);
    if (field(11) != 32 || dump.size() < start + qsizetype(perLine * height)) return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 row = 0; row < height; ++row)
      memcpy(image.scanLine(int(row)), dump.constData() + start + row * perLine, width * 4);
    return image;
  }
  // Ends the program with a signal and waits for it; whether the signal ended it.
  bool endWith(int signal) {
    ::kill(pid_t(program->processId()), signal);
    return program->waitForFinished(kWaitMs) && program->exitStatus() == QProcess::CrashExit;
  }
};

// The lines of a drawing file, read with the program's own reader.
int LinesIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  test::TestProgram t;
  if (ReadDrawingBytes(t.p(), std::string_view(bytes.constData(), std::size_t(bytes.size())),
                       DrawingReadMode::Open) != FileResult::Done)
    return -1;
  int lines = 0;
  for (int i = 1; i < t->entCount; ++i) lines += t->entType[i] == EntityType::Line;
  return lines;
}

// A SIGTERM, as a system's shutdown sends it, with a line unsaved: the program writes the copy
// beside the drawing (the home folder, for an untitled one) and its settings, and ends with the
// signal. Without unsaved work it ends at once and writes nothing.
TEST_F(Desktop, ASigtermKeepsUnsavedWorkInACopyThatOpens) {
  for (const bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "a line drawn" : "nothing unsaved");
    const QString main = start();
    if (unsaved) drawLine(main);
    EXPECT_TRUE(endWith(SIGTERM)) << "the program did not end with the signal";
    EXPECT_EQ(LinesIn(home() + "/untitled-unsaved.zkd"), unsaved ? 1 : -1);
    EXPECT_EQ(QFile::exists(ini()), unsaved) << "the settings";
    QFile::remove(home() + "/untitled-unsaved.zkd");
  }
}

// A program killed outright (SIGKILL) after an automatic save: a start that opens a file named on
// its command line asks nothing and leaves the recovery file alone; the next plain start offers
// the drawing back, Enter recovers it, and the window shows its line.
TEST_F(Desktop, AKilledProgramsWorkIsOfferedBackAndRecovered) {
  storeSettings("[datest]\nAutoSaveSeconds=1\n");
  QString main = start();
  drawLine(main);
  ASSERT_TRUE(WaitFor([&] { return !recoveryFiles().isEmpty(); })) << "no automatic save";
  QThread::msleep(300);  // the write, on its own thread, lands whole
  ASSERT_TRUE(endWith(SIGKILL));

  {
    test::TestProgram empty;
    QFile plan(home() + "/plan.zkd");
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write(QByteArray::fromStdString(EncodeDrawing(empty.p(), DrawingSaveMode::Whole)));
  }
  main = start({"plan.zkd"});
  ASSERT_TRUE(WaitFor([&] { return !window("Drawing Name: plan.zkd").isEmpty(); })) << "the named file was not opened";
  QThread::msleep(1000);
  EXPECT_TRUE(window("Recover Drawing").isEmpty()) << "asked with a file named on the command line";
  ASSERT_TRUE(endWith(SIGTERM));
  EXPECT_EQ(recoveryFiles().size(), 1) << "the recovery file waits for a plain start";

  main = start();
  QString question;
  ASSERT_TRUE(WaitFor([&] { return !(question = window("Recover Drawing")).isEmpty(); })) << "nothing offered";
  const QImage before = grab(main);
  run("xdotool", {"windowactivate", "--sync", question});
  run("xdotool", {"key", "--window", question, "Return"});
  ASSERT_TRUE(WaitFor([&] { return window("Recover Drawing").isEmpty(); })) << "Enter did not answer";
  QThread::msleep(500);
  const QImage after = grab(main);
  ASSERT_FALSE(after.isNull());
  // The line, in the current colour (aqua) on the black drawing surface.
  const auto aqua = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() * 5 / 6; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
    return count;
  };
  EXPECT_EQ(aqua(before), 0);
  EXPECT_GT(aqua(after), 100) << "the recovered line is not shown";
  EXPECT_EQ(recoveryFiles().size(), 1) << "the file is the new program's own";
  ASSERT_TRUE(endWith(SIGTERM));
  EXPECT_EQ(LinesIn(home() + "/untitled-unsaved.zkd"), 1) << "the recovered drawing holds the line";
}

}  // namespace
}  // namespace tav
