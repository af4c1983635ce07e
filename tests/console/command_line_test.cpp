#include "command_line.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "version.h"

namespace lytes::test {
namespace {

constexpr ProgramInfo volres{"volres", "volres plans a volume resuscitation."};

const std::string hint = "Try 'volres --help' for more information.\n";

struct Case {
  std::vector<std::string> arguments;
  std::optional<int> status;
  std::string standardError;  // exact; empty when nothing goes there
};

TEST(CommandLine, EachArgumentListGivesItsStatusAndStream) {
  const std::vector<Case> cases = {
      {{}, std::nullopt, ""},
      {{"--"}, std::nullopt, ""},
      {{"--bogus"}, 2, "volres: unknown option '--bogus'\n" + hint},
      {{"--hel"}, 2, "volres: unknown option '--hel'\n" + hint},
      {{"--HELP"}, 2, "volres: unknown option '--HELP'\n" + hint},
      {{"-h"}, 0, ""},
      {{"-h", "--bogus"}, 0, ""},
      {{"--", "-h"}, 2, "volres: unexpected argument '-h'\n" + hint},
      {{"-hx"}, 2, "volres: unexpected argument '-hx'\n" + hint},
      {{"-H"}, 2, "volres: unexpected argument '-H'\n" + hint},
      {{"-"}, 2, "volres: unexpected argument '-'\n" + hint},
      {{"patient.txt"}, 2, "volres: unexpected argument 'patient.txt'\n" + hint},
      {{""}, 2, "volres: unexpected argument ''\n" + hint},
      {{"--help=yes"}, 2, "volres: option '--help' takes no value\n" + hint},
      {{"--version="}, 2, "volres: option '--version' takes no value\n" + hint},
      {{"--", "--help"}, 2, "volres: unexpected argument '--help'\n" + hint},
      {{"--bogus", "--help"}, 2, "volres: unknown option '--bogus'\n" + hint},
      // The first option that ends the program wins; what follows is not read.
      {{"--help", "--bogus"}, 0, ""},
      {{"--version", "extra"}, 0, ""},
      {{"--help"}, 0, ""},
      {{"--version"}, 0, ""},
      {{"--record", "notes.txt"}, std::nullopt, ""},
      {{"--record=notes.txt", "--record", "-x"}, std::nullopt, ""},
      {{"--record"}, 2, "volres: option '--record' needs a value (FILE)\n" + hint},
      {{"--record="}, 2, "volres: option '--record' needs a file name\n" + hint},
      {{"--record", "notes.txt", "--bogus"}, 2, "volres: unknown option '--bogus'\n" + hint},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& argument : c.arguments) shown += " [" + argument + "]";
    SCOPED_TRACE("arguments:" + shown);
    const auto outcome = readCommandLine(volres, c.arguments);
    EXPECT_EQ(outcome.exitStatus, c.status);
    EXPECT_EQ(outcome.standardError, c.standardError);
    // Only --help and --version write to standard output.
    EXPECT_EQ(outcome.standardOutput.empty(), c.status != 0);
  }
}

TEST(CommandLine, HelpShowsUsageDescriptionAndOptions) {
  const auto outcome = readCommandLine(volres, {"--help"});
  EXPECT_EQ(outcome.standardOutput.rfind(
                "Usage: volres [--help] [--version] [--record FILE]\n\nvolres plans a volume resuscitation.\n", 0),
            0u)
      << outcome.standardOutput;
  EXPECT_NE(outcome.standardOutput.find("\n  -h, --help         show this help and exit\n"), std::string::npos);
  EXPECT_NE(outcome.standardOutput.find("\n      --version      show the package name and version and exit\n"),
            std::string::npos);
  EXPECT_NE(outcome.standardOutput.find("\n      --record FILE  append a record of each concluded assessment to FILE\n"),
            std::string::npos);
  EXPECT_EQ(readCommandLine(volres, {"-h"}).standardOutput, outcome.standardOutput) << "-h is --help";
  EXPECT_NE(outcome.standardOutput.find("volres(1)"), std::string::npos);
}

TEST(CommandLine, TheRecordFileIsKeptForTheRun) {
  EXPECT_EQ(readCommandLine(volres, {}).recordFile, std::nullopt);
  EXPECT_EQ(readCommandLine(volres, {"--record", "notes.txt"}).recordFile, "notes.txt");
  // Given twice, the last one counts.
  EXPECT_EQ(readCommandLine(volres, {"--record=a.txt", "--record", "-b"}).recordFile, "-b");
}

TEST(CommandLine, HelpWrapsTheDescriptionWithinTheTerminal) {
  const std::string longText(40, 'x');
  const std::string description = longText + " " + longText + " " + longText;
  const auto outcome = readCommandLine({"volres", description}, {"--help"});
  std::size_t start = 0;
  while (start < outcome.standardOutput.size()) {
    const auto end = outcome.standardOutput.find('\n', start);
    EXPECT_LE(end - start, 79u) << outcome.standardOutput.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_NE(outcome.standardOutput.find("\n" + longText + "\n" + longText + "\n" + longText + "\n"), std::string::npos);
}

TEST(CommandLine, VersionNamesTheProgramAndThePackage) {
  EXPECT_TRUE(std::regex_match(std::string(packageVersion()), std::regex("[0-9]+(\\.[0-9]+)+")));
  EXPECT_EQ(readCommandLine(volres, {"--version"}).standardOutput,
            "volres (lytes) " + std::string(packageVersion()) + "\n");
}

// An option that takes a value, as a program's own option would be added.
std::string takenValue;
void takeValue(CommandLineOutcome&, const ProgramInfo&, std::string_view value) { takenValue = value; }
constexpr Option withValue[] = {{"--file", "FILE", "use FILE", takeValue}};

TEST(CommandLine, AnOptionWithAValueTakesItInEitherForm) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> forms = {
      {{"--file", "a.txt"}, "a.txt"},
      {{"--file=a.txt"}, "a.txt"},
      {{"--file=a=b"}, "a=b"},
      {{"--file", "--help"}, "--help"},
      {{"--file="}, ""},
  };
  for (const auto& [arguments, value] : forms) {
    takenValue = "unset";
    const auto outcome = readCommandLine(volres, arguments, withValue);
    EXPECT_FALSE(outcome.exitStatus) << arguments[0];
    EXPECT_EQ(takenValue, value);
  }
  const auto missing = readCommandLine(volres, {"--file"}, withValue);
  EXPECT_EQ(missing.exitStatus, 2);
  EXPECT_EQ(missing.standardError, "volres: option '--file' needs a value (FILE)\n" + hint);
}

}  // namespace
}  // namespace lytes::test
