#include "escape_sequences.h"

namespace lytes {

namespace {
// An X10 mouse report, Esc "[M", is followed by three bytes (button, column, row).
constexpr char x10MouseFinal = 'M';
constexpr int x10MouseBytes = 3;

bool isParameterOrIntermediate(int key) { return key >= 0x20 && key <= 0x3f; }
bool isFinal(int key) { return key >= 0x40 && key <= 0x7e; }
}  // namespace

AfterEscape readAfterEscape(const std::function<int(bool first)>& next) {
  const int introducer = next(true);
  if (introducer == 'O') {
    const int key = next(false);  // the one final byte of an SS3 sequence
    return {false, isFinal(key) ? noKey : key};
  }
  if (introducer != '[') return {true, introducer};
  for (bool parameters = false;; parameters = true) {
    const int key = next(false);
    if (key == x10MouseFinal && !parameters) {
      for (int k = 0; k < x10MouseBytes; ++k)
        if (next(false) == noKey) break;
      return {false, noKey};
    }
    if (key == noKey || isFinal(key)) return {false, noKey};
    // Anything else breaks the sequence off; it is a key of its own.
    if (!isParameterOrIntermediate(key)) return {false, key};
  }
}

}  // namespace lytes
