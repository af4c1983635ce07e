// Key streams through hyperk.
#include "hyperk.h"
#include "key_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lytes::fuzzing::runKeyStream(
      data, size, [](lytes::Console& console) { lytes::Hyperkalemia(console).run(); }, {{"orla"}});
  return 0;
}
