// The measurement screen: typed height and weight fields in either unit,
// the sex and obesity questions, the summary lines and the corrections.
#include <gtest/gtest.h>

#include "volres_runs.h"

namespace lytes::test {
namespace {

std::string expectedHeightRow(const std::string& paddedHeight) {
  return "Height :" + std::string(23, ' ') + paddedHeight + " cm";
}

struct FieldCase {
  const char* what;
  Script keys;
  const char* shown;  // the padded number text on the summary line
  int bells;
};

TEST(HeightField, AcceptsAndRefusesInBothUnits) {
  const FieldCase cases[] = {
      {"70 inches", Script("70\r"), " 177.8", 0},
      {"65 inches is 165.0, not 165.1", Script("65\r"), "  165", 0},
      {"37 inches cut down", Script("37\r"), " 93.9", 0},
      {"leading zeros", Script("070\r"), " 177.8", 0},
      {"only the last five digits", Script("000070\r"), " 177.8", 0},
      {"36 is not above 36, and stays to be mended", Script("36\r\b\b70\r"), " 177.8", 1},
      {"96 can be typed but not accepted", Script("96\r\b\b70\r"), " 177.8", 1},
      {"97 refused as the 7 is typed, the field emptied", Script("9770\r"), " 177.8", 1},
      {"empty field", Script("\r70\r"), " 177.8", 1},
      {"centimetres", Script().left().type("180\r"), "  180", 0},
      {"242 cm", Script().left().type("242\r"), "  242", 0},
      {"243 cm can be typed but not accepted", Script().left().type("243\r\b2\r"), "  242", 1},
      {"244 cm refused as the 4 is typed", Script().left().type("244180\r"), "  180", 1},
      {"91 cm not accepted, 92 cm is", Script().left().type("91\r\b2\r"), "   92", 1},
      {"switching empties the field", Script("6").left().type("180\r"), "  180", 0},
      {"right arrow back to inches, empty", Script().left().type("18").right().type("70\r"), " 177.8", 0},
  };
  for (const FieldCase& c : cases) {
    const auto result = runScripted(volres, Script(" ").then(c.keys));
    EXPECT_EQ(trimmedRow(result.screen, 8), expectedHeightRow(c.shown)) << c.what;
    EXPECT_EQ(result.screen.bells(), c.bells) << c.what;
    EXPECT_TRUE(result.ranOut()) << c.what;
  }
}

TEST(WeightField, AcceptsAndRefusesInBothUnits) {
  const FieldCase cases[] = {
      {"150 pounds", Script("150\r"), "68", 0},
      {"33 pounds is exactly 15 kg", Script("33\r"), "15", 0},
      {"11 pounds", Script("11\r"), "5", 0},
      {"799 pounds", Script("799\r"), "363", 0},
      {"800 refused as the last 0 is typed", Script("800150\r"), "68", 1},
      {"10 pounds not accepted", Script("10\r\b\b150\r"), "68", 1},
      {"empty field", Script("\r150\r"), "68", 1},
      {"kilograms", Script().left().type("88\r"), "88", 0},
      {"399 kg", Script().left().type("399\r"), "399", 0},
      {"400 kg refused as the last 0 is typed", Script().left().type("40088\r"), "88", 1},
      {"10 kg not accepted, 11 kg is", Script().left().type("10\r\b1\r"), "11", 1},
      {"switching empties the field", Script("1").left().type("88\r"), "88", 0},
      {"right arrow back to pounds, empty", Script().left().type("8").right().type("150\r"), "68", 0},
  };
  for (const FieldCase& c : cases) {
    const auto result = runScripted(volres, Script(" 70\r").then(c.keys));
    const std::string digits = c.shown;
    EXPECT_EQ(result.screen.text(9, 1, 9), "Weight : ") << c.what;
    EXPECT_EQ(result.screen.text(9, 33, 1 + static_cast<int>(digits.size())), " " + digits) << c.what;
    EXPECT_EQ(result.screen.text(9, 38, 4), "Kg  ") << c.what;
    EXPECT_EQ(result.screen.bells(), c.bells) << c.what;
    // The weight prompts are gone: rows 15 to 22 were blanked.
    EXPECT_EQ(trimmedRow(result.screen, 18), "") << c.what;
    EXPECT_EQ(trimmedRow(result.screen, 15), "Is the patient male or female (Press <M> or <F>)") << c.what;
  }
}

// Backspace takes back the last digit; any other key that is not a digit
// rings the bell and leaves the field as it was; the arrow to the unit
// already shown changes nothing. In both fields and both units.
TEST(TypedFields, EditingKeysInBothFieldsAndUnits) {
  struct Unit {
    const char* name;
    Script to;  // from the introduction to the empty field
    int summaryRow;
    std::string summary;  // the summary line of `value`
    Key stayArrow;
    std::string value;  // an accepted value of at least two digits
  };
  const Unit units[] = {
      {"inches", Script(" "), 8, expectedHeightRow(" 177.8"), keys::rightArrow, "70"},
      {"centimeters", Script(" ").left(), 8, expectedHeightRow("  175"), keys::leftArrow, "175"},
      {"pounds", Script(" 70\r"), 9, "Weight :                         68  Kg", keys::rightArrow, "150"},
      {"kilograms", Script(" 70\r").left(), 9, "Weight :                         88  Kg", keys::leftArrow, "88"},
  };
  struct Editing {
    const char* what;
    std::string between;  // typed after the value's first digit; the rest follows
    int bells;
  };
  const Editing editings[] = {
      {"Backspace deletes the last digit", "9\b", 0},
      {"a blank is refused and the digit stays", " ", 1},
      {"a decimal point is refused and the digit stays", ".", 1},
      {"a letter is refused and the digit stays", "k", 1},
  };
  for (const Unit& unit : units) {
    const std::string first = unit.value.substr(0, 1);
    const std::string rest = unit.value.substr(1) + "\r";
    for (const Editing& editing : editings) {
      const auto result = runScripted(volres, Script(unit.to).type(first).type(editing.between).type(rest));
      EXPECT_EQ(trimmedRow(result.screen, unit.summaryRow), unit.summary) << unit.name << ": " << editing.what;
      EXPECT_EQ(result.screen.bells(), editing.bells) << unit.name << ": " << editing.what;
    }
    const struct {
      const char* what;
      Script keys;
      int bells;
    } moreKeys[] = {
        {"Backspace twice takes back two digits", Script(first).type("1\b\b").type(unit.value + "\r"), 0},
        {"Backspace in an empty field does nothing", Script("\b").type(unit.value + "\r"), 0},
        {"an up arrow is refused and the digit stays", Script(first).key(keys::upArrow).type(rest), 1},
        {"the arrow to this unit changes nothing", Script(first).key(unit.stayArrow).type(rest), 0},
    };
    for (const auto& more : moreKeys) {
      const auto result = runScripted(volres, Script(unit.to).then(more.keys));
      EXPECT_EQ(trimmedRow(result.screen, unit.summaryRow), unit.summary) << unit.name << ": " << more.what;
      EXPECT_EQ(result.screen.bells(), more.bells) << unit.name << ": " << more.what;
    }
  }
}

TEST(TypedFields, ShowTheFieldAsEditedAtEachKey) {
  // 7, 8, Backspace, blank: the field reads 7, 78, 7 and 7 again.
  const auto result = runScripted(volres, Script(" 78\b "));
  const char* const fields[] = {"     ", "    7", "   78", "    7", "    7"};
  for (int key = 1; key <= 5; ++key) EXPECT_EQ(result.atKeys[key].text(20, 65, 5), fields[key - 1]) << "key " << key;
}

// The weight is asked in the unit the height was typed in, so 70 typed for
// a 70 kg man after a height in centimeters is 70 kg, not 70 pounds.
TEST(WeightField, StartsInTheUnitTheHeightWasTypedIn) {
  struct Case {
    const char* what;
    Units start;
    Script keys;  // from the introduction to the weight field
    const char* hint;
    const char* unit;
    const char* weightRow;  // after "70" and Enter
  };
  const Case cases[] = {
      {"inches", Units::us, Script(" 70\r"), "Press <- to enter kilograms", " pounds",
       "Weight :                         31  Kg"},
      {"centimeters", Units::us, Script(" ").left().type("175\r"), "Press -> to enter pounds", " kilograms",
       "Weight :                         70  Kg"},
      {"metric start", Units::metric, Script(" 175\r"), "Press -> to enter pounds", " kilograms",
       "Weight :                         70  Kg"},
      {"metric start, switched to inches", Units::metric, Script(" ").right().type("70\r"),
       "Press <- to enter kilograms", " pounds", "Weight :                         31  Kg"},
  };
  for (const Case& c : cases) {
    const ProgramBody volresIn = [&c](Console& console) {
      console.setStartingUnits(c.start);
      Volres(console).run();
    };
    const auto atWeight = runScripted(volresIn, c.keys);
    EXPECT_EQ(trimmedRow(atWeight.screen, 19), c.hint) << c.what;
    EXPECT_TRUE(atWeight.screen.row(18).substr(69).starts_with(c.unit)) << c.what;
    const auto typed = runScripted(volresIn, Script(c.keys).type("70\r"));
    EXPECT_EQ(trimmedRow(typed.screen, 9), c.weightRow) << c.what;
    EXPECT_EQ(typed.screen.bells(), 0) << c.what;
  }
}

TEST(WeightField, CorrectedAloneStartsInTheUnitOfTheHeight) {
  const auto result = runScripted(volres, Script(" ").left().type("175\r70\rmnnw"));
  EXPECT_EQ(trimmedRow(result.screen, 19), "Press -> to enter pounds");
}

TEST(HeightField, StartsInTheUnitsChosenForTheSession) {
  const ProgramBody metricVolres = [](Console& console) {
    console.setStartingUnits(Units::metric);
    Volres(console).run();
  };
  const auto start = runScripted(metricVolres, Script(" "));
  EXPECT_TRUE(start.screen.row(20).starts_with("Enter the patient's height in centimeters and press RETURN:"));
  EXPECT_EQ(trimmedRow(start.screen, 21), "Press -> to enter inches");
  // A corrected height starts there too, after a height switched to inches.
  const auto corrected = runScripted(metricVolres, Script(" ").right().type("70\r150\rmnnh"));
  EXPECT_EQ(trimmedRow(corrected.screen, 21), "Press -> to enter inches");
}

// A value refused for its range says why on row 22, under the hint, until
// the next key: at the digit that passes the typing limit (the field is
// then emptied) and at Enter outside the accepted range (the field stays).
TEST(TypedFields, SayWhyAValueIsRefusedUntilTheNextKey) {
  struct Case {
    const char* what;
    Script keys;  // ending at the refused key
    int fieldRow;
    const char* message;
    const char* field;
  };
  const Case cases[] = {
      {"175 inches", Script(" 175"), 20, "175 is not a height in inches (37 to 95); press <- for centimeters.", "     "},
      {"96 inches, Enter", Script(" 96\r"), 20, "96 is not a height in inches (37 to 95); press <- for centimeters.",
       "   96"},
      {"36 inches, Enter", Script(" 36\r"), 20, "36 is not a height in inches (37 to 95); press <- for centimeters.",
       "   36"},
      {"250 cm", Script(" ").left().type("250"), 20,
       "250 is not a height in centimeters (92 to 242); press -> for inches.", "     "},
      {"91 cm, Enter", Script(" ").left().type("91\r"), 20,
       "91 is not a height in centimeters (92 to 242); press -> for inches.", "   91"},
      {"800 pounds", Script(" 70\r800"), 18, "800 is not a weight in pounds (11 to 799); press <- for kilograms.",
       "     "},
      {"10 pounds, Enter", Script(" 70\r10\r"), 18,
       "10 is not a weight in pounds (11 to 799); press <- for kilograms.", "   10"},
      {"400 kg", Script(" ").left().type("175\r400"), 18,
       "400 is not a weight in kilograms (11 to 399); press -> for pounds.", "     "},
      {"0 kg, Enter", Script(" ").left().type("175\r0\r"), 18,
       "0 is not a weight in kilograms (11 to 399); press -> for pounds.", "    0"},
  };
  for (const Case& c : cases) {
    const auto result = runScripted(volres, Script(c.keys).key(keys::backspace));
    const std::size_t refused = c.keys.keys().size();
    const Screen& shown = result.atKeys.at(refused);
    EXPECT_EQ(trimmedRow(shown, 22), c.message) << c.what;
    EXPECT_EQ(shown.text(c.fieldRow, 65, 5), c.field) << c.what;
    EXPECT_EQ(shown.bells(), 1) << c.what;
    EXPECT_TRUE(test::screenIsSound(shown)) << c.what;
    EXPECT_EQ(trimmedRow(result.atKeys.at(refused + 1), 22), "") << c.what << ": gone at the next key";
  }
  // An empty field refused at Enter only rings the bell.
  const auto empty = runScripted(volres, Script(" \r"));
  EXPECT_EQ(empty.screen.bells(), 1);
  EXPECT_EQ(trimmedRow(empty.screen, 22), "");
}

TEST(TypedFields, ShowPromptUnitAndFieldInInverse) {
  const auto result = runScripted(volres, Script(" 7").left().type("18").right().type("70\r1").left().type("8"));
  struct Wait {
    int key;
    int row;
    const char* prompt;
    const char* hint;
    const char* field;
    const char* unit;
  };
  const Wait waits[] = {
      {1, 20, "Enter the patient's height in inches and press RETURN:", "Press <- to enter centimeters", "     ", " inches   "},
      {2, 20, "Enter the patient's height in inches and press RETURN:", "Press <- to enter centimeters", "    7", " inches   "},
      {3, 20, "Enter the patient's height in centimeters and press RETURN:", "Press -> to enter inches", "     ", " cm      "},
      {5, 20, "Enter the patient's height in centimeters and press RETURN:", "Press -> to enter inches", "   18", " cm      "},
      {6, 20, "Enter the patient's height in inches and press RETURN:", "Press <- to enter centimeters", "     ", " inches   "},
      {9, 18, "Enter the patient's usual (pre-morbid) weight and press RETURN:", "Press <- to enter kilograms", "     ", " pounds   "},
      {10, 18, "Enter the patient's usual (pre-morbid) weight and press RETURN:", "Press <- to enter kilograms", "    1", " pounds   "},
      {11, 18, "Enter the patient's usual (pre-morbid) weight and press RETURN:", "Press -> to enter pounds", "     ", " kilograms"},
      {12, 18, "Enter the patient's usual (pre-morbid) weight and press RETURN:", "Press -> to enter pounds", "    8", " kilograms"},
  };
  for (const Wait& w : waits) {
    const Screen& screen = result.atKeys[w.key];
    const std::string prompt = w.prompt;
    EXPECT_EQ(screen.text(w.row, 1, 64), prompt + std::string(64 - prompt.size(), ' ')) << "key " << w.key;
    EXPECT_EQ(trimmedRow(screen, w.row + 1), w.hint) << "key " << w.key;
    EXPECT_EQ(screen.text(w.row, 65, 5), w.field) << "key " << w.key;
    for (int column = 63; column <= 71; ++column)
      EXPECT_EQ(screen.inverse(w.row, column), column >= 65 && column <= 69) << "key " << w.key << " column " << column;
    EXPECT_EQ(screen.text(w.row, 70, static_cast<int>(std::string(w.unit).size())), w.unit) << "key " << w.key;
    EXPECT_FALSE(screen.inverseColours()) << "key " << w.key;
  }
}

TEST(MeasurementScreen, ShowsTheFourSummaryLines) {
  const auto result = runScripted(volres, Script(" ").then(manInInchesAndPounds()));
  const char* const expected[25] = {
      "                              Volume Resuscitation",
      "", "", "", "",
      "To determine the estimated blood volume, enter the following :",
      "",
      "Height :                        177.8 cm",
      "Weight :                         68  Kg",
      "Patient's sex :                 Male",
      "The patient is not obese.",
      "", "", "",
      "Are these data correct? (Y/N)",
      "", "", "", "", "", "", "", "", "", "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(result.screen, row), expected[row - 1]) << "row " << row;
  for (int column = 29; column <= 52; ++column)
    EXPECT_EQ(result.screen.inverse(1, column), column >= 30 && column <= 51) << "column " << column;
  EXPECT_EQ(result.screen.bells(), 0);
}

TEST(Questions, RefusedKeysRingTheBellAndAskAgain) {
  // Sex: "x" refused; obesity: "q" refused; confirmation: "z" refused.
  const auto result = runScripted(volres, Script(" 70\r150\rxfqyz"));
  EXPECT_EQ(result.screen.bells(), 3);
  EXPECT_EQ(trimmedRow(result.screen, 10), "Patient's sex :                 Female");
  EXPECT_EQ(trimmedRow(result.screen, 11), "The patient is obese.");
  EXPECT_EQ(result.screen.text(11, 22, 19), std::string(19, ' '));
  EXPECT_EQ(result.atKeys[9].bells(), 1);
  EXPECT_EQ(trimmedRow(result.atKeys[9], 15), "Is the patient male or female (Press <M> or <F>)");
  EXPECT_EQ(result.atKeys[11].bells(), 2);
  EXPECT_EQ(trimmedRow(result.atKeys[11], 16), "Is the patient obese? (Y/N)");
  EXPECT_EQ(trimmedRow(result.screen, 15), "Are these data correct? (Y/N)");
  EXPECT_EQ(trimmedRow(result.screen, 16), "");
}

TEST(Confirmation, NoKeepsTheMeasurementScreenUntilYes) {
  // "n" then a refused key in the correction menu, then "o" and "n" again.
  const auto result = runScripted(volres, Script(" ").then(manInInchesAndPounds()).type("nxon"));
  const Screen& menu = result.atKeys[12];  // waiting after the refused "x"
  EXPECT_EQ(menu.bells(), 1);
  const char* const menuRows[] = {"", "<H> Height.", "<W> Weight.", "<S> Sex.", "<O> Obesity.", "",
                                  "Press the key corresponding to the item that you wish to correct :", ""};
  for (int row = 15; row <= 22; ++row) EXPECT_EQ(trimmedRow(menu, row), menuRows[row - 15]) << "row " << row;
  EXPECT_EQ(trimmedRow(result.screen, 15), "Are these data correct? (Y/N)");
  for (int row = 16; row <= 22; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << "row " << row;
  EXPECT_EQ(trimmedRow(result.screen, 12), "") << "no blood volume before yes";
}

TEST(Confirmation, EachItemCanBeCorrected) {
  struct Correction {
    const char* item;
    Script keys;
    int startRow;  // where the corrected entry starts afresh
    const char* startText;
    int summaryRow;
    const char* summary;
  };
  const Correction corrections[] = {
      {"h", Script().left().type("165\r"), 20, "Enter the patient's height in inches and press RETURN:      ", 8,
       "Height :                         165 cm"},
      {"w", Script("132\r"), 18, "Enter the patient's usual (pre-morbid) weight and press RETURN:", 9,
       "Weight :                         60  Kg"},
      {"s", Script("f"), 15, "Is the patient male or female (Press <M> or <F>)", 10, "Patient's sex :                 Female"},
      {"o", Script("y"), 16, "Is the patient obese? (Y/N)", 11, "The patient is obese."},
  };
  for (const Correction& c : corrections) {
    const Script before = Script(" ").then(manInInchesAndPounds()).type("n").type(c.item);
    const auto result = runScripted(volres, Script(before).then(c.keys));
    const Screen& start = result.atKeys[before.keys().size()];
    EXPECT_TRUE(start.row(c.startRow).starts_with(c.startText)) << c.item;
    if (c.startRow >= 18) {
      EXPECT_EQ(start.text(c.startRow, 65, 5), "     ") << c.item << ": empty field";
    }
    EXPECT_EQ(trimmedRow(result.screen, c.summaryRow), c.summary) << c.item;
    EXPECT_EQ(trimmedRow(result.screen, 15), "Are these data correct? (Y/N)") << c.item;
    for (int row = 16; row <= 22; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << c.item << " row " << row;
    EXPECT_EQ(result.screen.bells(), 0) << c.item;
  }
}

TEST(Confirmation, BloodVolumeUsesTheCorrectedValues) {
  // 165 cm and 60 kg: a man has 4180 ml, a woman 3760 ml; the man of
  // 177.8 cm and 68 kg has 4120 ml when obese.
  const Script toMan = Script(" ").then(manInInchesAndPounds());
  const auto man = runScripted(volres, Script(toMan).type("nh").left().type("165\rnw").left().type("60\ry"));
  EXPECT_EQ(trimmedRow(man.screen, 12), "Estimated normal blood volume : 4180  mls");
  const auto woman = runScripted(volres, Script(toMan).type("nh").left().type("165\rnw").left().type("60\rnsfy"));
  EXPECT_EQ(trimmedRow(woman.screen, 12), "Estimated normal blood volume : 3760  mls");
  const auto obese = runScripted(volres, Script(toMan).type("noyy"));
  EXPECT_EQ(trimmedRow(obese.screen, 12), "Estimated normal blood volume : 4120  mls");
  EXPECT_EQ(trimmedRow(obese.screen, 14), "The next step involves estimating the percent volume loss based on certain");
  EXPECT_EQ(trimmedRow(obese.screen, 15), "clinical criteria.    Press ANY KEY to continue.");
}

TEST(Confirmation, CorrectingFemaleToMaleLeavesNoTrace) {
  const auto result = runScripted(volres, Script(" 70\r150\rfnnsm"));
  EXPECT_EQ(trimmedRow(result.screen, 10), "Patient's sex :                 Male");
}

}  // namespace
}  // namespace lytes::test
