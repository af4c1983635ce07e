#pragma once
// The text of a screen text file made safe to show: its first 22 lines,
// collected from the file's bytes within a bound, one cell per character.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lytes {

inline constexpr int screenFileLines = 22;
using ScreenLines = std::array<std::string, screenFileLines>;

/// At most this much of a screen text file is read: its 22 lines must lie
/// within it, so a huge file without line ends cannot stall a program.
inline constexpr std::size_t maxScreenFileBytes = 1 << 20;

/// Collects the first 22 lines of a file from blocks of its bytes, in order.
class ScreenTextReader {
 public:
  /// Takes the next block. Bytes after the 22nd line end, or past
  /// maxScreenFileBytes in all, are not taken.
  void add(std::string_view block);
  /// The file has ended: a last line without a line end counts.
  void finish();
  /// More bytes are of use: fewer than 22 lines so far, and the bound not reached.
  bool wantsMore() const { return !complete() && !finished_ && !reachedBound(); }
  bool complete() const { return count_ == screenFileLines; }
  /// maxScreenFileBytes have been taken.
  bool reachedBound() const { return taken_ >= maxScreenFileBytes; }
  /// The lines as they may be shown (a byte-order mark before line 1 dropped).
  ScreenLines lines() const;

 private:
  void endLine();

  std::array<std::string, screenFileLines> raw_;
  int count_ = 0;
  bool partial_ = false;  // bytes of a line not yet ended
  bool finished_ = false;
  std::size_t taken_ = 0;
};

/// One line of file text as it may be shown: tabs expanded to every 8th
/// column, control characters and escape sequences turned into blanks, each
/// non-ASCII character (and each byte that is not UTF-8) shown as one "?",
/// cut at 80 columns.
std::string displayableLine(std::string_view raw);

}  // namespace lytes
