#include "escape_sequences.h"

namespace lytes {

namespace {
// An X10 mouse report, Esc "[M", is followed by three bytes (button, column, row).
constexpr char x10MouseFinal = 'M';
constexpr int x10MouseBytes = 3;
constexpr int escapeByte = 0x1b;
constexpr int bellByte = 0x07;

// ECMA-48's order inside a control sequence: parameter bytes, then
// intermediate bytes, then one final byte.
bool isParameter(int key) { return key >= 0x30 && key <= 0x3f; }
bool isIntermediate(int key) { return key >= 0x20 && key <= 0x2f; }
bool isFinal(int key) { return key >= 0x40 && key <= 0x7e; }
bool isPrintable(int key) { return key >= 0x20 && key <= 0x7e; }

// The introducers of a control string (OSC, DCS, APC, PM, SOS), which runs
// to a string terminator (Esc "\") or a bell.
bool opensString(int key) { return key == ']' || key == 'P' || key == '_' || key == '^' || key == 'X'; }

AfterEscape readControlSequence(const std::function<int(bool)>& next) {
  bool intermediates = false;
  for (bool first = true;; first = false) {
    const int key = next(false);
    if (key == x10MouseFinal && first) {
      for (int k = 0; k < x10MouseBytes; ++k)
        if (next(false) == noKey) break;
      return {false, noKey};
    }
    if (key == noKey || isFinal(key)) return {false, noKey};
    if (isIntermediate(key)) {
      intermediates = true;
      continue;
    }
    if (isParameter(key) && !intermediates) continue;
    // Anything else, a parameter after an intermediate included, breaks the
    // sequence off; it is a key of its own.
    return {false, key};
  }
}

AfterEscape readSequence(int introducer, const std::function<int(bool)>& next);

AfterEscape readControlString(const std::function<int(bool)>& next) {
  for (;;) {
    const int key = next(false);
    // Bytes 0x80-0x9f are not controls here: in UTF-8 they occur inside
    // ordinary characters, which a string may hold.
    if (key == noKey || key == bellByte) return {false, noKey};
    if (key == escapeByte) {
      const int after = next(false);
      if (after == '\\') return {false, noKey};
      // Any other Esc breaks the string off and begins a sequence of its
      // own (another string, Alt and a key, a control sequence), read as
      // after any Esc; it is not the Esc key.
      if (opensString(after)) continue;
      const AfterEscape sequence = readSequence(after, next);
      return {false, sequence.following};
    }
  }
}

AfterEscape readSequence(int introducer, const std::function<int(bool)>& next) {
  if (introducer == 'O') {
    const int key = next(false);  // the one final byte of an SS3 sequence
    return {false, isFinal(key) ? noKey : key};
  }
  if (introducer == '[') return readControlSequence(next);
  if (opensString(introducer)) return readControlString(next);
  // Alt and a key, or a two-byte sequence (Esc "7", Esc "="): neither Esc
  // nor that key.
  if (isPrintable(introducer)) return {false, noKey};
  return {true, introducer};
}
}  // namespace

AfterEscape readAfterEscape(const std::function<int(bool first)>& next) { return readSequence(next(true), next); }

}  // namespace lytes
