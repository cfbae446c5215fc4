#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop_services.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "platform/settings_store.h"
#include "platform/text_metrics.h"

namespace tav::test {

// Text width = `advance` (0.5 unless a test sets it) x size per byte of the UTF-8 text (and the
// same with underline), so tests can work widths out by hand. It counts the texts it measured.
class FakeTextMetrics : public TextMetrics {
 public:
  float textWidth(const std::string& utf8, const std::string&, float size, bool) const override;
  float advance = 0.5f;
  mutable int measured = 0;
};

class MemorySettingsStore : public SettingsStore {
 public:
  std::string get(const std::string& app, const std::string& section, const std::string& key) const override;
  void set(const std::string& app, const std::string& section, const std::string& key,
           const std::string& value) override;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
};

// A printer that records what it was asked to print.
class RecordingPrinter : public Printer {
 public:
  bool available() const override { return isAvailable; }
  double pageWidthTwips() const override { return pageWidth; }
  double pageHeightTwips() const override { return pageHeight; }
  int orientation() const override { return orient; }
  void setOrientation(int o) override { orient = o; }
  int logicalDpiY() const override { return 600; }
  void setScale(float l, float t, float w, float h) override;
  void setPenWidth(int px) override { penWidth = px; }
  void setDashes(const std::vector<float>& pattern, float offset) override {
    dashes = pattern;
    dashOffset = offset;
  }
  void line(float x1, float y1, float x2, float y2) override;
  void point(float x, float y) override;
  void ellipticArc(float cx, float cy, float ax, float ay, float ratio, double start, double sweep) override;
  void textOut(int x, int y, const std::string& utf8, const DeviceFont& font) override;
  PrintedPage endDocument() override {
    ++documents;
    return {writes, writes ? outputFile : std::string()};
  }

  bool isAvailable = true;
  double pageWidth = 12240, pageHeight = 15840;  // US Letter in twips
  int orient = 1;
  int penWidth = 1;
  std::vector<float> dashes;
  float dashOffset = 0;
  int documents = 0;
  bool writes = true;      // false: the page cannot be written
  std::string outputFile;  // the file endDocument() reports the pages went to; "" a printer
  std::vector<std::string> log;

  // What reached the page, in order, each with the pen width and dash pattern it was given.
  struct PageLine {
    float x1, y1, x2, y2;
    int penWidth;
    std::vector<float> dashes = {};
    float dashOffset = 0;
  };
  struct PageCurve {
    float cx, cy, ax, ay, ratio;
    double start, sweep;
    int penWidth;
    std::vector<float> dashes;
    float dashOffset;
  };
  struct PageText {
    int x, y;
    std::string text;
    DeviceFont font;
  };
  std::vector<PageLine> lines;
  std::vector<PageLine> points;  // x1, y1 only
  std::vector<PageCurve> curves;
  std::vector<PageText> texts;
};

// Files held in memory, keyed by full path; folders are the parents of the files plus those
// added by hand. Every write makes another file (a new identity) at the clock's time.
class MemoryFileSystem : public FileSystem {
 public:
  std::vector<std::string> volumes() const override { return volumeRoots; }
  // The longest volume root that holds the path.
  std::string volumeOf(const std::string& path) const override;
  std::vector<std::string> folders(const std::string& folder) const override;
  std::vector<std::string> files(const std::string& folder, const std::string& pattern) const override;
  bool isFolder(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::optional<std::string> readFile(const std::string& path) const override;
  std::optional<std::string> readFileStart(const std::string& path, std::size_t bytes) const override;
  bool writeFileAtomic(const std::string& path, const std::string& bytes) override;
  bool removeFile(const std::string& path) override;
  NewFile writeNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) override;
  std::optional<FileIdentity> replaceSameFile(const std::string& path, const std::string& bytes,
                                              const FileIdentity& expected) override;
  std::optional<std::int64_t> modifiedTime(const std::string& path) const override;
  std::unique_ptr<FileLock> lockFile(const std::string& path) override;
  std::string stateFolder() const override { return state; }
  bool makePrivateFolder(const std::string& folder) override;
  void writeFileAtomicLater(const std::string& path, std::string bytes) override;
  bool finishLaterWrites() override;
  std::string programFolder() const override { return "/opt/tavolin"; }
  std::string documentsFolder() const override { return "/home/user/Documents"; }
  std::string homeFolder() const override { return "/home/user"; }
  int lastError() const override { return error; }
  NewFile writePrivateNewFile(const std::string& path, const std::string& bytes, FileIdentity& written) override;
  std::optional<OwnFile> ownFile(const std::string& path) const override;
  std::unique_ptr<FileLock> lockExistingFile(const std::string& path) override;
  std::vector<std::string> scratchFolders() const override { return {"/var/tmp", "/tmp"}; }

