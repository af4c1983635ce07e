// The gas: its sample, pH, pCO2 and HCO3, the Henderson check, the severe pH
// screens, the duration of a respiratory disorder, and the primary disorder
// screen with its compensation.
#include <string>

#include "acidbase.h"
#include "acidbase_numbers.h"
#include "screen_rows.h"
#include "thresholds.h"

namespace lytes {

namespace ab = acidbase;

namespace {
std::string text(double x) { return ab::shownText(x); }
}  // namespace

void AcidBase::enterGas() {
  startScreen(p_.sample == ab::Sample::arterial ? "Blood Gas - Arterial" : "Blood Gas - Venous");
  // After a refusal the check line and its reasons stay until a pH is accepted.
  for (;;) {
    blankRows(ab::rows::pH, ab::rows::bicarbonate);
    p_.pH = *enterValue(ab::Item::pH);
    blankRows(ab::rows::checkLine, ab::rows::checkLine);
    showValueLine(ab::Item::pH, p_.pH);
    enterPco2();
    p_.bicarbonate = *enterValue(ab::Item::bicarbonate);
    showValueLine(ab::Item::bicarbonate, p_.bicarbonate);
    if (checkHenderson()) break;
  }
  if (ab::severeAcidemia(p_.pH) || ab::severeAlkalemia(p_.pH)) showSevereScreen();
  p_.classification = ab::classify(p_.sample, p_.pH, pco2MmHg(), p_.bicarbonate);
  const ab::Primary primary = p_.classification.primary;
  if (p_.sample == ab::Sample::arterial &&
      (primary == ab::Primary::respiratoryAcidosis || primary == ab::Primary::respiratoryAlkalosis))
    askDuration();
}

void AcidBase::enterPco2() {
  for (;;) {
    const char unit = askChoiceOf(ab::rows::prompt, "pCO2 in <1> mmHg or <2> kPa ?", "12");
    const ab::Item item = unit == '1' ? ab::Item::pco2MmHg : ab::Item::pco2KPa;
    const std::optional<double> pco2 = enterValueWithUnit(item);
    if (!pco2) continue;
    p_.pco2 = *pco2;
    p_.pco2Unit = unit == '1' ? ab::Pco2Unit::mmHg : ab::Pco2Unit::kPa;
    const std::string other = text(ab::pco2InOtherUnit(p_.pco2, p_.pco2Unit));
    showValueLine(item, p_.pco2, unit == '1' ? "(= " + other + " kPa)" : "(= " + other + " mmHg)");
    return;
  }
}

std::string AcidBase::checkLine() const {
  return "Check: 24 x pCO2 (mmHg) / HCO3 = H+ " + text(p_.check.hydrogen) +
         " nmol/l = pH " + ab::twoDecimalsText(p_.check.computedPh) + "; typed " + ab::pHText(p_.pH) + ".";
}

std::string AcidBase::fitLine() const {
  return p_.check.fit == ab::HendersonFit::fits ? "pH, pCO2 and HCO3 fit together (Henderson)."
                                                : "Values fit poorly: read with care (HCO3 from another sample?).";
}

bool AcidBase::checkHenderson() {
  p_.check = ab::henderson(p_.pH, pco2MmHg(), p_.bicarbonate);
  switch (p_.check.fit) {
    case ab::HendersonFit::fits:
      return true;
    case ab::HendersonFit::refused:
      console_.bell();
      printAt(ab::rows::checkLine, checkLine());
      blankRows(ab::rows::firstReason, ab::rows::secondReason);
      printAt(ab::rows::firstReason, "pH " + ab::pHText(p_.pH) + " does not fit pCO2 and HCO3: they give pH " +
                                         ab::twoDecimalsText(p_.check.computedPh) + ".");
      printAt(ab::rows::secondReason, "Check the values and the pCO2 unit; type the actual HCO3, not the standard.");
      return false;
    case ab::HendersonFit::fitsPoorly:
      break;
  }
  printAt(ab::rows::checkLine, checkLine());
  const bool same = askYesNo(ab::rows::prompt, "They fit poorly (" + ab::twoDecimalsText(p_.check.difference) +
                                                   " apart). Same sample, typed right? (Y/N)");
  blankRows(ab::rows::prompt, ab::rows::prompt);
  if (same) return true;
  blankRows(ab::rows::pH, ab::rows::checkLine);
  return false;
}

void AcidBase::showGasValueLines() {
  showValueLine(ab::Item::pH, p_.pH);
  const std::string other = text(ab::pco2InOtherUnit(p_.pco2, p_.pco2Unit));
  showValueLine(p_.pco2Unit == ab::Pco2Unit::mmHg ? ab::Item::pco2MmHg : ab::Item::pco2KPa, p_.pco2,
                p_.pco2Unit == ab::Pco2Unit::mmHg ? "(= " + other + " kPa)" : "(= " + other + " mmHg)");
  showValueLine(ab::Item::bicarbonate, p_.bicarbonate);
}

void AcidBase::showSevereScreen() {
  const bool acidemia = ab::severeAcidemia(p_.pH);
  console_.showScreenFile(acidemia ? "AB-ACID.SCR" : "AB-ALKA.SCR");
  printMarkedAt(ab::rows::severeLine, "pH " + ab::pHText(p_.pH) + " = H+ " + text(ab::hydrogenOfPh(p_.pH)) +
                                          " nmol/l (normal 40): severe " + (acidemia ? "acidemia." : "alkalemia."));
  askContinueOrMenu();
  p_.severeScreenShown = true;
}

void AcidBase::askDuration() {
  if (p_.severeScreenShown) {
    startScreen(console_.moduleTitle());
    showGasValueLines();
  }
  const char duration = askChoiceOf(
      ab::rows::prompt, "Has the pCO2 been abnormal for <1> hours  <2> days or longer  <3> not known ?", "123");
  blankRows(ab::rows::prompt, ab::rows::prompt);
  p_.duration = duration == '1' ? ab::Duration::acute : duration == '2' ? ab::Duration::chronic : ab::Duration::notKnown;
}

std::string AcidBase::primaryLine() const {
  switch (p_.classification.primary) {
    case ab::Primary::metabolicAcidosis:
      return "Primary: metabolic acidosis.";
    case ab::Primary::metabolicAlkalosis:
      return "Primary: metabolic alkalosis.";
    case ab::Primary::respiratoryAcidosis:
    case ab::Primary::respiratoryAlkalosis: {
      const std::string duration = p_.duration == ab::Duration::acute     ? "acute"
                                   : p_.duration == ab::Duration::chronic ? "chronic"
                                                                          : "duration not known";
      return std::string("Primary: respiratory ") +
             (p_.classification.primary == ab::Primary::respiratoryAcidosis ? "acidosis" : "alkalosis") + " (" +
             duration + ").";
    }
    case ab::Primary::mixedAcidosis:
      return "Primary: metabolic and respiratory acidosis together (mixed).";
    case ab::Primary::mixedAlkalosis:
      return "Primary: metabolic and respiratory alkalosis together (mixed).";
    case ab::Primary::none:
      return "pH, pCO2 and HCO3 within range: no disorder on the gas alone.";
    case ab::Primary::venousRespiratoryAcidosis:
      return "Acidemia without a low HCO3: respiratory acidosis? Arterial gas.";
    case ab::Primary::venousRespiratoryAlkalosis:
      return "Alkalemia without a high HCO3: respiratory alkalosis? Arterial gas.";
  }
  return "";
}

void AcidBase::classifyPrimary() {
  startScreen("Acid-Base - Primary Disorder");
  showGasValueLines();
  printAt(ab::rows::checkLine, checkLine());
  const ab::PhBand band = ab::phBand(p_.pH);
  printAt(ab::rows::phBand, band == ab::PhBand::acidemia    ? "Acidemia (pH below 7.35)."
                            : band == ab::PhBand::alkalemia ? "Alkalemia (pH above 7.45)."
                                                            : "pH within 7.35 to 7.45.");
  printAt(ab::rows::primary, primaryLine());
  const bool arterial = p_.sample == ab::Sample::arterial;
  const ab::Primary primary = p_.classification.primary;
  switch (primary) {
    case ab::Primary::metabolicAcidosis:
    case ab::Primary::metabolicAlkalosis: {
      p_.band = ab::expectedPco2(primary, p_.bicarbonate, p_.pco2Unit);
      const std::string range = text(p_.band->lowest) + " to " + text(p_.band->highest) + " " + pco2UnitText() + ".";
      const bool acidosis = primary == ab::Primary::metabolicAcidosis;
      if (acidosis)
        printAt(ab::rows::expected, std::string(arterial ? "Expected pCO2" : "Expected arterial pCO2") +
                                        " (Winter: 1.5 x HCO3 + 8, +/- 2): " + range);
      else
        printAt(ab::rows::expected, arterial ? "Expected pCO2 (40 + 0.7 x (HCO3 - 24), +/- 5; 55 at most): " + range
                                             : "Expected arterial pCO2 (40 + 0.7 x (HCO3-24) +/- 5, max 55): " + range);
      if (!arterial) {
        printAt(ab::rows::verdict, "Venous pCO2 is not judged (higher than arterial, wide scatter).");
        break;
      }
      p_.verdict = ab::judged(p_.pco2, *p_.band);
      p_.second = ab::secondDisorder(primary, *p_.verdict);
      printAt(ab::rows::verdict, *p_.verdict == ab::BandVerdict::within
                                     ? "pCO2 within it: respiratory compensation as expected."
                                 : *p_.verdict == ab::BandVerdict::below ? "pCO2 below it: a respiratory alkalosis as well."
                                                                         : "pCO2 above it: a respiratory acidosis as well.");
      break;
    }
    case ab::Primary::respiratoryAcidosis:
    case ab::Primary::respiratoryAlkalosis: {
      const ab::Duration duration = p_.duration.value_or(ab::Duration::notKnown);
      p_.band = ab::expectedBicarbonate(primary, duration, pco2MmHg());
      const bool acidosis = primary == ab::Primary::respiratoryAcidosis;
      const char* rule = duration == ab::Duration::acute
                             ? (acidosis ? "acute: +1 per 10 mmHg, +/- 2" : "acute: -2 per 10 mmHg, +/- 2")
                         : duration == ab::Duration::chronic
                             ? (acidosis ? "chronic: +3.5 per 10 mmHg, +/- 2" : "chronic: -4 per 10 mmHg, +/- 2")
                             : (acidosis ? "acute +1 to chronic +3.5 per 10 mmHg" : "acute -2 to chronic -4 per 10 mmHg");
      printAt(ab::rows::expected, std::string("Expected HCO3 (") + rule + "): " + text(p_.band->lowest) + " to " +
                                      text(p_.band->highest) + " mmol/l.");
      p_.verdict = ab::judged(p_.bicarbonate, *p_.band);
      p_.second = ab::secondDisorder(primary, *p_.verdict);
      std::string verdict;
      if (*p_.verdict == ab::BandVerdict::within)
        verdict = duration == ab::Duration::notKnown ? "HCO3 within it: acute, chronic or acute-on-chronic; nothing more."
                                                     : "HCO3 within it: metabolic compensation as expected.";
      else if (*p_.verdict == ab::BandVerdict::below)
        verdict = "HCO3 below it: a metabolic acidosis as well.";
      else if (acidosis && duration == ab::Duration::acute)
        verdict = "HCO3 above it: older than thought, or a metabolic alkalosis too.";
      else
        verdict = "HCO3 above it: a metabolic alkalosis as well.";
      printAt(ab::rows::verdict, verdict);
      break;
    }
    case ab::Primary::mixedAcidosis:
      printAt(ab::rows::expected, "HCO3 low and pCO2 high: neither compensates the other.");
      break;
    case ab::Primary::mixedAlkalosis:
      printAt(ab::rows::expected, "HCO3 high and pCO2 low: neither compensates the other.");
      break;
    case ab::Primary::none:
      printAt(ab::rows::expected, "A normal gas can hide two opposite disorders: the anion gap follows.");
      break;
    case ab::Primary::venousRespiratoryAcidosis:
    case ab::Primary::venousRespiratoryAlkalosis:
      break;
  }
  switch (p_.classification.note) {
    case ab::PrimaryNote::none:
      break;
    case ab::PrimaryNote::border:
      printAt(ab::rows::note, "pH just outside its range, pCO2 and HCO3 within: a mild disorder.");
      break;
    case ab::PrimaryNote::side:
      printAt(ab::rows::note, "pH normal, pCO2 and HCO3 both abnormal: primary by the side of 7.40.");
      break;
    case ab::PrimaryNote::venousNormal:
      printAt(ab::rows::note, "Normal pH: compensation of a respiratory disorder? Arterial gas.");
      break;
  }
  printAt(ab::rows::fitLine, fitLine());
  if (!arterial && ab::venousPco2RulesOutHypercapnia(pco2MmHg()))
    printAt(ab::rows::venousLine, "Venous pCO2 45 mmHg or less: arterial pCO2 over 50 unlikely (Kelly 2005).");
  // The pass has shown its conclusion: from here on its block is written.
  concluded_ = true;
  updateRecord();
  askContinueOrMenu();
}

}  // namespace lytes
