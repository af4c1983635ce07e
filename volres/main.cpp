#include "run_main.h"
#include "volres.h"

int main(int argc, char** argv) {
  return lytes::runMain(argc, argv, [](lytes::Console& console) { lytes::Volres(console).run(); });
}
