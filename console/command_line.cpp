#include "command_line.h"

#include <algorithm>

#include "message_text.h"
#include "version.h"
#include "word_wrap.h"

namespace lytes {

namespace {

// A paragraph in lines of at most `width` characters, each ended.
std::string wrapped(std::string_view text, std::size_t width) {
  std::string result;
  for (const std::string& line : wrappedLines(text, width)) result += (result.empty() ? "" : "\n") + line;
  return result + '\n';
}

std::string optionColumn(const Option& option) {
  std::string column(option.name);
  if (!option.valueName.empty()) column += " " + std::string(option.valueName);
  return column;
}

// The option's column in the list of the help, its short name first.
std::string listedColumn(const Option& option) {
  const std::string column = optionColumn(option);
  return option.shortName.empty() ? "    " + column : std::string(option.shortName) + ", " + column;
}

void showHelp(CommandLineOutcome& outcome, const ProgramInfo& program, std::string_view) {
  const auto options = programOptions();
  std::string text = "Usage: " + std::string(program.name);
  for (const Option& option : options) text += " [" + optionColumn(option) + "]";
  text += "\n\n" + wrapped(program.description, 79) + "\nOptions:\n";
  std::size_t width = 0;
  for (const Option& option : options) width = std::max(width, listedColumn(option).size());
  for (const Option& option : options) {
    const std::string column = listedColumn(option);
    text += "  " + column + std::string(width - column.size() + 2, ' ') + std::string(option.help) + "\n";
  }
  text += "\nSee " + std::string(program.name) + "(1) for the keys, the screen text files and the exit statuses.\n";
  outcome.standardOutput = text;
  outcome.exitStatus = 0;
}

void showVersion(CommandLineOutcome& outcome, const ProgramInfo& program, std::string_view) {
  outcome.standardOutput = std::string(program.name) + " (lytes) " + std::string(packageVersion()) + "\n";
  outcome.exitStatus = 0;
}

CommandLineOutcome refusal(const ProgramInfo& program, const std::string& message) {
  const std::string name(program.name);
  return {2, "", name + ": " + message + "\nTry '" + name + " --help' for more information.\n", {}};
}

void keepRecordFile(CommandLineOutcome& outcome, const ProgramInfo& program, std::string_view file) {
  if (file.empty())
    outcome = refusal(program, "option '--record' needs a file name");
  else
    outcome.recordFile = std::string(file);
}

constexpr Option standardOptions[] = {
    {"--help", "", "show this help and exit", showHelp, "-h"},
    {"--version", "", "show the package name and version and exit", showVersion},
    {"--record", "FILE", "append a record of each concluded assessment to FILE", keepRecordFile},
};

const Option* findOption(std::span<const Option> known, std::string_view name) {
  for (const Option& option : known)
    if (option.name == name) return &option;
  return nullptr;
}

const Option* findShortOption(std::span<const Option> known, std::string_view name) {
  for (const Option& option : known)
    if (!option.shortName.empty() && option.shortName == name) return &option;
  return nullptr;
}

}  // namespace

std::span<const Option> programOptions() { return standardOptions; }

CommandLineOutcome readCommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments,
                                   std::span<const Option> options) {
  CommandLineOutcome outcome;
  bool optionsEnded = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (const Option* option = optionsEnded ? nullptr : findShortOption(options, argument)) {
      option->apply(outcome, program, "");
      if (outcome.exitStatus) return outcome;
      continue;
    }
    // The programs take no arguments besides options; "-" and "-x" are not options.
    if (optionsEnded || !argument.starts_with("--"))
      return refusal(program, "unexpected argument '" + shownInMessage(argument) + "'");

    const auto equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = findOption(options, name);
    if (!option) return refusal(program, "unknown option '" + shownInMessage(name) + "'");
    std::string value;
    if (option->valueName.empty()) {
      if (equals != std::string::npos) return refusal(program, "option '" + name + "' takes no value");
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (index + 1 < arguments.size()) {
      value = arguments[++index];
    } else {
      return refusal(program, "option '" + name + "' needs a value (" + std::string(option->valueName) + ")");
    }
    option->apply(outcome, program, value);
    if (outcome.exitStatus) return outcome;
  }
  return outcome;
}

}  // namespace lytes