  std::map<std::string, std::string> contents;
  std::vector<std::string> extraFolders;
  bool failWrites = false;
  std::vector<std::string> unwritableFolders;  // every write of a file in one of these fails
  std::vector<std::string> fullFolders;        // the same, for want of room
  std::vector<std::string> volumeRoots = {"/"};
  // Why the last call failed: EIO for failWrites, EACCES for an unwritable folder or one that
  // cannot be made, ENOSPC for a full folder or a write that needs more than freeBytes, EEXIST
  // for a name taken; ENOENT for a file not there to read.
  mutable int error = 0;
  // The files made with writePrivateNewFile (mode 0600), and those that are no regular file of
  // this user (another user's, or symbolic links).
  std::set<std::string> privateFiles, notOwn;
  // Free space: a write that needs more stops part way, as on a full disk; the temporary file
  // it had begun is removed and the target keeps its old bytes.
  std::size_t freeBytes = std::size_t(-1);
  // Each file's identity and time; a write gives the file the next inode and the clock's time,
  // and moves the clock on by a second.
  std::map<std::string, FileIdentity> identities;
  std::map<std::string, std::int64_t> modified;
  std::int64_t clock = 1'700'000'000'000'000'000;
  std::uint64_t nextInode = 1;
  // Runs once, at the start of the next write of any kind, then is forgotten: what another
  // program does between this one's look at a name and its write.
  std::function<void()> beforeNextWrite;
  // The paths whose lock is held, by this program or another.
  std::set<std::string> locked;
  // The state folder; no folder can be made while failFolders is set.
  std::string state = "/home/user/.local/state/tavolin";
  bool failFolders = false;
  // Writes asked for later are made at once unless held; held, they wait for finishLaterWrites.
  bool holdLaterWrites = false;
  std::vector<std::pair<std::string, std::string>> laterWrites;
  int laterWriteError = 0;  // of the first later write that failed since the last finish

 private:
  void makeLaterWrite(const std::string& path, const std::string& bytes);
  bool store(const std::string& path, const std::string& bytes);
  void runBeforeWrite();
};

// Desktop services that record every question and answer from a queue of answers (the first
// button of the question when the queue is empty); the set-up dialog accepts unless told not to.
class FakeDesktopServices : public DesktopServices {
 public:
  struct Question {
    std::string title, text;
    Buttons buttons;
  };
  Answer ask(const std::string& title, const std::string& text, Buttons buttons) override;
  bool printerSetup(Printer&) override { return acceptPrinterSetup; }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return fontAnswer; }
  void quit() override { ++quits; }
  void setBusy(bool busy) override { busyCalls.push_back(busy); }
  // The time in UTC, so that a test's text does not hang on the machine's time zone.
  std::string localTime(std::int64_t nanoseconds) const override;

  std::vector<Question> questions;
  std::vector<Answer> answers;  // given in order, one per question
  bool acceptPrinterSetup = true;
  std::optional<FontChoice> fontAnswer;
  int quits = 0;
  std::vector<bool> busyCalls;
};

}  // namespace tav::test
