#pragma once
// The console as data: an 80x25 text screen that every program writes to.
//
// Conventions, stated once:
// - Rows and columns are counted from 1 at this interface (row 1 at the top).
// - Printing writes at the cursor and moves it right. The wrap is deferred: a
//   character printed in column 80 leaves a pending wrap, and the next printed
//   character goes to column 1 of the next row. A line end clears a pending
//   wrap, so a line of exactly 80 characters followed by a line end moves down
//   one row, not two.
// - A line end (or a wrap) on row 24 scrolls rows 1-24 up by one; row 25 is
//   outside the scrolling region and never moves.
// - In printed text, code 13 (carriage return) ends the line and code 7 (bell)
//   rings the bell without moving the cursor or showing anything.
// - Every cell is printable ASCII; anything else printed becomes a blank.
// - A cell is in inverse colours or not, and marked (bold) or not: each as
//   the screen's state was when it was printed.
#include <array>
#include <string>
#include <string_view>

namespace lytes {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
inline constexpr int scrollBottomRow = 24;

/// A place on the screen, counted from 1: where a prompt or a line stands.
struct ScreenPosition {
  int row;
  int column;
};

struct Cell {
  char ch = ' ';
  bool inverse = false;
  bool bold = false;  // a marked line: an order or an alarm
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  /// Blanks every row in normal colours, unmarked; cursor to row 1, column 1.
  void clear();
  void locate(int row, int column);
  void print(std::string_view text);
  void endLine();
  void setInverse(bool inverse) { inverse_ = inverse; }
  /// What is printed from here on is marked (bold), or not.
  void setBold(bool bold) { bold_ = bold; }
  /// Erases the character before the cursor and steps back onto it (line editing).
  void backspace();

  bool inverseColours() const { return inverse_; }
  bool boldText() const { return bold_; }
  int bells() const { return bells_; }
  /// Where the next printed character lands (a pending wrap already taken).
  int cursorRow() const;
  int cursorColumn() const;

  /// The 80 characters of a row.
  std::string row(int row) const;
  /// `length` characters of a row from `column`.
  std::string text(int row, int column, int length) const;
  char at(int row, int column) const { return cell(row, column).ch; }
  bool inverse(int row, int column) const { return cell(row, column).inverse; }
  bool bold(int row, int column) const { return cell(row, column).bold; }
  /// All 25 rows, each ended by '\n': for test failure messages.
  std::string dump() const;

  bool operator==(const Screen&) const = default;

 private:
  const Cell& cell(int row, int column) const;
  void put(char ch);
  void scrollUp();

  std::array<Cell, screenRows * screenColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  bool inverse_ = false;
  bool bold_ = false;
  int bells_ = 0;
};

}  // namespace lytes
