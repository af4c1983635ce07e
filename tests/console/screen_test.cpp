/*
 * Checks the in-memory text screen of 25 rows by 80 columns, with rows and columns counted from 1.
 * Printing moves a cursor that wraps at column 80 and scrolls rows 1 to 24, while row 25 stays
 * put. Each test sets the cursor with locate, prints, and reads back cells, colours or the cursor.
 */
#include "screen.h"

#include <gtest/gtest.h>

#include <string>

namespace lytes::test {
namespace {

TEST(Screen, ClearedScreenIsBlankWithCursorHome) {
  Screen screen;
  screen.locate(5, 7);
  screen.setInverse(true);
  screen.print("abc");
  screen.clear();
  EXPECT_EQ(screen.row(5), std::string(80, ' '));
  EXPECT_FALSE(screen.inverse(5, 7));
  EXPECT_FALSE(screen.inverseColours());
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(Screen, TextPastColumn80ContinuesOnTheNextRow) {
  Screen screen;
  screen.locate(3, 75);
  screen.print("0123456789");
  // Columns 75 to 80 take six characters; the other four go to row 4 and leave the cursor in
  // column 5.
  EXPECT_EQ(screen.text(3, 75, 6), "012345");
  EXPECT_EQ(screen.text(4, 1, 4), "6789");
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 5);
}

TEST(Screen, EightyCharactersAndALineEndMoveDownOneRow) {
  Screen screen;
  screen.locate(10, 1);
  screen.print(std::string(80, 'x'));
  EXPECT_EQ(screen.cursorRow(), 11);
  EXPECT_EQ(screen.cursorColumn(), 1);
  // The 80th character has already moved the cursor down, so a line end right after it must not
  // move it again, or a full row would be followed by an empty one.
  screen.endLine();
  EXPECT_EQ(screen.cursorRow(), 11);
  screen.print("y");
  EXPECT_EQ(screen.at(11, 1), 'y');
}

TEST(Screen, LineEndOnRow24ScrollsRows1To24AndLeavesRow25) {
  Screen screen;
  screen.locate(1, 1);
  screen.print("first");
  screen.locate(24, 1);
  screen.print("bottom");
  screen.locate(25, 1);
  screen.print("status");
  screen.locate(24, 10);
  screen.endLine();
  EXPECT_EQ(screen.text(1, 1, 5), "     ");
  EXPECT_EQ(screen.text(23, 1, 6), "bottom");
  EXPECT_EQ(screen.row(24), std::string(80, ' '));
  EXPECT_EQ(screen.text(25, 1, 6), "status");
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(Screen, WrapOnRow24Scrolls) {
  Screen screen;
  screen.locate(24, 79);
  screen.print("abc");
  // Filling column 80 of row 24 scrolls "ab" up to row 23, and c starts the blank row.
  EXPECT_EQ(screen.text(23, 79, 2), "ab");
  EXPECT_EQ(screen.at(24, 1), 'c');
}

TEST(Screen, InverseIsKeptPerCell) {
  Screen screen;
  screen.locate(1, 3);
  screen.setInverse(true);
  screen.print("ab");
  screen.setInverse(false);
  screen.print("c");
  EXPECT_FALSE(screen.inverse(1, 2));
  EXPECT_TRUE(screen.inverse(1, 3));
  EXPECT_TRUE(screen.inverse(1, 4));
  EXPECT_FALSE(screen.inverse(1, 5));
}

TEST(Screen, BellIsCountedAndNeitherShownNorMoved) {
  Screen screen;
  screen.locate(4, 4);
  screen.print("a\a\ab");
  EXPECT_EQ(screen.bells(), 2);
  EXPECT_EQ(screen.text(4, 4, 2), "ab");
}

TEST(Screen, CarriageReturnEndsTheLine) {
  Screen screen;
  screen.locate(8, 1);
  screen.print("one\rtwo");
  EXPECT_EQ(screen.text(8, 1, 4), "one ");
  EXPECT_EQ(screen.text(9, 1, 3), "two");
}

TEST(Screen, ControlCharactersBecomeBlanks) {
  Screen screen;
  screen.locate(2, 1);
  // The length 7 counts ESC and the byte 9b as one character each; both become blanks, while "[2J"
  // is printed as plain text.
  screen.print(std::string("a\x1b[2Jb\x9b", 7));
  EXPECT_EQ(screen.text(2, 1, 7), "a [2Jb ");
}

TEST(Screen, BackspaceStepsBackAcrossARowEnd) {
  Screen screen;
  screen.locate(5, 79);
  // The a and b fill columns 79 and 80 and c lands on row 6. The first backspace erases c, the
  // second crosses the row end and erases b.
  screen.print("abc");
  screen.backspace();
  EXPECT_EQ(screen.at(6, 1), ' ');
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.backspace();
  EXPECT_EQ(screen.at(5, 80), ' ');
  EXPECT_EQ(screen.cursorRow(), 5);
  EXPECT_EQ(screen.cursorColumn(), 80);
}

TEST(Screen, CursorOutsideTheScreenIsRefused) {
  Screen screen;
  EXPECT_THROW(screen.locate(26, 1), std::out_of_range);
  EXPECT_THROW(screen.locate(1, 81), std::out_of_range);
  EXPECT_THROW(screen.locate(0, 1), std::out_of_range);
}

}  // namespace
}  // namespace lytes::test
