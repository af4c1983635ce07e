#pragma once
// Key scripts for whole volres passes, built from the steps of a pass.
#include <string>
#include <string_view>

#include "scripted_run.h"
#include "volres_program.h"

namespace lytes::test {

inline const ProgramBody volres = volresProgram.run;

/// A man of 70 inches and 150 pounds, not obese: 177.8 cm, 68 kg, 4850 ml.
inline Script manInInchesAndPounds() { return Script("70\r150\rmn"); }

/// A woman of 175 cm and 88 kg, not obese, typed in metric units (the
/// weight starts in kilograms after a height in centimeters): 5000 ml.
inline Script womanInMetricUnits() { return Script().left().type("175\r88\rfn"); }

/// From the introduction to the help question: the key after the
/// introduction, the patient, "y" to the confirmation, the key after the
/// blood volume, and the class typed on the class screen.
inline Script toHelpQuestion(const Script& patient, std::string_view lossClass) {
  return Script(" ").then(patient).type("y ").type(lossClass).enter();
}

/// A whole pass to the closing prompt, with help and the hemorrhage answer.
inline Script toClosingPrompt(const Script& patient, std::string_view lossClass, char hemorrhage) {
  return toHelpQuestion(patient, lossClass).type("y").type(std::string(1, hemorrhage));
}

/// The index in atKeys of the wait for the first key at which `row` begins
/// with `text`, or -1.
inline int firstWaitShowing(const ScriptedRun& result, int row, std::string_view text) {
  for (std::size_t i = 0; i < result.atKeys.size(); ++i)
    if (result.atKeys[i].row(row).starts_with(text)) return static_cast<int>(i);
  return -1;
}

}  // namespace lytes::test
