#pragma once
// The command line of every program: --help, --version, and a plain refusal
// of anything else. Pure: arguments in, an outcome out, nothing printed, so
// it is tested without a terminal.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lytes {

/// What a program says about itself in its help.
struct ProgramInfo {
  std::string_view name;         // "volres"
  std::string_view description;  // one paragraph, without line breaks
};

struct CommandLineOutcome {
  /// Set when the program ends at once with this status (after --help,
  /// --version or a wrong argument); unset when it goes on to run.
  std::optional<int> exitStatus;
  std::string standardOutput;
  std::string standardError;
  // An option that sets something for the run keeps it here.
  std::optional<std::string> recordFile;  // --record FILE (see record.h)
};

/// One option. An option with a valueName takes a value, given as
/// "--name VALUE" or "--name=VALUE"; one without refuses "--name=...".
struct Option {
  std::string_view name;       // "--help"
  std::string_view valueName;  // shown in the help, "FILE"; empty: no value
  std::string_view help;
  void (*apply)(CommandLineOutcome&, const ProgramInfo&, std::string_view value);
  std::string_view shortName = {};  // "-h", for an option that takes no value
};

/// The options every program takes, in the order the help lists them.
std::span<const Option> programOptions();

/// Reads the arguments after the program name. Options are taken in order,
/// by their name or their short name;
/// one that sets exitStatus (--help, --version) ends the reading there. A
/// wrong argument gives a message and a hint on standard error, status 2.
CommandLineOutcome readCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments,
                                   std::span<const Option> options = programOptions());

}  // namespace lytes
