#include "volres.h"

#include "text_layout.h"

namespace lytes {

namespace {
constexpr const char* menuProgram = "ORLA";
}  // namespace

void Volres::run() {
  // The display mode reset leaves a cleared 80x25 text screen in normal colours.
  console_.clearScreen();
  weightField = emptyField;
  startVolumeModule();
}

// Starting the module again is a turn of this loop: a pass returns here from
// its closing prompt, so any number of passes leave nothing on the stack.
void Volres::startVolumeModule() {
  for (;;) {
    console_.clearScreen();
    console_.showScreenFile("VOLINTRO.SCR");
    heightField = emptyField;
    console_.readKey();

    console_.moduleTitle = "Volume Resuscitation";
    console_.clearScreen();
    weightField = emptyField;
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
    showVolumeSummary();
    if (isKey(console_.answerKey, 'N')) {
      recordPass(false);
      askRepeatOrLeave();
    } else {
      askHemorrhage();
      buildReplacementProtocol();
      showReplacementProtocol();
      recordPass(true);
      askRepeatOrMenu();
    }
  }
}

void Volres::askRepeatOrLeave() {
  console_.locate(12, 1);
  // The trailing blanks run on into row 13 and erase the rest of the help question.
  console_.print(" Press <R> to repeat or ANY KEY for Main Menu" + std::string(56, ' '), true);
  if (!isKey(console_.readKey(), 'R')) console_.leaveToMenu(menuProgram);
}

void Volres::askRepeatOrMenu() {
  for (;;) {
    console_.locate(23, 1);
    console_.print("Press <M> for main menu or <R> to repeat this section. ");
    const std::string& key = console_.readKey();
    if (isKey(key, 'M')) console_.runProgram(menuProgram);
    if (isKey(key, 'R')) {
      console_.clearScreen();
      return;
    }
    console_.bell();
  }
}

}  // namespace lytes
