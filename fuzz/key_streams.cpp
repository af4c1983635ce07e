#include "key_streams.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "endings.h"
#include "console.h"
#include "escape_sequences.h"
#include "ready_block.h"
#include "record_checks.h"
#include "screen_checks.h"
#include "terminal.h"

namespace lytes::fuzzing {

using checks::echoProblem;
using checks::soundnessProblem;

namespace {

struct KeysRanOut {};

[[noreturn]] void broken(const std::string& problem, const Screen& screen) {
  std::fprintf(stderr, "invariant broken: %s\n%s", problem.c_str(), screen.dump().c_str());
  std::abort();
}

// The key a byte stands for, as the real terminal gives it: Enter for a
// line end, Backspace for DEL, the arrows and an unnamed key for 0x80-0x84
// (the codes the terminal library gives for them are above a byte), and
// every other byte as itself.
Key keyOfByte(std::uint8_t byte) {
  switch (byte) {
    case '\n':
      return keys::enter;
    case 0x7f:
      return keys::backspace;
    case 0x80:
      return keys::leftArrow;
    case 0x81:
      return keys::rightArrow;
    case 0x82:
      return keys::upArrow;
    case 0x83:
      return keys::downArrow;
    case 0x84:
      return keys::otherKey;
    default:
      return Key(static_cast<char>(byte));
  }
}

// A keyboard that types the fuzz input. Escape sequences in it go through
// the same reading as on the real terminal.
class ByteKeyboard : public Terminal {
 public:
  ByteKeyboard(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  /// Called at each wait for a key and each pause, before anything else.
  std::function<void(const Screen&)> atEachWait = [](const Screen&) {};

  Key waitKey(const Screen& screen) override {
    atEachWait(screen);
    check(screen);
    for (;;) {
      if (next_ >= size_) throw KeysRanOut{};
      const std::uint8_t byte = data_[next_++];
      if (byte == 0x1b) {
        const AfterEscape after = readAfterEscape([this](bool) { return next_ < size_ ? data_[next_++] : noKey; });
        if (after.following != noKey) --next_;  // the key read last is read again
        if (!after.escape) continue;
      }
      lastKey_ = keyOfByte(byte);
      return lastKey_;
    }
  }

  void pause(const Screen& screen, std::chrono::milliseconds) override {
    atEachWait(screen);
    if (const auto problem = soundnessProblem(screen); !problem.empty()) broken("at a pause: " + problem, screen);
  }

 private:
  void check(const Screen& screen) {
    if (const auto problem = soundnessProblem(screen); !problem.empty()) broken(problem, screen);
    if (lastWait_)
      if (const auto problem = echoProblem(*lastWait_, lastKey_, screen); !problem.empty()) broken(problem, screen);
    lastWait_ = screen;
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  std::optional<Screen> lastWait_;
  Key lastKey_ = keys::otherKey;
};

bool isOneOf(const std::string& name, const Endings& endings) {
  for (std::string_view allowed : endings.handOvers)
    if (name == allowed) return true;
  return false;
}

}  // namespace

void runKeyStream(const std::uint8_t* data, std::size_t size, const ProgramBody& program, const Endings& endings) {
  Screen screen;
  ByteKeyboard keyboard(data, size);
  // The package's screens, read from disk in the first run that shows each.
  static KeptScreenFiles kept;
  Console console(screen, keyboard, {{}, LYTES_SOURCE_SCREENS_DIR, {}, &kept});
  CheckedRecord record;  // every block a pass hands over keeps its shape
  checks::ReadyBlock ready(&record);
  console.useRecord(ready);
  // The block ready for a run cut short is the one closing the pass appends.
  keyboard.atEachWait = [&](const Screen& shown) {
    if (const std::string problem = ready.problem(console); !problem.empty()) broken(problem, shown);
  };
  try {
    program(console);
    if (!endings.mayReturn) broken("the program returned", screen);
  } catch (const StartProgram& start) {
    if (!isOneOf(start.name, endings)) broken("handed over to " + start.name, screen);
    if (const auto problem = soundnessProblem(screen); !problem.empty()) broken("at the hand-over: " + problem, screen);
  } catch (const FatalError& fatal) {
    broken("fatal error: " + fatal.message, screen);
  } catch (const KeysRanOut&) {
  }
}

}  // namespace lytes::fuzzing
