#include "run_ending.h"

#include <exception>

#include "endings.h"

namespace lytes {

RunEnding runToEnd(const ProgramBody& program, Console& console) {
  try {
    program(console);
    return {};
  } catch (const StartProgram& start) {
    return {start.name, ""};
  } catch (const FatalError& fatal) {
    return {std::nullopt, fatal.message};
  } catch (const InputEnded&) {
    return {std::nullopt, "the keyboard input has ended"};
  } catch (const std::exception& unexpected) {
    return {std::nullopt, unexpected.what()};
  }
}

std::string noSuchProgram(std::string_view name) { return "cannot start " + std::string(name) + ": no such program"; }

}  // namespace lytes
