/*
 * Runs programs in a loop: each ending names a successor, finishes the chain or reports a failure.
 */
#include "program_chain.h"

#include <optional>

#include "console.h"
#include "program_table.h"
#include "run_ending.h"
#include "screen.h"

namespace lytes {

ChainEnding runChain(const std::string& first, Terminal& terminal, const ScreenFileFolders& folders,
                     RecordSink* record, const std::function<void(const std::string&)>& starting,
                     Units units) {
  std::string current = first;
  std::string previous;
  for (;;) {
    const std::optional<ProgramBody> program = findProgramBody(current);
    // Reported by the program that asked for it, as in a terminal.
    if (!program) return {true, previous + ": " + noSuchProgram(current), {}};
    // Comes after the lookup, so an unknown name is never announced, and before the run, so the
    // caller can reset per-program state such as its count of bells.
    if (starting) starting(current);
    Screen screen;
    Console console(screen, terminal, folders);
    if (record) console.useRecord(*record);
    console.setStartingUnits(units);
    const RunEnding ending = runToEnd(*program, console);
    // Tested before the hand-over: a failure ends the chain even if a next program is set.
    if (!ending.failure.empty()) return {true, current + ": " + ending.failure, screen};
    if (!ending.next) return {false, "", screen};
    previous = current;
    current = *ending.next;
  }
}

}  // namespace lytes
