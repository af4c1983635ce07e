// The cause of a hypotonic hyponatremia from the urine: its osmolality, its
// sodium, diuretics or kidney disease, and the volume status.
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
  diagnosis_ = diagnosis;
  conclude(Conclusion::hyponatremia);
}

Hyponatremia::Volume Hyponatremia::askVolume() {
  showScreen("LowNa-VOL.SCR");
  const char key =
      askChoiceOf(rows::screenChoice, "Press <1> reduced, <2> normal, <3> expanded (oedema, ascites) :", "123",
                  TypedAhead::dropped);
  volume_ = key == '1' ? Volume::reduced : key == '2' ? Volume::normal : Volume::expanded;
  return *volume_;
}

void Hyponatremia::findCause() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  urineResults_ = askYesNo(rows::prompt, "Are urine osmolality and sodium results available? (Y/N)");
  if (!*urineResults_) {
    reach(Diagnosis::causeNotYetKnown, "LowNa-PND.SCR");
    return;
  }
  urineOsmolality_ = enterValue(Item::urineOsmolality);
  if (!sodium::above(*urineOsmolality_, diluteUrineOsmolality)) {
    reach(Diagnosis::diluteUrine, "LowNa-POL.SCR");
    return;
  }
  showValueScreen();
  urineSodium_ = enterValue(Item::urineSodium);
  if (!sodium::above(*urineSodium_, lowUrineSodium)) {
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
  diureticOrKidneyDisease_ = askYesNo(rows::prompt, "Is the patient on a diuretic, or has kidney disease? (Y/N)");
  if (*diureticOrKidneyDisease_) {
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
  const bool causeCarriesRisk = diagnosis_ == Diagnosis::edematousState ||
                                diagnosis_ == Diagnosis::diureticsOrKidneyDisease ||
                                diagnosis_ == Diagnosis::diluteUrine;
  if (risk_ != Risk::usual || !causeCarriesRisk) return false;
  riskOfTheCause_ =
      askYesNo(rows::screenQuestion, "Cirrhosis, alcohol use disorder or malnutrition? (Y/N)", TypedAhead::dropped);
  updateRecord();
  return true;
}

}  // namespace lytes
