// Key streams through hypok, which ends by starting the menu or itself.
#include "hypok.h"
#include "key_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lytes::fuzzing::runKeyStream(
      data, size, [](lytes::Console& console) { lytes::Hypokalemia(console).run(); },
      {{"orla", "hypok"}});
  return 0;
}
