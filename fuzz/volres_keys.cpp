// Key streams through volres, its typed height and weight fields included.
#include "key_streams.h"
#include "volres.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lytes::fuzzing::runKeyStream(
      data, size, [](lytes::Console& console) { lytes::Volres(console).run(); }, {{"ORLA"}});
  return 0;
}
