// At every wait for a key the cursor stands where the next typed character
// goes: one blank past a question, at the right end of a volres field, and
// at the end of a line being typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hyperk_program.h"
#include "hypok_program.h"
#include "hypona_program.h"
#include "acidbase_program.h"
#include "orla_program.h"
#include "package_programs.h"
#include "scripted_run.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

const ProgramBody orla = orlaProgram.run;
const ProgramBody hypok = hypokProgram.run;
const ProgramBody hyperk = hyperkProgram.run;
const ProgramBody hypona = hyponaProgram.run;
const ProgramBody acidbase = acidbaseProgram.run;

enum class Waits {
  question,  // one blank past its last character
  field,     // just past volres's inverse field, where the digits come in
  typedLine  // at the end of what was typed, nothing right of it
};

struct Wait {
  const char* label;
  const ProgramBody* program;
  Script keys;  // up to the wait
  Waits kind;
  int row;
  int column;
};

// volres up to the help question, for a man of 70 inches and 150 pounds.
Script volresTo(std::string_view more) { return Script(" 70\r150\rmny ").type(more); }

const Wait waits[] = {
    {"menu", &orla, Script(), Waits::question, 16, 40},
    {"menu, a page of sources", &orla, Script("s"), Waits::question, 23, 73},
    {"volres, the introduction's own prompt", &volres, Script(), Waits::question, 22, 28},
    {"volres, the height in inches", &volres, Script(" "), Waits::field, 20, 70},
    {"volres, the height with a digit", &volres, Script(" 7"), Waits::field, 20, 70},
    {"volres, the height in centimeters", &volres, Script(" ").left(), Waits::field, 20, 70},
    {"volres, a height refused for its range", &volres, Script(" 175"), Waits::field, 20, 70},
    {"volres, the weight", &volres, Script(" 70\r"), Waits::field, 18, 70},
    {"volres, male or female", &volres, Script(" 70\r150\r"), Waits::question, 15, 50},
    {"volres, obese", &volres, Script(" 70\r150\rm"), Waits::question, 16, 29},
    {"volres, the data correct", &volres, Script(" 70\r150\rmn"), Waits::question, 15, 31},
    {"volres, the item to correct", &volres, Script(" 70\r150\rmnn"), Waits::question, 21, 68},
    {"volres, the next step", &volres, Script(" 70\r150\rmny"), Waits::question, 15, 50},
    {"volres, the closing prompt after a weight below 30 kg", &volres, Script(" 60\r65\rmny"), Waits::question, 23, 56},
    {"volres, the class typed", &volres, volresTo(""), Waits::typedLine, 23, 1},
    {"volres, the class with a digit", &volres, volresTo("3"), Waits::typedLine, 23, 2},
    {"volres, the help question", &volres, volresTo("3\r"), Waits::question, 13, 21},
    {"volres, hemorrhage", &volres, volresTo("3\ry"), Waits::question, 18, 65},
    {"volres, the closing prompt", &volres, volresTo("3\ryy"), Waits::question, 23, 56},
    {"volres, after help was declined", &volres, volresTo("3\rn"), Waits::question, 12, 47},
    {"hypok, the potassium", &hypok, Script(), Waits::typedLine, 17, 63},
    {"hypok, the potassium typed", &hypok, Script("2.5"), Waits::typedLine, 17, 66},
    {"hypok, a cause of redistribution", &hypok, Script("3\r"), Waits::question, 4, 29},
    {"hypok, the cause's number", &hypok, Script("3\rY"), Waits::question, 23, 36},
    {"hypok, whether to continue", &hypok, Script("3\rY3"), Waits::question, 19, 32},
    {"hypok, the continue prompt", &hypok, Script("3\rN"), Waits::question, 22, 51},
    {"hypok, whether a result is available", &hypok, Script("3\rN "), Waits::question, 19, 46},
    {"hypok, the urine potassium", &hypok, Script("3\rN Y"), Waits::typedLine, 17, 63},
    {"hypok, hypertension", &hypok, Script("3\rN Y20.1\r"), Waits::question, 17, 71},
    {"hypok, the final prompt", &hypok, Script("3\rN Y20.1\ry "), Waits::question, 23, 49},
    {"hyperk, the potassium", &hyperk, Script(), Waits::typedLine, 20, 61},
    {"hyperk, is this correct", &hyperk, Script("4.5\r"), Waits::question, 20, 24},
    {"hyperk, the short repeat prompt", &hyperk, Script("4.5\ry"), Waits::question, 20, 49},
    {"hyperk, the ECG", &hyperk, Script("6\r"), Waits::question, 21, 68},
    {"hyperk, a cause present", &hyperk, Script("6\rn"), Waits::question, 3, 22},
    {"hyperk, the cause's number", &hyperk, Script("6\rny"), Waits::typedLine, 22, 56},
    {"hyperk, the pH", &hyperk, Script("6\rny5\r"), Waits::typedLine, 20, 36},
    {"hyperk, the offer of the differential", &hyperk, Script("6\rny5\r7.2\r"), Waits::question, 17, 66},
    {"hyperk, the continue prompt", &hyperk, Script("6\rny5\r7.2\ry"), Waits::question, 23, 57},
    {"hyperk, the continue prompt of the emergency", &hyperk, Script("6.5\re"), Waits::question, 23, 57},
    {"hyperk, the repeat prompt", &hyperk, Script("6\rny5\r7.2\ry  "), Waits::question, 20, 59},
    {"acidbase, the first screen", &acidbase, Script(), Waits::question, 23, 61},
    {"acidbase, the pH", &acidbase, Script("1"), Waits::typedLine, 17, 31},
    {"acidbase, the pH half typed", &acidbase, Script("17.3"), Waits::typedLine, 17, 34},
    {"acidbase, the pCO2 unit", &acidbase, Script("17.4\r"), Waits::question, 17, 31},
    {"acidbase, a yes or no question", &acidbase, Script("17.4\r140\r24\r "), Waits::question, 17, 69},
    {"acidbase, the continue prompt", &acidbase, Script("17.4\r140\r24\r"), Waits::question, 22, 51},
    {"acidbase, the final prompt", &acidbase, Script("17.4\r140\r24\r N"), Waits::question, 23, 49},
    {"acidbase, the final prompt with the hand-over", &acidbase,
     Script("17.24\r160\r25.2\r1 Y140\r104\r5.5\rN  "), Waits::question, 23, 66},
    {"hypona, the first screen", &hypona, Script(), Waits::question, 23, 75},
    {"hypona, the sodium", &hypona, Script("1"), Waits::typedLine, 17, 63},
    {"hypona, the glucose unit", &hypona, Script("1118\r"), Waits::question, 17, 38},
    {"hypona, a yes or no question", &hypona, Script("1118\r190\r"), Waits::question, 17, 49},
    {"hypona, the symptom class", &hypona, Script("1118\r190\rY250\r"), Waits::question, 23, 47},
    {"hypona, the continue prompt", &hypona, Script("1118\r190\rY250\r3N"), Waits::question, 22, 51},
    {"hypona, the final prompt", &hypona, Script("1118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r "), Waits::question, 23,
     49},
};

