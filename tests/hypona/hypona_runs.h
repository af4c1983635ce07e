#pragma once
// Whole runs of hypona on the screen model, with the keys written as a
// clinician reads them, and where its screens can be found again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "hypona_program.h"
#include "scripted_run.h"

namespace lytes::test {

/// Keys as words: each word is typed as it stands, "⏎" in a word is Enter,
/// and the word "·" is a press of the space bar (any key at a continue
/// prompt). "1 118⏎ 1 90⏎ Y" is 1, 1, 1, 8, Enter, 1, 9, 0, Enter, Y.
Script keyWords(std::string_view words);

inline const ProgramBody hypona = hyponaProgram.run;

inline ScriptedRun runHypona(const Script& script, RecordSink* record = nullptr) {
  return runScripted(hypona, script, packageScreens(), record);
}

inline const std::string continuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue.";
inline const std::string finalPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat.";

/// Every screen of a run in order: each wait, then the screen it ended on.
std::vector<Screen> screensOf(const ScriptedRun& result);

/// A screen's title: its title bar, or a screen text file's first line.
std::string titleOf(const Screen& screen);

/// The first screen of the run with that title, or none.
const Screen* firstTitled(const ScriptedRun& result, std::string_view title);
/// The last one; with `showing`, the last one that shows that text.
const Screen* lastTitled(const ScriptedRun& result, std::string_view title, std::string_view showing = "");

/// True when the screen shows the text on some row.
bool shows(const Screen& screen, std::string_view text);

/// True when some screen of the run shows the text anywhere.
bool showsAnywhere(const ScriptedRun& result, std::string_view text);

/// The titles of the run's screens in order, each once where it repeats.
std::vector<std::string> titlesOf(const ScriptedRun& result);

/// The run ended waiting at the final prompt, on row 23.
::testing::AssertionResult endsAtFinalPrompt(const ScriptedRun& result);

}  // namespace lytes::test
