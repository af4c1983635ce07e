#include "acidbase.h"

#include <string>

#include "screen_rows.h"
#include "thresholds.h"

namespace lytes {

namespace ab = acidbase;

namespace {
constexpr const char* introScreen = "AB-INTRO.SCR";
}  // namespace

AcidBase::AcidBase(Console& console) : console_(console), pass_(console, programName, menuProgram) {}

void AcidBase::run() {
  for (;;) {
    // Every value of the last pass goes with it.
    p_ = Pass{};
    concluded_ = false;
    if (runPass() == Closing::handOver) console_.runProgram(*handOverProgram());
  }
}

AcidBase::Closing AcidBase::runPass() {
  pass_.begin();
  console_.showScreenFile(introScreen);
  const char choice =
      console_.askChoice({ab::rows::introChoice, 1}, "Press <1> arterial sample, <2> venous sample, <M> Main Menu",
                         false, "12M");
  if (choice == 'M') startMenu();
  p_.sample = choice == '1' ? ab::Sample::arterial : ab::Sample::venous;
  enterGas();
  classifyPrimary();
  assessAnionGap();
  if (raisedGap())
    assessGapAcid();
  else if (metabolicAcidosis() && p_.electrolytes)
    assessNormalGap();
  if (metabolicAlkalosis()) assessAlkalosis();
  if (respiratoryAcidosis()) showScreenAndContinue("AB-RAC.SCR");
  if (respiratoryAlkalosis()) showScreenAndContinue("AB-RAL.SCR");
  if (bicarbonateShown()) showScreenAndContinue("AB-BIC.SCR");
  return showSummary();
}

void AcidBase::askContinueOrMenu() {
  if (console_.askMenuOr({ab::rows::continuePrompt, 1}, menuOrContinuePrompt, true, {{'M', MenuOr::menu}},
                         MenuOr::goOn) == MenuOr::menu)
    startMenu();
}

void AcidBase::showScreenAndContinue(std::string_view name) {
  console_.showScreenFile(name);
  askContinueOrMenu();
}

void AcidBase::startMenu() {
  pass_.close();
  console_.startMenu(menuProgram);
}

bool AcidBase::askYesNo(int row, std::string_view question) { return askChoiceOf(row, question, "YN") == 'Y'; }

char AcidBase::askChoiceOf(int row, std::string_view prompt, std::string_view keys) {
  blankRows(row, row);
  // The cursor waits one blank past the question.
  return console_.askChoice({row, 1}, prompt, false, keys);
}

void AcidBase::startScreen(std::string_view title) {
  setTitle(title);
  console_.clearScreen();
  console_.showTitleBar();
}

void AcidBase::printAt(int row, std::string_view text) {
  console_.locate(row, 1);
  console_.print(text);
}

void AcidBase::printMarkedAt(int row, std::string_view text) {
  console_.locate(row, 1);
  console_.printMarked(text);
}

void AcidBase::blankRows(int first, int last) { console_.clearRows(first, last); }

// The kinds of disorder.

bool AcidBase::metabolicAcidosis() const {
  return ab::hasMetabolicAcidosis(p_.classification.primary, p_.second);
}

bool AcidBase::metabolicAlkalosis() const {
  return ab::hasMetabolicAlkalosis(p_.classification.primary, p_.second, p_.deltaAlkalosis);
}

bool AcidBase::respiratoryAcidosis() const {
  return ab::hasRespiratoryAcidosis(p_.classification.primary, p_.second);
}

bool AcidBase::respiratoryAlkalosis() const {
  return ab::hasRespiratoryAlkalosis(p_.classification.primary, p_.second);
}

bool AcidBase::raisedGap() const { return p_.electrolytes && ab::raisedGap(p_.correctedGap); }

bool AcidBase::ketoacidosisLevel() const { return p_.ketonesAsked && ab::ketoacidosisLevel(p_.ketones); }

bool AcidBase::toxicByGap() const { return p_.osmolarGap && ab::toxicAlcoholByGap(*p_.osmolarGap); }

bool AcidBase::hyperosmolar() const {
  return p_.glucose && p_.osmolality && ab::hyperosmolarState(*p_.glucose, p_.glucoseUnit, *p_.osmolality);
}

bool AcidBase::bicarbonateShown() const {
  return ab::bicarbonateScreenShown(p_.pH, metabolicAcidosis(), raisedGap());
}

std::string AcidBase::pco2UnitText() const { return p_.pco2Unit == ab::Pco2Unit::mmHg ? "mmHg" : "kPa"; }

}  // namespace lytes
