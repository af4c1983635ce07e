// The endings of a pass that needs no limits: a sodium within the normal
// range, a hyperglycemic crisis, a low sodium explained by the glucose, and
// a low sodium that is not hypotonic.
#include <string>

#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"

namespace lytes {

namespace {
constexpr const char* normalRangeSentence = "The serum sodium is within the normal range (135 to 145 mmol/l).";
constexpr const char* glucoseRiseSentence = "Sodium rises as glucose falls: expected, not overcorrection.";

// The rows of a short ending, under its title bar.
constexpr int firstLine = 3;
constexpr int secondLine = 4;
constexpr int thirdLine = 5;
constexpr int fourthLine = 6;
}  // namespace

void Hyponatremia::showNormalRange() {
  conclude(Conclusion::normalRange);
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  printAt(rows::normalRange, normalRangeSentence);
}

std::string Hyponatremia::measuredAndCorrectedLine() const {
  return "Measured sodium " + numberText(state_.sodium(), sentenceForm) + " mmol/l; glucose-corrected " +
         numberText(state_.sodiumUsed(), sentenceForm) + " mmol/l.";
}

void Hyponatremia::showHyperglycemicCrisis() {
  showScreen("Na-HHS.SCR");
  conclude(Conclusion::hyperglycemicCrisis);
  askContinueOrMenu();
  setTitle("Sodium - Hyperglycemic Crisis");
  console_.clearScreen();
  console_.showTitleBar();
  printAt(firstLine, measuredAndCorrectedLine());
  printAt(thirdLine, glucoseRiseSentence);
  printAt(fourthLine, "Follow the DKA/HHS protocol; watch the fall in osmolality.");
}

void Hyponatremia::showExplainedByGlucose() {
  showScreen("LowNa-GLU.SCR");
  conclude(Conclusion::explainedByGlucose);
  askContinueOrMenu();
  setTitle("Hyponatremia - Hyperglycemia");
  console_.clearScreen();
  console_.showTitleBar();
  printAt(firstLine, measuredAndCorrectedLine());
  printAt(thirdLine, glucoseRiseSentence);
  printAt(fourthLine, "Treat the glucose; re-check sodium and glucose together every 2-4 h.");
}

void Hyponatremia::showNotHypotonic(bool osmolalityMeasured) {
  conclude(Conclusion::notHypotonic);
  setTitle("Hyponatremia - Not Hypotonic");
  console_.clearScreen();
  console_.showTitleBar();
  printAt(firstLine, "Not hypotonic: no hypertonic saline. Treat the cause; re-measure sodium.");
  if (!osmolalityMeasured) printAt(secondLine, "No measured osmolality: measure it, then run the assessment again.");
  printAt(fourthLine, "Whatever the cause, a rise over 10 in 24 h (8 at high risk) is a warning.");
}

}  // namespace lytes
