#include "orla.h"
#include "run_main.h"

namespace {
constexpr lytes::ProgramInfo info{
    lytes::Menu::programName,
    "orla is the menu of lytes, decision support for fluid and electrolyte disorders. It offers volres "
    "(volume resuscitation), hypok (hypokalemia), hyperk (hyperkalemia) and hypona (sodium disorders), and "
    "starts the one chosen by "
    "its key; each returns to the menu when the user leaves it. Q or Esc quits. It needs a terminal of "
    "at least 80x24. It supports and does not replace clinical judgement."};
}

int main(int argc, char** argv) {
  return lytes::runMain(argc, argv, info, [](lytes::Console& console) { lytes::Menu(console).run(); });
}
