// Key streams through the menu, which starts a program or returns on quit.
#include "key_streams.h"
#include "orla.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lytes::fuzzing::runKeyStream(
      data, size, [](lytes::Console& console) { lytes::Menu(console).run(); },
      {{"volres", "hypok", "hyperk", "hypona"}, true});
  return 0;
}
