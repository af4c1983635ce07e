#include "hypok.h"
#include "run_main.h"

int main(int argc, char** argv) {
  return lytes::runMain(argc, argv, [](lytes::Console& console) { lytes::Hypokalemia(console).runHypokalemia(); });
}
