#include "volres.h"

namespace lytes {

void Volres::run() {
  // The display mode reset leaves a cleared 80x25 text screen in normal colours.
  console_.clearScreen();
  // Starting the module again is a turn of this loop: a pass returns here
  // from its closing prompt, so any number of passes leave nothing on the stack.
  for (;;) runPass();
}

void Volres::runPass() {
  console_.clearScreen();
  console_.showScreenFile("VOLINTRO.SCR");
  console_.readKey();

  console_.setModuleTitle("Volume Resuscitation");
  console_.clearScreen();
  console_.showTitleBar();
  console_.locate(6, 1);
  console_.print("To determine the estimated blood volume, enter the following :", true);

  enterHeight();
  enterWeight();
  askSex();
  askObesity();
  confirmMeasurements();
  estimateBloodVolume();

  selectVolumeLossClass();
  computeVolumeLoss();
  if (!showVolumeSummary()) {
    recordPass(false);
    askRepeatOrLeave();
    return;
  }
  askHemorrhage();
  buildReplacementProtocol();
  showReplacementProtocol();
  recordPass(true);
  askRepeatOrMenu();
}

void Volres::askRepeatOrLeave() {
  // The trailing blanks run on into row 13 and erase the rest of the help question.
  if (!isKey(console_.askKey(12, 1, " Press <R> to repeat or ANY KEY for Main Menu" + std::string(56, ' '), true), 'R'))
    console_.leaveToMenu(menuProgramOfVolres);
}

void Volres::askRepeatOrMenu() {
  for (;;) {
    console_.offerKeys({"M", "R"});
    const std::string key = console_.askKey(23, 1, "Press <M> for main menu or <R> to repeat this section. ");
    if (isKey(key, 'M')) console_.runProgram(menuProgramOfVolres);
    if (isKey(key, 'R')) {
      console_.clearScreen();
      return;
    }
    console_.bell();
  }
}

}  // namespace lytes
