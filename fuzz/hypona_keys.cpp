// Key streams through hypona, which ends by starting the menu or itself.
#include "hypona.h"
#include "key_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lytes::fuzzing::runKeyStream(
      data, size, [](lytes::Console& console) { lytes::Hyponatremia(console).run(); },
      {{"orla", "hypona"}});
  return 0;
}
