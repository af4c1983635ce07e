#include "hyperk.h"

namespace lytes {

void Hyperkalemia::showTrueHyperkalemia() {
  console.showScreenFile("Highk-dx.scr");
  askContinueOrMenu();
  console.showScreenFile("Highkrx1.scr");
  askContinueOrMenu();
  // The repeat prompt blanks rows 17-23: only the first 16 lines stay.
  console.showScreenFile("Highkrx2.scr");
  askRepeatOrMenu();
}

}  // namespace lytes
