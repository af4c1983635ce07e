#pragma once
// What follows an Esc from the keyboard. The terminal library turns the
// sequences its terminal database knows into keys; any other sequence
// arrives as Esc and the bytes after it. Such a sequence is read to its end
// and dropped whole, so that it neither counts as Esc nor types text; an Esc
// with nothing after it is the Esc key.
#include <functional>

namespace lytes {

/// A key code from the terminal library (a byte, or a code of 256 and up for
/// a key it decoded), or noKey when none came in time.
inline constexpr int noKey = -1;

struct AfterEscape {
  /// True when the Esc is a key of its own; false when it began a sequence,
  /// now dropped.
  bool escape = true;
  /// A key read that is not part of the sequence, to be read again next; or noKey.
  int following = noKey;
};

/// Reads what follows an Esc. `next(first)` returns the next key, or noKey
/// when none comes in time (a terminal waits the escape delay from the key
/// before, so a sequence whose bytes keep coming is read to its end);
/// `first` is true for the key right after the Esc.
/// Dropped, also when cut short or broken off by another key: a CSI sequence
/// (Esc "[", parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, a final
/// byte 0x40-0x7E, in that order; Esc "[M" is an X10 mouse report, with three
/// more bytes), an SS3 sequence (Esc "O" and one final byte), a control
/// string (OSC, DCS, APC, PM, SOS: Esc "]", "P", "_", "^", "X", up to the
/// string terminator Esc "\" or a bell; an Esc inside it that is not Esc "\"
/// breaks it off and begins a sequence of its own; bytes 0x80-0x9f are no
/// controls, as they occur inside UTF-8 characters), and Esc with one other
/// printable byte (Alt and a key). Any other key after the Esc leaves the
/// Esc a key of its own.
AfterEscape readAfterEscape(const std::function<int(bool first)>& next);

}  // namespace lytes
