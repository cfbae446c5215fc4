// The real program on a real X server (Xvfb, with openbox as its window manager when there is
// one), driven with xdotool as a user drives it, and ended from outside: a SIGTERM keeps the work
// in a copy that opens, and a program killed outright has its last automatic save offered back
// at the next start. A program that faults keeps its work as a SIGTERM does.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <tuple>

#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "gui/kept_work_fixture.h"
#include "gui/waits.h"
#include "gui/x_display.h"
#include "support/test_program.h"

namespace tav {
namespace {

using test::kPatienceMs;
using test::WaitUntil;

// An X server of the test's own, on a display number no other server has, and a window manager
// that manages the screen before any program starts (a window mapped before it would be taken
// over, and moved, while the test drives it).
class XServer {
 public:
  XServer() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
      return;
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted()) return;
    while (!server_.canReadLine() && server_.waitForReadyRead(kPatienceMs)) {
    }
    if (!server_.canReadLine()) return;
    display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
    if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("DISPLAY", display_);
      manager_.setProcessEnvironment(env);
      manager_.start("openbox", {});
      // The desktops are what the window manager sets up once it manages the screen.
      if (!manager_.waitForStarted() || !WaitUntil([&] { return xdotool(env, {"get_num_desktops"}); }))
        display_.clear();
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
  static bool xdotool(const QProcessEnvironment& env, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    return p.waitForFinished(kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }

  QProcess server_, manager_;
  QString display_;
};

// The program as a process on the X server, with a home folder, settings and state folder of
// its own in a temporary folder.
struct Desktop : testing::Test {
  XServer x;
  QTemporaryDir folder;
  std::unique_ptr<QProcess> program;
  QProcessEnvironment extra;  // set for the program besides its folders

  void SetUp() override {
    if (!x.running()) GTEST_SKIP() << "needs Xvfb and xdotool, and openbox (when installed) to start";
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
    env.insert(extra);
    return env;
  }
  QString run(const QString& command, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(command, args);
    p.waitForFinished(kPatienceMs);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }
  // The first window whose title holds `title`; empty when none is mapped.
  QString window(const QString& title) const {
    return run("xdotool", {"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
  }
  // The first window whose title holds `title`, mapped or not: the program names a window as it
  // makes it, before it asks for it to be shown. Empty when there is none.
  QString madeWindow(const QString& title) const {
    return run("xdotool", {"search", "--name", title}).section('\n', 0, 0);
  }
  QString caption(const QString& id) const { return run("xdotool", {"getwindowname", id}); }
  // Starts the program, with `args` as its command line, and waits for its main window, shown
  // and painted: its menu bar drawn, and its drawing surface black in a corner that a question
  // over the window leaves free.
  QString start(const QStringList& args = {}) {
    program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment());
    program->setWorkingDirectory(home());
    program->start(QStringLiteral(TAVOLIN_PROGRAM), args);
    EXPECT_TRUE(program->waitForStarted());
    QString main;
    EXPECT_TRUE(WaitUntil([&] { return !(main = window("Tavolin 4.00")).isEmpty(); }))
        << "no main window; the program: " << program->readAllStandardError().toStdString();
    EXPECT_TRUE(WaitUntil([&] {
      const QImage shown = grab(main);
      return !shown.isNull() && (shown.pixel(5, 5) & 0xFFFFFF) != 0 && (shown.pixel(100, 800) & 0xFFFFFF) == 0;
    })) << "the main window was not painted";
    return main;
  }
  // A line drawn with the mouse as a user draws it: Line is the function at start; two clicks on
  // the drawing surface, then a right click. Each click is waited for in the prompt the caption
  // shows: the first asks for the line's end, the right click for a new beginning.
  void drawLine(const QString& main) {
    for (const auto& [x, y, button, prompt] : {std::tuple{250, 350, "1", "(Enter ending point of line:)"},
                                               {650, 350, "1", "(Enter ending point of line:)"},
                                               {450, 550, "3", "(Enter beginning point of line:)"}}) {
      run("xdotool", {"mousemove", "--sync", "--window", main, QString::number(x), QString::number(y), "click", button});
      EXPECT_TRUE(WaitUntil([&] { return caption(main).endsWith(prompt); })) << caption(main).toStdString();
    }
  }
  // The window as it is shown.
  QImage grab(const QString& id) const { return test::GrabWindow(environment(), id); }
  // Ends the program with a signal and waits for it; whether the signal ended it.
  bool endWith(int signal) {
    ::kill(pid_t(program->processId()), signal);
    return program->waitForFinished(kPatienceMs) && program->exitStatus() == QProcess::CrashExit;
  }
  // Answers the recovery question the start asks with Enter: Recover.
  void recover() {
    QString question;
    ASSERT_TRUE(WaitUntil([&] { return !(question = window("Recover Drawing")).isEmpty(); })) << "nothing offered";
    run("xdotool", {"windowactivate", "--sync", question});
    run("xdotool", {"key", "--window", question, "Return"});
    ASSERT_TRUE(WaitUntil([&] { return window("Recover Drawing").isEmpty(); })) << "Enter did not answer";
  }
};

// The pixels of a window in the current colour (aqua), which the black drawing surface shows a
// line in, left of the palette.
int AquaPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width() * 5 / 6; ++x) count += (image.pixel(x, y) & 0xFFFFFF) == 0x00FFFF;
  return count;
}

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
  // The file is written under another name and renamed: once it is there, it is whole.
  ASSERT_TRUE(WaitUntil([&] { return !recoveryFiles().isEmpty(); })) << "no automatic save";
  ASSERT_TRUE(endWith(SIGKILL));

