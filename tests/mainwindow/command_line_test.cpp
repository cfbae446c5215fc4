// The command line read as bytes: the action, the files, the print options, and the window
// system's own options passed on untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/command_line.h"

namespace tav {
namespace {

CommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "tavolin");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return ParseCommandLine(int(argv.size()), argv.data());
}

using Act = CommandLine::Action;

TEST(CommandLine, ActionsFilesAndOptions) {
  struct Case {
    std::vector<std::string> args;
    Act action;
    std::vector<std::string> files;
    std::vector<std::string> qtArgs;
  } cases[] = {
      {{}, Act::Run, {}, {}},
      {{"site.zkd"}, Act::Run, {"site.zkd"}, {}},
      {{"a.zkd", "b.dxf"}, Act::Run, {"a.zkd", "b.dxf"}, {}},
      {{"--help"}, Act::Help, {}, {}},
      {{"-h", "site.zkd"}, Act::Help, {"site.zkd"}, {}},
      {{"--version"}, Act::Version, {}, {}},
      {{"--print", "site.zkd"}, Act::Print, {"site.zkd"}, {}},
      // The desktop session restores the program with its own options: they go to the window
      // system with their values, in either spelling.
      {{"-session", "1a2b", "site.zkd"}, Act::Run, {"site.zkd"}, {"-session", "1a2b"}},
      {{"--platform", "offscreen", "-style=fusion", "-reverse", "x.zkd"},
       Act::Run,
       {"x.zkd"},
       {"--platform", "offscreen", "-style=fusion", "-reverse"}},
      {{"-display", ":1", "-name", "tav"}, Act::Run, {}, {"-display", ":1", "-name", "tav"}},
      // "--" ends the options; a lone "-" is a name.
      {{"--", "--help", "-session"}, Act::Run, {"--help", "-session"}, {}},
      {{"-"}, Act::Run, {"-"}, {}},
      // A name that is not UTF-8 is kept byte for byte.
      {{"pl\xe4n.zkd"}, Act::Run, {"pl\xe4n.zkd"}, {}},
  };
  for (const Case& c : cases) {
    const CommandLine parsed = Parse(c.args);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(parsed.action, c.action) << parsed.error;
    EXPECT_EQ(parsed.files, c.files);
    EXPECT_EQ(parsed.qtArgs, c.qtArgs);
  }
}

TEST(CommandLine, PrintOptions) {
  const CommandLine c = Parse({"--print", "site.dxf", "--output", "out.pdf", "--scale=48", "--landscape"});
  EXPECT_EQ(c.action, Act::Print);
  EXPECT_EQ(c.output, "out.pdf");
  EXPECT_EQ(c.scale, "48");
  EXPECT_TRUE(c.landscape);
  const CommandLine fitted = Parse({"--output=o.pdf", "x.zkd", "--print"});
  EXPECT_EQ(fitted.action, Act::Print);
  EXPECT_EQ(fitted.output, "o.pdf");
  EXPECT_EQ(fitted.scale, "");
  EXPECT_FALSE(fitted.landscape);
}

TEST(CommandLine, RefusedCommandLines) {
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"-x", "site.zkd"},
      {"--print"},
      {"--print", "a.zkd", "b.zkd"},
      {"--print", "a.zkd", "--output"},
      {"--print", "a.zkd", "--scale", "big"},
      {"--scale", "48", "a.zkd"},  // the print options go with --print only
      {"--output", "o.pdf", "a.zkd"},
      {"--landscape", "a.zkd"},
  };
  for (const auto& args : cases) {
    const CommandLine c = Parse(args);
    EXPECT_EQ(c.action, Act::Usage) << args.front() << " " << args.size();
    EXPECT_FALSE(c.error.empty());
  }
}

TEST(CommandLine, RelativeNamesAreTakenFromTheCurrentFolder) {
  struct Case {
    std::string name, want;
  } cases[] = {
      {"site.zkd", "/home/user/plans/site.zkd"},
      {"./old/../site.zkd", "/home/user/plans/site.zkd"},
      {"../site.zkd", "/home/user/site.zkd"},
      {"/tmp/a.dxf", "/tmp/a.dxf"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLinePath(c.name, "/home/user/plans"), c.want) << c.name;
}

}  // namespace
}  // namespace tav
