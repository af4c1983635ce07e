#include "hyperk.h"
#include "run_main.h"

namespace {
constexpr lytes::ProgramInfo info{
    lytes::Hyperkalemia::programName,
    "hyperk walks through the differential diagnosis of a high serum potassium: nine causes of "
    "pseudohyperkalemia or redistribution (with a potassium corrected for acidemia), or else the "
    "diagnosis and therapy screens of true hyperkalemia. It is driven by the keyboard in a terminal of "
    "at least 80x24 and returns to the menu orla. It supports and does not replace clinical judgement."};
}

int main(int argc, char** argv) {
  return lytes::runMain(argc, argv, info, [](lytes::Console& console) { lytes::Hyperkalemia(console).run(); });
}
