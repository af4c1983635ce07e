#pragma once
// Key streams from fuzz input, run through a program in-process on the
// screen model, with the invariants the random-key tests assert: at every
// wait the screen is sound, no typed character lands past column 79, the
// block held ready for a run cut short is the one closing the pass would
// append (or nothing), and a run ends only by handing over to a program by
// name (or when its keys run out). A broken invariant aborts, which the fuzzer reports with its input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "program.h"

namespace lytes::fuzzing {

struct Endings {
  std::vector<std::string_view> handOvers;  // the programs a run may start, by their exact names
  bool mayReturn = false;                   // the menu returns when the user quits
};

/// Runs `program` on the keys of `data`, checking the invariants.
void runKeyStream(const std::uint8_t* data, std::size_t size, const ProgramBody& program, const Endings& endings);

}  // namespace lytes::fuzzing
