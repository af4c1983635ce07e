#pragma once
// Drives a whole program in-process on the screen model with a scripted
// keyboard, and reports how the run ended. A script that runs out ends the
// run, so a test can never hang.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "program.h"
#include "screen.h"
#include "terminal.h"

namespace lytes {
/// A key as a test's message names it (keyName).
std::ostream& operator<<(std::ostream& out, Key key);
}  // namespace lytes

namespace lytes::test {

/// A key as a test's message names it: its character, or <Enter>, <Left>...
std::string keyName(Key key);

/// The key of each character of `typed` (Key(char)), in order.
std::vector<Key> keysOf(std::string_view typed);

/// The keys of a scripted run, in order. `type` adds the key of each character
/// (Key(char)), so type("70\r") is 7, 0 and Enter.
class Script {
 public:
  Script() = default;
  Script(std::string_view typed) { type(typed); }  // NOLINT: a script reads best as text
  Script& type(std::string_view typed);
  Script& key(Key key);
  /// Keys typed ahead: pressed before the program waits for the next key,
  /// so that a question that drops the keys typed ahead never sees them.
  Script& typeAhead(std::string_view typed);
  /// One key typed ahead, as typeAhead: an arrow too.
  Script& keyAhead(Key key);
  Script& enter() { return key(keys::enter); }
  Script& left() { return key(keys::leftArrow); }
  Script& right() { return key(keys::rightArrow); }
  Script& then(const Script& more);
  const std::vector<Key>& keys() const { return keys_; }
  bool typedAhead(std::size_t key) const { return key < ahead_.size() && ahead_[key]; }

 private:
  std::vector<Key> keys_;
  std::vector<bool> ahead_;  // by key; shorter when the last keys are not ahead
};

/// Ends a scripted run when its keys are used up.
struct ScriptRanOut {};

/// A notice or question the terminal showed over its bottom row, with the
/// number of the key wait (index into atKeys) that it stood over.
struct TerminalNotice {
  std::string text;
  std::size_t atKey;
};

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(Script script) : script_(std::move(script)) {}
  Key waitKey(const Screen& screen) override;
  void pause(const Screen& screen, std::chrono::milliseconds length) override;
  void showNotice(const std::string& notice) override;
  void showQuestion(const std::string& question) override;
  /// Drops the keys typed ahead that come next.
  void discardTypedAhead() override;
  /// True when the next key is typed ahead: it is there already.
  bool keyComesWithin(std::chrono::milliseconds length) override;
  void offerKeys(const PromptKeys& keys, const std::string& otherKeys) override {
    offered_ = keys;
    offeredOther_ = otherKeys;
  }
  bool asksBeforeQuitting() const override { return asksBeforeQuitting_; }
  /// Asks before the menu quits, as the page does.
  void askBeforeQuitting() { asksBeforeQuitting_ = true; }

  /// Called at each wait for a key and each pause, before anything else.
  std::function<void()> atEachWait = [] {};

  /// The screen as it stood when each key was waited for (index = key number).
  std::vector<Screen> atKeys;
  /// The keys offered for each wait (index = key number).
  std::vector<PromptKeys> offeredAtKeys;
  /// What the keys not offered do at each wait ("" where none is named).
  std::vector<std::string> otherKeysAtKeys;
  /// The screen as it stood at each pause, with the pause's length.
  std::vector<Screen> atPauses;
  std::vector<std::chrono::milliseconds> pauseLengths;
  std::vector<TerminalNotice> notices;
  std::vector<TerminalNotice> questions;
  /// The keys dropped as typed ahead.
  std::vector<Key> discarded;

 private:
  Script script_;
  std::size_t next_ = 0;
  PromptKeys offered_;
  std::string offeredOther_;
  bool asksBeforeQuitting_ = false;
};

struct ScriptedRun {
  enum class Ending { Returned, HandedOver, Fatal, ScriptRanOut };
  Ending ending = Ending::Returned;
  std::string startedProgram;  // for HandedOver
  std::string fatalMessage;    // for Fatal
  Screen screen;               // the screen when the run ended
  std::vector<Screen> atKeys;
  std::vector<PromptKeys> offeredAtKeys;
  std::vector<Screen> atPauses;
  std::vector<std::chrono::milliseconds> pauseLengths;
  std::vector<TerminalNotice> notices;
  std::vector<TerminalNotice> questions;
  std::vector<Key> discarded;

  bool handedOverTo(std::string_view name) const {
    return ending == Ending::HandedOver && startedProgram == name;
  }
  bool ranOut() const { return ending == Ending::ScriptRanOut; }
};

/// The folders a scripted run reads screen text files from: no local
/// folder, and the package's own screens from the source tree.
ScreenFileFolders packageScreens();

/// Runs a program on the screen model; with a `record`, its passes are
/// recorded there. At every wait, the block held ready for a run cut short
/// must be the one closing the pass would append then, or nothing when that
/// appends nothing (a failure of the test otherwise).
ScriptedRun runScripted(const ProgramBody& program, const Script& script,
                         const ScreenFileFolders& folders = packageScreens(), RecordSink* record = nullptr);

/// The screen as every program must leave it at a wait for a key: row 25
/// untouched, colours normal, marking off, the cursor on rows 1 to 24.
::testing::AssertionResult screenIsSound(const Screen& screen);

/// The text without its trailing blanks.
std::string trimmed(std::string text);

/// Right-trimmed row text, for readable assertions.
std::string trimmedRow(const Screen& screen, int row);

}  // namespace lytes::test
