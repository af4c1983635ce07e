// Key streams through the program of the package that LYTES_FUZZ_PROGRAM
// names (the build makes one target for each program of its list). A run may
// end by starting a program of the package, and the menu's alone by itself,
// when the user quits.
#include <cstdint>
#include <cstdlib>

#include "key_streams.h"
#include "package_programs.h"

namespace {

struct FuzzedProgram {
  const lytes::Program* program = nullptr;
  lytes::fuzzing::Endings endings;
};

FuzzedProgram fuzzedProgram() {
  FuzzedProgram fuzzed;
  for (const lytes::Program* program : lytes::packagePrograms) {
    fuzzed.endings.handOvers.push_back(program->info.name);
    if (program->info.name == LYTES_FUZZ_PROGRAM) fuzzed.program = program;
  }
  if (!fuzzed.program) std::abort();
  fuzzed.endings.mayReturn = fuzzed.program->info.name == lytes::menuProgram;
  return fuzzed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzedProgram fuzzed = fuzzedProgram();
  lytes::fuzzing::runKeyStream(data, size, fuzzed.program->run, fuzzed.endings);
  return 0;
}
