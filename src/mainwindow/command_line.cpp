/*
 * Turns the program's arguments into a CommandLine, or into a Usage result that carries the reason
 * the line was not understood. ParseCommandLine walks argv once: it uses qtOption to pass the
 * window system's options on in qtArgs and refused to build every failure. The action is chosen
 * only after the walk, so an option's place on the line does not matter. CommandLinePath makes a
 * file argument absolute against a given folder.
 */
#include "mainwindow/command_line.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "database/number_text.h"

namespace tav {

namespace {

// The window system's own options; those that take a value take the next argument too.
struct QtOption {
  std::string_view name;
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true}, {"qwindowicon", true}, {"geometry", true},
    {"title", true}, {"icon", true}, {"session", true}, {"display", true}, {"name", true},
    {"style", true}, {"stylesheet", true}, {"visual", true}, {"ncols", true}, {"im", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
    {"testability", false}, {"cmap", false}, {"qmljsdebugger", false},
};

// A linear search by exact name, with the dashes already removed; nullptr for a name not in the
// table.
const QtOption* qtOption(std::string_view name) {
  for (const QtOption& o : kQtOptions)
    if (o.name == name) return &o;
  return nullptr;
}

CommandLine refused(std::string why) {
  CommandLine c;
  c.action = CommandLine::Action::Usage;
  c.error = std::move(why);
  return c;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  bool print = false, help = false, version = false, options = true;
  std::vector<std::string_view> printOnly;  // the options that only go with --print
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    // A lone "-", any argument not starting with '-', and every argument after "--" is a file
    // name.
    if (!options || arg.size() < 2 || arg[0] != '-') {
      c.files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options = false;
      continue;
    }
    // "--name=value" and "-name=value" carry their value in the argument itself.
    const std::string_view bare = arg.substr(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = bare.find('=');
    const std::string_view name = bare.substr(0, equals);
    const bool inlineValue = equals != std::string_view::npos;
    // The value of an option: the text after "=", or the next argument.
    const auto value = [&](std::string& into) {
      if (inlineValue) {
        into = std::string(bare.substr(equals + 1));
        return true;
      }
      // A missing next argument fails. Otherwise k is advanced, so the loop skips the argument
      // taken as the value.
      if (k + 1 >= argc) return false;
      into = argv[++k];
      return true;
    };
    // Only double-dash options and exactly "-h" are the program's own. So "-help" falls to the
    // window-system table and is refused as unknown, while "--platform" is still passed on.
    const bool ours = arg[1] == '-' || arg == "-h";
    if (ours && (name == "help" || name == "h")) {
      help = true;
    } else if (ours && name == "version") {
      version = true;
    } else if (ours && name == "print") {
      print = true;
    } else if (ours && name == "landscape") {
      c.landscape = true;
      printOnly.push_back("--landscape");
    } else if (ours && name == "output") {
      // An empty value, as in "--output=", is refused too.
      if (!value(c.output) || c.output.empty()) return refused("--output needs a file name.");
      printOnly.push_back("--output");
    } else if (ours && name == "scale") {
      double n = 0;
      // The number is only checked here; c.scale keeps the text as given.
      if (!value(c.scale) || !parseNumber(c.scale, n)) return refused("--scale needs a number.");
      printOnly.push_back("--scale");
    } else if (const QtOption* qt = qtOption(name)) {
      c.qtArgs.emplace_back(arg);
      // A window-system option whose value is missing at the end of the line is passed on alone,
      // not refused.
      if (qt->value && !inlineValue && k + 1 < argc) c.qtArgs.emplace_back(argv[++k]);
    } else {
      return refused("Unknown option: " + std::string(arg));
    }
  }
  // Help wins over version, and version over print. The print-only check runs only when none of
  // the three was asked, so "--help --landscape" is not refused.
  if (help) {
    c.action = CommandLine::Action::Help;
  } else if (version) {
    c.action = CommandLine::Action::Version;
  } else if (print) {
    if (c.files.size() != 1) return refused("--print takes exactly one file.");
    c.action = CommandLine::Action::Print;
  } else if (!printOnly.empty()) {
    // The first print-only option in line order is the one named.
    return refused(std::string(printOnly.front()) + " goes with --print only.");
  }
  return c;
}

std::string UsageText() {
  return "Usage: tavolin [FILE]\n"
         "       tavolin --print FILE [--output OUT.pdf] [--scale N] [--landscape]\n"
         "       tavolin --help | --version\n"
         "\n"
         "Starts Tavolin, the two-dimensional drafting program, and opens FILE: a drawing (.zkd),\n"
         "a DXF file (.dxf), or a hatch (.zkh), associate (.zka) or multiple-line (.zkm) file.\n"
         "\n"
         "  --print FILE   print every entity shown of FILE on one page, with no window, and end\n"
         "  --output OUT   write the page to the PDF file OUT instead of the printer (-: standard output)\n"
         "  --scale N      print at 1:N (at least the scale at which the drawing fits the page)\n"
         "  --landscape    print on the page turned sideways\n"
         "  --help         show this text\n"
         "  --version      show the version\n"
         "  --             end of the options: every argument after it is a file name\n"
         "\n"
         "Exit status: 0 done, 1 a file not read or a page not printed, 2 a command line not understood.\n";
}

std::string CommandLinePath(const std::string& name, const std::string& currentFolder) {
  namespace fs = std::filesystem;
  const fs::path given(name);
  // lexically_normal folds "." and ".." without looking at the disk: "../b.zkd" with folder
  // "/work/plans" gives "/work/b.zkd".
  const fs::path whole = given.is_absolute() ? given : fs::path(currentFolder) / given;
  return whole.lexically_normal().string();
}

}  // namespace tav
