#include "program_chain.h"

#include <exception>
#include <optional>

#include "console.h"
#include "endings.h"
#include "program_table.h"
#include "screen.h"

namespace lytes {

ChainEnding runChain(const std::string& first, Terminal& terminal, const ScreenFileFolders& folders,
                     RecordSink* record, const std::function<void(const std::string&)>& starting) {
  std::string current = first;
  std::string previous;
  for (;;) {
    const std::optional<ProgramBody> program = findProgramBody(current);
    // Reported by the program that asked for it, as in a terminal.
    if (!program) return {true, previous + ": " + noSuchProgramMessage(current), {}};
    if (starting) starting(current);
    Screen screen;
    Console console(screen, terminal, folders);
    if (record) console.useRecord(*record);
    try {
      (*program)(console);
      return {false, "", screen};
    } catch (const StartProgram& start) {
      previous = current;
      current = start.name;
    } catch (const FatalError& fatal) {
      return {true, current + ": " + fatal.message, screen};
    } catch (const InputEnded&) {
      return {true, current + ": " + inputEndedMessage, screen};
    } catch (const std::exception& unexpected) {
      return {true, current + ": " + unexpected.what(), screen};
    }
  }
}

}  // namespace lytes
