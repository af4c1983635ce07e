// The cause of a hypotonic hyponatremia from the urine: its osmolality, its
// sodium, diuretics or kidney disease, and the volume status.
#include <optional>

#include "hypona.h"
#include "number_form.h"
#include "screen_rows.h"

namespace lytes {

using sodium::Item;

namespace {
// At or below this urine osmolality (mOsm/kg) the urine is maximally dilute.
constexpr double diluteUrineOsmolality = 100;
// At or below this urine sodium (mmol/l) the kidneys keep sodium.
constexpr double lowUrineSodium = 30;
// The row of a screen's own line for the volume chosen.
constexpr int volumeNoteRow = 20;
}  // namespace

void Hyponatremia::reach(Diagnosis diagnosis, std::string_view screen) {
  showScreen(screen);
  state_.diagnosis = diagnosis;
  conclude(Conclusion::hyponatremia);
}

Hyponatremia::Volume Hyponatremia::askVolume() {
  showScreen("LowNa-VOL.SCR");
  const char key =
      askChoiceOf(rows::screenChoice, "Press <1> reduced, <2> normal, <3> expanded (oedema, ascites) :", "123",
                  TypedAhead::dropped);
  state_.volume = key == '1' ? Volume::reduced : key == '2' ? Volume::normal : Volume::expanded;
  return *state_.volume;
}

void Hyponatremia::findCause() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.urineResults = askYesNo(rows::prompt, "Are urine osmolality and sodium results available? (Y/N)");
  if (!*state_.urineResults) {
    reach(Diagnosis::causeNotYetKnown, "LowNa-PND.SCR");
    return;
  }
  state_.urineOsmolality = enterValue(Item::urineOsmolality);
  if (!sodium::above(*state_.urineOsmolality, diluteUrineOsmolality)) {
    reach(Diagnosis::diluteUrine, "LowNa-POL.SCR");
    return;
  }
  showValueScreen();
  state_.urineSodium = enterValue(Item::urineSodium);
  if (!sodium::above(*state_.urineSodium, lowUrineSodium)) {
    // The kidneys keep sodium: a low effective volume, reduced or not.
    switch (askVolume()) {
      case Volume::reduced:
        reach(Diagnosis::lowEffectiveVolume, "LowNa-LEV.SCR");
        break;
      case Volume::normal:
        reach(Diagnosis::lowEffectiveVolume, "LowNa-LEV.SCR");
        printAt(volumeNoteRow, "Low urine sodium with normal-looking ECF: effective volume is probably low.");
        break;
      case Volume::expanded:
        reach(Diagnosis::edematousState, "LowNa-OED.SCR");
        break;
    }
    return;
  }
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.diureticOrKidneyDisease = askYesNo(rows::prompt, "Is the patient on a diuretic, or has kidney disease? (Y/N)");
  if (*state_.diureticOrKidneyDisease) {
    reach(Diagnosis::diureticsOrKidneyDisease, "LowNa-DIU.SCR");
    return;
  }
  switch (askVolume()) {
    case Volume::reduced:
      reach(Diagnosis::renalSaltLoss, "LowNa-REN.SCR");
      break;
    case Volume::normal:
      reach(Diagnosis::siad, "LowNa-SI1.SCR");
      askContinueOrMenu();
      showScreen("LowNa-SI2.SCR");
      break;
    case Volume::expanded:
      reach(Diagnosis::diureticsOrKidneyDisease, "LowNa-DIU.SCR");
      printAt(volumeNoteRow, "Expanded ECF, urine sodium above 30: kidney disease or an undeclared diuretic?");
      break;
  }
}

bool Hyponatremia::askRiskOfTheCause() {
  // Cirrhosis lies behind many edematous states, diuretics behind ascites,
  // alcohol and malnutrition behind a low solute intake: each is a risk of
  // osmotic demyelination that the first answer may have missed.
  const std::optional<Diagnosis> diagnosis = state_.diagnosis;
  const bool causeCarriesRisk = diagnosis == Diagnosis::edematousState ||
                                diagnosis == Diagnosis::diureticsOrKidneyDisease || diagnosis == Diagnosis::diluteUrine;
  if (state_.risk != Risk::usual || !causeCarriesRisk) return false;
  state_.riskOfTheCause =
      askYesNo(rows::screenQuestion, "Cirrhosis, alcohol use disorder or malnutrition? (Y/N)", TypedAhead::dropped);
  // Yes raises the risk: the screens to come have its lower limit; those
  // shown keep theirs.
  if (*state_.riskOfTheCause) state_.raisedFirstDayLimit = sodium::firstDayLimit(true);
  updateRecord();
  return true;
}

}  // namespace lytes
