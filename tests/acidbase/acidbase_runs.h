#pragma once
// Whole runs of acidbase on the screen model, with the keys written as a
// clinician reads them, and where its screens can be found again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "acidbase_program.h"
#include "record.h"
#include "scripted_run.h"

namespace lytes::test {

/// Keys as words: each word is typed as it stands, "⏎" in a word is Enter,
/// and the word "·" is a press of the space bar (any key at a continue
/// prompt). "1 7.16⏎ 1 18⏎" is 1, 7, ., 1, 6, Enter, 1, 1, 8, Enter.
Script keyWords(std::string_view words);

inline const ProgramBody acidbase = acidbaseProgram.run;

/// The blocks a run appends, each with its facts.
class KeptBlocks : public RecordSink {
 public:
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  std::vector<std::string> blocks;
};

inline ScriptedRun runAcidbase(const Script& script, RecordSink* record = nullptr) {
  return runScripted(acidbase, script, packageScreens(), record);
}

inline const std::string introTitle = "Acid-Base Disorders";
inline const std::string continuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue.";
inline const std::string repeatPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat.";

/// Every screen of a run in order: each wait, then the screen it ended on.
std::vector<Screen> screensOf(const ScriptedRun& result);

/// A screen's title: its title bar, or a screen text file's first line.
std::string titleOf(const Screen& screen);

/// The last screen of the run with that title, or none.
const Screen* lastTitled(const ScriptedRun& result, std::string_view title);

/// True when some screen titled `title` shows `text` as the whole of row `row`.
bool rowShown(const ScriptedRun& result, std::string_view title, int row, std::string_view text);

/// True when some screen of the run shows the text anywhere.
bool showsAnywhere(const ScriptedRun& result, std::string_view text);

/// The line of a block that starts with "name: ", without it; empty when none.
std::string factOf(const std::string& block, std::string_view name);

}  // namespace lytes::test
