#pragma once
#include <string>
#include <vector>

namespace tav {

// What the program was asked to do on its command line.
struct CommandLine {
  enum class Action {
    Run,      // start the window, opening the first file named
    Help,     // print the usage and end
    Version,  // print the version and end
    Print,    // print the one file named, with no window
    Usage,    // a command line that cannot be carried out: the usage on standard error
  };
  Action action = Action::Run;
  std::vector<std::string> files;  // the file names, as given
  std::string output;              // --output: the PDF file to write ("" none)
  std::string scale;               // --scale: the scale value N of 1:N ("" the fitted one)
  bool landscape = false;
  std::string error;                // why a command line was refused
  std::vector<std::string> qtArgs;  // the window system's own options, with their values
};

// Reads the arguments as bytes, before the window system starts. The window system's options
// (-session ID, -platform NAME, -display, -style, -name ... with one dash or two, or as
// -option=value) are kept for it and never refused; "--" ends the options.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage text, one line for each way to start the program.
std::string UsageText();

// A file name given on the command line as an absolute path: a relative one is taken from
// `currentFolder`; "." and ".." steps are resolved by name.
std::string CommandLinePath(const std::string& name, const std::string& currentFolder);

}  // namespace tav
