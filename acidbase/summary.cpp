// The summary: the gas, the disorders found, the anion gap, the safety lines
// this patient's values call for, and the closing prompt with the hand-over
// to hypok or hyperk when the potassium is outside 3.5 to 5.0.
#include <string>

#include "acidbase.h"
#include "acidbase_numbers.h"
#include "screen_rows.h"
#include "thresholds.h"

namespace lytes {

namespace ab = acidbase;

namespace {
std::string text(double x) { return ab::shownText(x); }
constexpr const char* lastSafetyLine = "Treat the cause; repeat the gas to see the trend.";
}  // namespace

std::string AcidBase::sampleLine() const {
  return std::string(p_.sample == ab::Sample::arterial ? "Arterial" : "Venous") + " sample: pH " + ab::pHText(p_.pH) +
         ", pCO2 " + text(p_.pco2) + " " + pco2UnitText() + ", HCO3 " + text(p_.bicarbonate) + " mmol/l.";
}

std::vector<std::string> AcidBase::disorders() const {
  std::vector<std::string> list;
  const ab::Primary primary = p_.classification.primary;
  if (raisedGap()) list.push_back("Metabolic acidosis, high anion gap (gap " + text(p_.correctedGap) + ").");
  if (raisedGap() && p_.extraNormalGap) list.push_back("Metabolic acidosis, normal anion gap, as well.");
  if (metabolicAcidosis() && !raisedGap())
    list.push_back(p_.electrolytes ? "Metabolic acidosis, normal anion gap." : "Metabolic acidosis (anion gap not known).");
  if (metabolicAlkalosis()) list.push_back("Metabolic alkalosis.");
  const auto duration = [this] {
    return p_.duration == ab::Duration::acute     ? std::string(" (acute)")
           : p_.duration == ab::Duration::chronic ? std::string(" (chronic)")
                                                  : std::string(" (duration not known)");
  };
  if (respiratoryAcidosis()) {
    if (primary == ab::Primary::respiratoryAcidosis)
      list.push_back("Respiratory acidosis" + duration() + ".");
    else if (primary == ab::Primary::venousRespiratoryAcidosis)
      list.push_back("Respiratory acidosis? Needs an arterial gas.");
    else if (p_.second == ab::SecondDisorder::respiratoryAcidosis && ab::atMost(pco2MmHg(), ab::highestNormalPco2))
      list.push_back("Respiratory acidosis (pCO2 above the expected compensation).");
    else
      list.push_back("Respiratory acidosis.");
  }
  if (respiratoryAlkalosis()) {
    if (primary == ab::Primary::respiratoryAlkalosis)
      list.push_back("Respiratory alkalosis" + duration() + ".");
    else if (primary == ab::Primary::venousRespiratoryAlkalosis)
      list.push_back("Respiratory alkalosis? Needs an arterial gas.");
    else if (p_.second == ab::SecondDisorder::respiratoryAlkalosis && ab::atLeast(pco2MmHg(), ab::lowestNormalPco2))
      list.push_back("Respiratory alkalosis (pCO2 below the expected compensation).");
    else
      list.push_back("Respiratory alkalosis.");
  }
  if (list.empty()) list.push_back("No acid-base disorder found.");
  return list;
}

std::optional<std::string_view> AcidBase::handOverProgram() const {
  if (!p_.electrolytes) return std::nullopt;
  switch (ab::potassiumBand(p_.potassium)) {
    case ab::PotassiumBand::low:
      return "hypok";
    case ab::PotassiumBand::high:
      return "hyperk";
    case ab::PotassiumBand::normal:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> AcidBase::potassiumLine() const {
  const auto program = handOverProgram();
  if (!program) return std::nullopt;
  const bool low = *program == "hypok";
  const std::string k = "Potassium " + text(p_.potassium);
  if (diabeticKetoacidosis())
    return k + (low ? ": DKA: potassium first, no insulin until 3.5; <K> for hypok."
                    : ": DKA: it falls with insulin; no binders; <K> for hyperk.");
  if (possibleDiabeticKetoacidosis())
    return k + (low ? ": if DKA, potassium first, no insulin until 3.5; <K> for hypok."
                    : ": if DKA, it falls with insulin (no binders); <K> for hyperk.");
  return k + (low ? " is low: press <K> for hypok (hypokalemia)." : " is high: press <K> for hyperk (hyperkalemia).");
}

std::string AcidBase::handOverContext() const {
  const auto program = handOverProgram();
  if (!program) return "";
  if (*program == "hypok") {
    if (diabeticKetoacidosis()) return "In hypok: DKA, not an RTA: hypok's RTA pages (HCO3 under 21) do not apply.";
    if (possibleDiabeticKetoacidosis()) return "In hypok: possible DKA: if ketones are high, its RTA pages do not apply.";
    if (raisedGap() || ketoacidosisLevel()) return "In hypok: raised gap or ketoacidosis: hypok's RTA pages do not apply.";
    return "";
  }
  if (diabeticKetoacidosis()) return "In hyperk: DKA: potassium falls with insulin: no binders; ECG changes first.";
  if (possibleDiabeticKetoacidosis()) return "In hyperk: possible DKA: if so, potassium falls with insulin: no binders.";
  if (raisedGap()) return "In hyperk: organic acidosis shifts little K: its pH correction overstates it.";
  return "";
}

std::vector<AcidBase::SafetyLine> AcidBase::safetyLines() const {
  std::vector<SafetyLine> lines;
  // An emergency, or an order for this patient, is marked; advice is not.
  const auto marked = [&lines](std::string line) { lines.push_back({std::move(line), true}); };
  const auto plain = [&lines](std::string line) { lines.push_back({std::move(line), false}); };
  if (ab::severeAcidemia(p_.pH)) marked("pH under 7.1: severe acidemia: senior help now; treat the cause.");
  if (ab::severeAlkalemia(p_.pH)) marked("pH over 7.6: severe alkalemia: senior help now; arrhythmia, seizures.");
  if (toxicByGap())
    marked("Osmolar gap " + text(*p_.osmolarGap) + ": poisons centre now; fomepizole; dialysis?");
  else if (p_.toxicAlcoholSuspected == true)
    marked("Toxic alcohol suspected: poisons centre now; fomepizole; dialysis?");
  if (raisedGap() && respiratoryAlkalosis())
    marked("Raised gap with a respiratory alkalosis: salicylate level now.");
  if (diabeticKetoacidosis())
    marked("Diabetic ketoacidosis: follow the local DKA protocol now.");
  else if (possibleDiabeticKetoacidosis())
    marked("Possible DKA: no ketone result: measure blood ketones now; potassium first.");
  if (hyperosmolar()) marked("HHS, or mixed DKA and HHS: follow the protocol.");
  if (const auto potassium = potassiumLine()) {
    if (diabeticKetoacidosis() || possibleDiabeticKetoacidosis())
      marked(*potassium);
    else
      plain(*potassium);
  }
  if (bicarbonateShown()) plain("Bicarbonate: not routine (lactate, DKA); only as its screen says.");
  if (p_.sample == ab::Sample::venous)
    plain("Venous sample: pCO2 not judged; an arterial gas for a respiratory question.");
  if (!p_.electrolytes) plain("No electrolytes: send sodium, chloride, potassium and albumin.");
  plain(lastSafetyLine);
  return lines;
}

AcidBase::Closing AcidBase::showSummary() {
  startScreen("Acid-Base - Summary");
  printAt(3, sampleLine());
  int row = ab::rows::firstDisorder;
  int number = 1;
  for (const std::string& disorder : disorders()) printAt(row++, std::to_string(number++) + ". " + disorder);
  if (p_.electrolytes)
    printAt(ab::rows::gapLine, "Anion gap " + text(p_.correctedGap) + " mmol/l, " +
                                   (p_.albumin ? "albumin-corrected." : "not corrected for albumin."));
  console_.locate(ab::rows::safetyHeading, 1);
  console_.printInverse("SAFETY ");
  row = ab::rows::firstSafetyLine;
  for (const SafetyLine& line : safetyLines()) {
    if (line.marked)
      printMarkedAt(row++, line.text);
    else
      printAt(row++, line.text);
  }
  const auto program = handOverProgram();
  if (program) printAt(ab::rows::handOverContext, handOverContext());
  p_.summaryShown = true;
  updateRecord();
  pass_.close();
  if (!program) {
    if (console_.askMenuOr({ab::rows::finalPrompt, 1}, menuOrRepeatPrompt, true, {{'M', MenuOr::menu}},
                           MenuOr::again) == MenuOr::menu)
      startMenu();
    return Closing::again;
  }
  const std::string prompt = "Press <M> for Main Menu, <K> for " + std::string(*program) + ", or <ANY KEY> to repeat.";
  // "K" goes on to the other program; every other key but "M" repeats.
  switch (console_.askMenuOr({ab::rows::finalPrompt, 1}, prompt, true, {{'M', MenuOr::menu}, {'K', MenuOr::goOn}},
                             MenuOr::again)) {
    case MenuOr::menu:
    case MenuOr::leaveToMenu:
      startMenu();
    case MenuOr::goOn:
      return Closing::handOver;
    case MenuOr::again:
      break;
  }
  return Closing::again;
}

}  // namespace lytes