TEST(Cursor, StandsWhereTheNextTypedCharacterGoes) {
  for (const Wait& wait : waits) {
    const auto result = runScripted(*wait.program, wait.keys);
    ASSERT_TRUE(result.ranOut()) << wait.label;
    const Screen& screen = result.atKeys.back();
    EXPECT_EQ(screen.cursorRow(), wait.row) << wait.label;
    EXPECT_EQ(screen.cursorColumn(), wait.column) << wait.label;
    const int column = screen.cursorColumn();
    switch (wait.kind) {
      case Waits::question:
        EXPECT_EQ(screen.text(screen.cursorRow(), column - 1, 1), " ") << wait.label;
        EXPECT_NE(screen.text(screen.cursorRow(), column - 2, 1), " ") << wait.label << ": a blank past the question";
        break;
      case Waits::field:
        EXPECT_TRUE(screen.inverse(screen.cursorRow(), column - 1)) << wait.label;
        EXPECT_FALSE(screen.inverse(screen.cursorRow(), column)) << wait.label << ": just past the field";
        break;
      case Waits::typedLine:
        EXPECT_EQ(trimmed(screen.row(screen.cursorRow()).substr(column - 1)), "") << wait.label;
        break;
    }
  }
}

// A program of the package's list has its waits here (the menu's are
// labelled "menu").
TEST(Cursor, EveryProgramOfThePackageHasItsWaitsHere) {
  for (const Program* program : packagePrograms) {
    const std::string name(program->info.name == menuProgram ? "menu" : program->info.name);
    EXPECT_TRUE(std::any_of(std::begin(waits), std::end(waits), [&](const Wait& wait) {
      return std::string_view(wait.label).starts_with(name);
    })) << name;
  }
}

// The cursor waits beside the question, and afterwards stands where the
// question left it, so what the program prints next lands as before.
TEST(Cursor, AfterTheAnswerStandsWhereTheQuestionLeftIt) {
  Screen shown;
  runScripted(
      [&](Console& console) {
        console.askKey({19, 1}, "Do you wish to continue? (Y/N)", true);
        shown = console.screen();
      },
      Script("y"));
  EXPECT_EQ(shown.cursorRow(), 20);
  EXPECT_EQ(shown.cursorColumn(), 1);
}

}  // namespace
}  // namespace lytes::test
