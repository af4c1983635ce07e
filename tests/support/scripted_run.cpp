#include "scripted_run.h"

#include <optional>
#include <utility>

#include "endings.h"
#include "ready_block.h"
#include "screen_checks.h"

namespace lytes {
std::ostream& operator<<(std::ostream& out, Key key) { return out << test::keyName(key); }
}  // namespace lytes

namespace lytes::test {

std::string keyName(Key key) {
  if (const std::optional<char> character = key.character()) return std::string(1, *character);
  switch (*key.name()) {
    case Key::Name::enter:
      return "<Enter>";
    case Key::Name::backspace:
      return "<Backspace>";
    case Key::Name::escape:
      return "<Esc>";
    case Key::Name::leftArrow:
      return "<Left>";
    case Key::Name::rightArrow:
      return "<Right>";
    case Key::Name::upArrow:
      return "<Up>";
    case Key::Name::downArrow:
      return "<Down>";
    case Key::Name::other:
      break;
  }
  return "<other key>";
}

std::vector<Key> keysOf(std::string_view typed) {
  std::vector<Key> keys;
  for (char ch : typed) keys.emplace_back(ch);
  return keys;
}

Script& Script::type(std::string_view typed) {
  for (char ch : typed) keys_.emplace_back(ch);
  return *this;
}

Script& Script::key(Key key) {
  keys_.push_back(key);
  return *this;
}

Script& Script::typeAhead(std::string_view typed) {
  ahead_.resize(keys_.size());
  for (char ch : typed) {
    keys_.emplace_back(ch);
    ahead_.push_back(true);
  }
  return *this;
}

Script& Script::keyAhead(Key key) {
  ahead_.resize(keys_.size());
  keys_.push_back(key);
  ahead_.push_back(true);
  return *this;
}

Script& Script::then(const Script& more) {
  ahead_.resize(keys_.size());
  for (std::size_t k = 0; k < more.keys_.size(); ++k) {
    keys_.push_back(more.keys_[k]);
    ahead_.push_back(more.typedAhead(k));
  }
  return *this;
}

Key ScriptedTerminal::waitKey(const Screen& screen) {
  atEachWait();
  atKeys.push_back(screen);
  offeredAtKeys.push_back(std::exchange(offered_, {}));
  otherKeysAtKeys.push_back(std::exchange(offeredOther_, {}));
  if (next_ >= script_.keys().size()) throw ScriptRanOut{};
  return script_.keys()[next_++];
}

void ScriptedTerminal::pause(const Screen& screen, std::chrono::milliseconds length) {
  atEachWait();
  atPauses.push_back(screen);
  pauseLengths.push_back(length);
}

void ScriptedTerminal::discardTypedAhead() {
  while (next_ < script_.keys().size() && script_.typedAhead(next_)) discarded.push_back(script_.keys()[next_++]);
}

bool ScriptedTerminal::keyComesWithin(std::chrono::milliseconds) { return script_.typedAhead(next_); }

void ScriptedTerminal::showNotice(const std::string& notice) { notices.push_back({notice, atKeys.size()}); }

void ScriptedTerminal::showQuestion(const std::string& question) { questions.push_back({question, atKeys.size()}); }

ScreenFileFolders packageScreens() { return {{}, LYTES_SOURCE_SCREENS_DIR}; }

ScriptedRun runScripted(const ProgramBody& program, const Script& script,
                         const ScreenFileFolders& folders, RecordSink* record) {
  Screen screen;
  ScriptedTerminal terminal(script);
  Console console(screen, terminal, folders);
  checks::ReadyBlock ready(record);
  console.useRecord(ready);
  terminal.atEachWait = [&] {
    if (const std::string problem = ready.problem(console); !problem.empty())
      ADD_FAILURE() << "after " << terminal.atKeys.size() << " keys: " << problem << "on the screen:\n"
                    << screen.dump();
  };
  ScriptedRun result;
  try {
    program(console);
    result.ending = ScriptedRun::Ending::Returned;
  } catch (const StartProgram& start) {
    result.ending = ScriptedRun::Ending::HandedOver;
    result.startedProgram = start.name;
  } catch (const FatalError& error) {
    result.ending = ScriptedRun::Ending::Fatal;
    result.fatalMessage = error.message;
  } catch (const ScriptRanOut&) {
    result.ending = ScriptedRun::Ending::ScriptRanOut;
  }
  result.screen = screen;
  result.atKeys = std::move(terminal.atKeys);
  result.offeredAtKeys = std::move(terminal.offeredAtKeys);
  result.atPauses = std::move(terminal.atPauses);
  result.pauseLengths = std::move(terminal.pauseLengths);
  result.notices = std::move(terminal.notices);
  result.questions = std::move(terminal.questions);
  result.discarded = std::move(terminal.discarded);
  return result;
}

::testing::AssertionResult screenIsSound(const Screen& screen) {
  const std::string problem = checks::soundnessProblem(screen);
  if (!problem.empty()) return ::testing::AssertionFailure() << problem << ":\n" << screen.dump();
  return ::testing::AssertionSuccess();
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string trimmedRow(const Screen& screen, int row) { return trimmed(screen.row(row)); }

}  // namespace lytes::test
