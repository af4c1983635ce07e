#include "volres.h"

namespace lytes {

namespace {
constexpr ScreenPosition measurementsHeadingAt{6, 1};
constexpr ScreenPosition closingPromptAt{23, 1};
}  // namespace

void Volres::run() {
  // Starting again is a turn of this loop: a pass returns here from its
  // closing prompt, so any number of passes leave nothing on the stack.
  for (;;) runPass();
}

void Volres::runPass() {
  startPass();

  console_.setModuleTitle("Volume Resuscitation");
  console_.clearScreen();
  console_.showTitleBar();
  console_.locate(measurementsHeadingAt);
  console_.print("To determine the estimated blood volume, enter the following :", true);

  enterHeight();
  enterWeight();
  askSex();
  askObesity();
  confirmMeasurements();
  if (refuseChildWeight()) {
    pass_.conclude(childWeightFacts(), childWeightSummary());
    askRepeatOrMenu();
    return;
  }
  estimateBloodVolume();

  selectVolumeLossClass();
  computeVolumeLoss();
  if (!showVolumeSummary()) {
    pass_.conclude(passFacts(), passSummary());
    askRepeatOrLeave();
    return;
  }
  askHemorrhage();
  buildReplacementProtocol();
  showReplacementProtocol();
  pass_.conclude(passFacts(), passSummary());
  askRepeatOrMenu();
}

void Volres::startPass() {
  state_ = {};
  pass_.begin();
  // A cleared 80x25 text screen in normal colours, then the introduction.
  console_.clearScreen();
  console_.showScreenFile("VOLINTRO.SCR");
  console_.offerKeys({}, otherKeysName(MenuOr::goOn));
  console_.readKeyAfterScreenText();
}

void Volres::askRepeatOrLeave() {
  pass_.close();
  // It stands where the help question stood; the trailing blanks run on
  // into the next row and erase the rest of the question.
  const MenuOr answer =
      console_.askMenuOr(helpQuestionAt, " Press <R> to repeat or ANY KEY for Main Menu" + std::string(56, ' '), true,
                         {{'R', MenuOr::again}}, MenuOr::leaveToMenu);
  if (answer != MenuOr::again) startMenu(answer);
}

void Volres::askRepeatOrMenu() {
  pass_.close();
  if (console_.askMenuOr(closingPromptAt, "Press <M> for main menu or <R> to repeat this section. ", false,
                         {{'M', MenuOr::menu}, {'R', MenuOr::again}}, std::nullopt) == MenuOr::menu)
    startMenu();
  console_.clearScreen();
}

void Volres::startMenu(MenuOr way) {
  pass_.close();
  console_.startMenu(menuProgram, way);
}

}  // namespace lytes
