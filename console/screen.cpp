#include "screen.h"

#include <algorithm>
#include <stdexcept>

namespace lytes {

namespace {
constexpr char bellCode = 7;
constexpr char carriageReturn = 13;

int indexOf(int row, int column) { return (row - 1) * screenColumns + (column - 1); }
}  // namespace

void Screen::clear() {
  cells_.fill(Cell{});
  inverse_ = false;
  bold_ = false;
  locate(1, 1);
}

void Screen::locate(int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns)
    throw std::out_of_range("cursor outside the screen");
  row_ = row;
  column_ = column;
  wrapPending_ = false;
}

void Screen::print(std::string_view text) {
  for (char ch : text) {
    if (ch == bellCode)
      ++bells_;
    else if (ch == carriageReturn)
      endLine();
    else
      put(ch);
  }
}

void Screen::put(char ch) {
  if (wrapPending_) endLine();
  const bool printable = ch >= 0x20 && ch <= 0x7e;
  cells_[indexOf(row_, column_)] = Cell{printable ? ch : ' ', inverse_, bold_};
  if (column_ < screenColumns)
    ++column_;
  else
    wrapPending_ = true;
}

void Screen::endLine() {
  wrapPending_ = false;
  column_ = 1;
  if (row_ == scrollBottomRow)
    scrollUp();
  else if (row_ < screenRows)
    ++row_;
}

void Screen::scrollUp() {
  const auto rowBegin = [this](int row) { return cells_.begin() + indexOf(row, 1); };
  std::copy(rowBegin(2), rowBegin(scrollBottomRow + 1), rowBegin(1));
  std::fill(rowBegin(scrollBottomRow), rowBegin(scrollBottomRow + 1), Cell{});
}

void Screen::backspace() {
  if (wrapPending_) {
    wrapPending_ = false;
  } else if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = screenColumns;
  } else {
    return;
  }
  cells_[indexOf(row_, column_)] = Cell{};
}

int Screen::cursorRow() const {
  if (!wrapPending_ || row_ == scrollBottomRow || row_ == screenRows) return row_;
  return row_ + 1;
}

int Screen::cursorColumn() const { return wrapPending_ ? 1 : column_; }

const Cell& Screen::cell(int row, int column) const {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns)
    throw std::out_of_range("cell outside the screen");
  return cells_[indexOf(row, column)];
}

std::string Screen::row(int row) const { return text(row, 1, screenColumns); }

std::string Screen::text(int row, int column, int length) const {
  std::string result;
  for (int c = column; c < column + length && c <= screenColumns; ++c) result += at(row, c);
  return result;
}

std::string Screen::dump() const {
  std::string result;
  for (int r = 1; r <= screenRows; ++r) result += row(r) + '\n';
  return result;
}

}  // namespace lytes
