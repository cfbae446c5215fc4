// The command line: the input split at NUL bytes into arguments, read as the program reads its
// argv, then each file name made absolute. Nothing may crash, and what the reading gives must
// hold together: a print names exactly one file, a refusal says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mainwindow/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tav;
  std::vector<std::string> args{"tavolin"};
  std::string current;
  for (std::size_t k = 0; k < size && args.size() < 64; ++k) {
    if (data[k] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += char(data[k]);
    }
  }
  args.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  const CommandLine c = ParseCommandLine(int(argv.size()), argv.data());
  if (c.action == CommandLine::Action::Print && c.files.size() != 1) std::abort();
  if (c.action == CommandLine::Action::Usage && c.error.empty()) std::abort();
  for (const std::string& file : c.files)
    if (CommandLinePath(file, "/home/user").front() != '/') std::abort();
  return 0;
}
