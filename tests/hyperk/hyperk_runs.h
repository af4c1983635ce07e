#pragma once
// Whole runs of hyperk on the screen model, and what its screens hold.
#include <gtest/gtest.h>

#include <string>

#include "hyperk_program.h"
#include "screen_files.h"
#include "scripted_run.h"

namespace lytes::test {

inline const std::string potassiumPrompt = "Enter the measured serum potassium in meq/l and press RETURN";
inline const std::string phPrompt = "Enter the serum pH and press RETURN";
inline const std::string choicePrompt = "Enter the number of your choice and press RETURN ";
inline const std::string trueHyperkalemiaQuestion = "Do you want a differential diagnosis of true hyperkalemia? (Y/N)";
inline const std::string ecgQuestion = "12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet";
inline const std::string ecgReminder = "No ECG yet: do a 12-lead ECG now.";
inline const std::string repeatPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat. ";
inline const std::string continuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue. ";

inline ScriptedRun runHyperk(const Script& script) {
  return runScripted(hyperkProgram.run, script);
}

/// From the potassium to the causes screen's "(Y/N)": the potassium, the ECG
/// answer and, in an emergency (6.5 or more, or ECG changes), the key that
/// goes on from the first therapy screen shown before it.
inline Script toCausesScreen(const std::string& potassium, const std::string& ecg = "n") {
  const bool emergency = std::stod(potassium) >= 6.5 || ecg == "y" || ecg == "Y";
  return Script(potassium).enter().type(ecg).type(emergency ? " " : "");
}

/// The screen as it stood when the key after the keys of `before` was waited for.
inline const Screen& screenAfter(const ScriptedRun& result, const Script& before) {
  return result.atKeys.at(before.keys().size());
}

/// An 80-column row: `text` placed at `column` over `base`.
inline std::string rowWith(std::string base, int column, const std::string& text) {
  base.resize(80, ' ');
  base.replace(column - 1, text.size(), text);
  return base.substr(0, 80);
}

/// Rows 1 to `lastRow` show the package's screen text file as it stands.
inline ::testing::AssertionResult showsFile(const Screen& screen, const std::string& name, int lastRow = 22) {
  const ScreenLines lines = loadScreenFile(name, packageScreens());
  for (int row = 1; row <= lastRow; ++row)
    if (screen.row(row) != rowWith(lines[row - 1], 1, ""))
      return ::testing::AssertionFailure() << name << " differs at row " << row << ":\n" << screen.dump();
  return ::testing::AssertionSuccess();
}

/// Only the title bar and the potassium prompt: the start of a pass.
inline ::testing::AssertionResult isPassStart(const Screen& screen) {
  if (screen.row(1) != rowWith("", 31, " Hyperkalemia ") || !screen.inverse(1, 31) || !screen.inverse(1, 44) ||
      screen.inverse(1, 30) || screen.inverse(1, 45))
    return ::testing::AssertionFailure() << "no title bar:\n" << screen.dump();
  for (int row = 2; row <= 25; ++row)
    if (trimmedRow(screen, row) != (row == 20 ? potassiumPrompt : ""))
      return ::testing::AssertionFailure() << "row " << row << " is not as at a pass start:\n" << screen.dump();
  if (screen.cursorRow() != 20 || screen.cursorColumn() != 61)
    return ::testing::AssertionFailure() << "cursor not after the prompt";
  return ::testing::AssertionSuccess();
}

}  // namespace lytes::test