  {
    test::TestProgram empty;
    QFile plan(home() + "/plan.zkd");
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.write(QByteArray::fromStdString(EncodeDrawing(empty.p(), DrawingSaveMode::Whole)));
  }
  main = start({"plan.zkd"});
  // The named file opens once the window has been painted, after the start has made the window
  // of any question it asks: with the caption naming plan.zkd, such a window would be there.
  ASSERT_TRUE(WaitUntil([&] { return caption(main).contains("Drawing Name: plan.zkd"); }))
      << "the named file was not opened";
  EXPECT_TRUE(madeWindow("Recover Drawing").isEmpty()) << "asked with a file named on the command line";
  ASSERT_TRUE(endWith(SIGTERM));
  EXPECT_EQ(recoveryFiles().size(), 1) << "the recovery file waits for a plain start";

  main = start();
  const QImage before = grab(main);
  recover();
  QImage after;
  WaitUntil([&] { return AquaPixels(after = grab(main)) > 100; });  // the recovered drawing painted
  ASSERT_FALSE(after.isNull());
  EXPECT_EQ(AquaPixels(before), 0);
  EXPECT_GT(AquaPixels(after), 100) << "the recovered line is not shown";
  EXPECT_EQ(recoveryFiles().size(), 1) << "the file is the new program's own";
  ASSERT_TRUE(endWith(SIGTERM));
  EXPECT_EQ(LinesIn(home() + "/untitled-unsaved.zkd"), 1) << "the recovered drawing holds the line";
}

// A line drawn, then a real fault (a write where nothing is mapped, made by a library the test
// preloads into the program on SIGUSR1): the program keeps the line in a copy beside the untitled
// drawing, under the next free name since the user has a file of the first, says so, and ends by
// SIGSEGV. The next start offers the copy, Enter recovers it, and the window shows the line.
TEST_F(Desktop, AFaultKeepsTheLineAndTheNextStartRecoversIt) {
  const QString usersFile = home() + "/untitled-unsaved.zkd", copy = home() + "/untitled-unsaved2.zkd";
  {
    QFile file(usersFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the user's own");
  }
  extra = test::FaultOnSigusr1("segv");
  QString main = start();
  drawLine(main);
  ::kill(pid_t(program->processId()), SIGUSR1);
  ASSERT_TRUE(program->waitForFinished(kPatienceMs));
  EXPECT_EQ(program->exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(program->exitCode(), SIGSEGV);
  EXPECT_TRUE(program->readAllStandardError().contains(("tavolin: Unsaved work kept in " + copy + "\n").toLocal8Bit()));
  EXPECT_EQ(LinesIn(copy), 1);
  QFile file(usersFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the user's own");

  extra.clear();
  main = start();
  recover();
  QImage after;
  WaitUntil([&] { return AquaPixels(after = grab(main)) > 100; });
  EXPECT_GT(AquaPixels(after), 100) << "the recovered line is not shown";
  EXPECT_TRUE(caption(main).contains("untitled.zkd")) << caption(main).toStdString();
}

}  // namespace
}  // namespace tav
