#include "hyperk.h"

namespace lytes {

void Hyperkalemia::showTrueHyperkalemia() {
  console_.showScreenFile(differentialScreen);
  askContinueOrMenu();
  console_.showScreenFile("Highkrx1.scr");
  askContinueOrMenu();
  // The repeat prompt that follows blanks rows 17-23: only the first 16
  // lines stay.
  console_.showScreenFile("Highkrx2.scr");
}

}  // namespace lytes
