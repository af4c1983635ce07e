// acidbase's typed values: each range inclusive with its own reasons, the
// decimals of each item (three for a pH, two for kPa), a 0 that goes back
// to the unit choice, the unit and plausibility questions, the prompts and
// the value lines.
#include <gtest/gtest.h>

#include <string>

#include "acidbase_items.h"

namespace lytes::acidbase {
namespace {

std::optional<RefusalLines> refusalOfLine(Item item, const char* line) {
  return refusalOf(item, readTypedValue(line, valueItem(item)));
}

TEST(Items, AcceptTheirWholeRangeAndRefuseJustOutsideIt) {
  struct Case {
    Item item;
    const char* lowest;
    const char* highest;
    const char* under;
    const char* over;
    const char* firstReason;
    const char* secondReason;
  };
  using enum Item;
  const Case cases[] = {
      {pH, "6.5", "8", "6.499", "8.001", "The pH is accepted from 6.5 to 8.",
       "If it is real, it is outside this program: treat with an expert now."},
      {pco2MmHg, "5", "200", "4.9", "200.1", "pCO2 in mmHg is accepted from 5 to 200.",
       "For kPa go back: type 0 to choose the unit again."},
      {pco2KPa, "0.7", "26.6", "0.69", "26.61", "pCO2 in kPa is accepted from 0.7 to 26.6.",
       "For mmHg go back: type 0 to choose the unit again."},
      {bicarbonate, "1", "60", "0.9", "60.1", "Bicarbonate is accepted from 1 to 60 mmol/l.",
       "Type the value the blood gas reports with this pH."},
      {serumSodium, "100", "180", "99.9", "180.1", "Sodium is accepted from 100 to 180 mmol/l.",
       "Check the value, then type it again."},
      {serumChloride, "60", "150", "59.9", "150.1", "Chloride is accepted from 60 to 150 mmol/l.",
       "Check the value, then type it again."},
      {serumPotassium, "1", "10", "0.9", "10.1", "Potassium is accepted from 1 to 10 mmol/l.",
       "Check the value, then type it again."},
      {albuminGPerL, "5", "70", "4.9", "70.1", "Albumin in g/l is accepted from 5 to 70.",
       "For g/dl go back: type 0 to choose the unit again."},
      {albuminGPerDl, "0.5", "7", "0.4", "7.1", "Albumin in g/dl is accepted from 0.5 to 7.",
       "For g/l go back: type 0 to choose the unit again."},
      {lactate, "0.1", "30", "0", "30.1", "Lactate is accepted from 0.1 to 30 mmol/l.",
       "From mg/dl: divide by 9 (9 mg/dl = 1 mmol/l)."},
      {ketones, "0", "15", "", "15.1", "Ketones are accepted from 0 to 15 mmol/l.",
       "Type blood beta-hydroxybutyrate, not a urine test."},
      {glucoseMgPerDl, "20", "2000", "19.9", "2000.1", "Glucose in mg/dl is accepted from 20 to 2000.",
       "For mmol/l go back: type 0 to choose the unit again."},
      {glucoseMmolPerL, "1.1", "111", "1", "111.1", "Glucose in mmol/l is accepted from 1.1 to 111.",
       "For mg/dl go back: type 0 to choose the unit again."},
      {serumOsmolality, "200", "500", "199.9", "500.1", "Serum osmolality is accepted from 200 to 500 mOsm/kg.",
       "Check the value, then type it again."},
      {ureaMmolPerL, "0.5", "100", "0.4", "100.1", "Urea is accepted from 0.5 to 100 mmol/l.",
       "For BUN or urea in mg/dl go back: type 0."},
      {bunMgPerDl, "1", "280", "0.9", "280.1", "BUN is accepted from 1 to 280 mg/dl.",
       "For urea go back: type 0 to choose the unit again."},
      {ureaMgPerDl, "3", "600", "2.9", "600.1", "Urea in mg/dl is accepted from 3 to 600.",
       "For BUN or mmol/l go back: type 0."},
      {ethanolMmolPerL, "0.1", "150", "", "150.1", "Ethanol is accepted from 0.1 to 150 mmol/l.",
       "None or not measured: type 0, then <3>."},
      {ethanolMgPerDl, "1", "700", "0.9", "700.1", "Ethanol in mg/dl is accepted from 1 to 700.",
       "None or not measured: type 0, then <3>."},
      {urineSodium, "1", "400", "0.9", "400.1", "Urine sodium is accepted from 1 to 400 mmol/l.",
       "Type 1 if it is below the detection limit."},
      {urinePotassium, "1", "300", "0.9", "300.1", "Urine potassium is accepted from 1 to 300 mmol/l.",
       "Type 1 if it is below the detection limit."},
      {urineChloride, "1", "400", "0.9", "400.1", "Urine chloride is accepted from 1 to 400 mmol/l.",
       "Type 1 if it is below the detection limit."},
      {urineChlorideAlone, "1", "400", "0.9", "400.1", "Urine chloride is accepted from 1 to 400 mmol/l.",
       "Type 1 if it is below the detection limit."},
      {urinePh, "4.5", "8.5", "4.4", "8.6", "Urine pH is accepted from 4.5 to 8.5.",
       "Use a fresh sample; a meter is better than a strip."},
      {urineOsmolality, "50", "1500", "49.9", "1500.1", "Urine osmolality is accepted from 50 to 1500 mOsm/kg.",
       "Check the value, then type it again."},
      {urineUreaMmolPerL, "1", "1500", "0.9", "1500.1", "Urine urea is accepted from 1 to 1500 mmol/l.",
       "For urea nitrogen in mg/dl go back: type 0."},
      {urineUreaNitrogenMgPerDl, "3", "4200", "2.9", "4200.1", "Urine urea nitrogen is accepted from 3 to 4200 mg/dl.",
       "For urea in mmol/l go back: type 0."},
  };
  for (const Case& c : cases) {
    const std::string name(valueItem(c.item).name);
    EXPECT_FALSE(refusalOfLine(c.item, c.lowest)) << name << " " << c.lowest;
    EXPECT_FALSE(refusalOfLine(c.item, c.highest)) << name << " " << c.highest;
    for (const char* line : {c.under, c.over}) {
      if (*line == '\0') continue;
      const auto refusal = refusalOfLine(c.item, line);
      ASSERT_TRUE(refusal) << name << " " << line;
      EXPECT_EQ((*refusal)[0], c.firstReason) << name << " " << line;
      EXPECT_EQ((*refusal)[1], c.secondReason) << name << " " << line;
    }
    // Never a sign, a comma or an exponent.
    for (const char* line : {"-1", "+5", "5,5", "1e1", "", "5.5.5"})
      EXPECT_TRUE(refusalOfLine(c.item, line)) << name << " «" << line << "»";
  }
}

TEST(Items, AllowThreeDecimalsForAPhAndTwoForKilopascals) {
  EXPECT_FALSE(refusalOfLine(Item::pH, "7.385"));
  EXPECT_FALSE(refusalOfLine(Item::pco2KPa, "5.33"));
  EXPECT_FALSE(refusalOfLine(Item::bicarbonate, "24.5"));
  struct Case {
    Item item;
    const char* line;
    const char* secondReason;
  };
  const Case cases[] = {
      {Item::pH, "7.3855", "Type at most three decimals, e.g. 7.385."},
      {Item::pco2KPa, "5.333", "Type at most two decimals, e.g. 5.33."},
      {Item::pco2MmHg, "40.05", "Type at most one decimal, e.g. 24.5."},
      {Item::bicarbonate, "24.55", "Type at most one decimal, e.g. 24.5."},
      {Item::urinePh, "5.55", "Type at most one decimal, e.g. 24.5."},
  };
  for (const Case& c : cases) {
    const auto refusal = refusalOfLine(c.item, c.line);
    ASSERT_TRUE(refusal) << c.line;
    EXPECT_EQ((*refusal)[0], valueItem(c.item).refusal[0]) << c.line;
    EXPECT_EQ((*refusal)[1], c.secondReason) << c.line;
  }
}

TEST(Items, StoreTheTypedValueUnrounded) {
  EXPECT_EQ(*readTypedValue("7.385", valueItem(Item::pH)).value, 7.385);
  EXPECT_EQ(*readTypedValue(" 5.33 ", valueItem(Item::pco2KPa)).value, 5.33);
}

TEST(Items, GoBackToTheUnitChoiceOnZero) {
  using enum Item;
  for (Item item :
       {pco2MmHg, pco2KPa, albuminGPerL, albuminGPerDl, glucoseMgPerDl, glucoseMmolPerL, ureaMmolPerL, bunMgPerDl,
        ureaMgPerDl, ethanolMmolPerL, ethanolMgPerDl, urineUreaMmolPerL, urineUreaNitrogenMgPerDl}) {
    EXPECT_TRUE(returnsToUnitChoice(item, readTypedValue("0", valueItem(item)))) << valueItem(item).name;
    EXPECT_TRUE(returnsToUnitChoice(item, readTypedValue("0.0", valueItem(item)))) << valueItem(item).name;
    EXPECT_FALSE(returnsToUnitChoice(item, readTypedValue("5", valueItem(item)))) << valueItem(item).name;
  }
  // Without a unit choice a 0 is a value: accepted for the ketones, refused
  // elsewhere.
  for (Item item : {pH, bicarbonate, ketones, lactate, serumSodium, urinePh, urineSodium})
    EXPECT_FALSE(returnsToUnitChoice(item, readTypedValue("0", valueItem(item)))) << valueItem(item).name;
  EXPECT_FALSE(refusalOfLine(ketones, "0"));
  EXPECT_TRUE(refusalOfLine(lactate, "0"));
}

TEST(Items, AskForTheUnitOfAnUnlikelyValue) {
  using enum Item;
  EXPECT_FALSE(unitQuestion(pco2MmHg, 15));
  EXPECT_EQ(unitQuestion(pco2MmHg, 14.9), "Below 15 mmHg (2 kPa). Is the unit mmHg? (Y/N)");
  EXPECT_EQ(unitQuestion(pco2MmHg, 5.3), "Below 15 mmHg (2 kPa). Is the unit mmHg? (Y/N)");
  EXPECT_FALSE(unitQuestion(pco2KPa, 15));
  EXPECT_EQ(unitQuestion(pco2KPa, 15.01), "Above 15 kPa (112.5 mmHg). Is the unit kPa? (Y/N)");
  EXPECT_FALSE(unitQuestion(albuminGPerL, 10));
  EXPECT_EQ(unitQuestion(albuminGPerL, 9.9), "Below 10 g/l (1 g/dl). Is the unit g/l? (Y/N)");
  EXPECT_FALSE(unitQuestion(albuminGPerDl, 0.5));
  EXPECT_FALSE(unitQuestion(glucoseMgPerDl, 40));
  EXPECT_EQ(unitQuestion(glucoseMgPerDl, 39.9), "Below 40 mg/dl (2.2 mmol/l). Is the unit mg/dl? (Y/N)");
  EXPECT_FALSE(unitQuestion(glucoseMmolPerL, 60));
  EXPECT_EQ(unitQuestion(glucoseMmolPerL, 60.1), "Above 60 mmol/l (1080 mg/dl). Is the unit mmol/l? (Y/N)");
  EXPECT_FALSE(unitQuestion(bicarbonate, 2));
}

TEST(Items, AskAboutAnOsmolalityFarBelowTwiceTheSodium) {
  EXPECT_FALSE(osmolalityQuestion(254, 132));
  EXPECT_EQ(osmolalityQuestion(253.9, 132), "Far below twice the sodium (under 254). Is the value right? (Y/N)");
  EXPECT_EQ(osmolalityQuestion(250, 132.5), "Far below twice the sodium (under 255). Is the value right? (Y/N)");
  EXPECT_EQ(osmolalityQuestion(200, 130.3), "Far below twice the sodium (under 250.6). Is the value right? (Y/N)");
}

TEST(Items, PromptWithTheirNameAndUnit) {
  EXPECT_EQ(promptFor(valueItem(Item::pH)), "Enter the pH and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::pco2KPa)), "Enter the pCO2 in kPa and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::bicarbonate)), "Enter the bicarbonate (HCO3) in mmol/l and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::ketones)), "Enter the ketones (beta-hydroxybutyrate) in mmol/l and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::urinePh)), "Enter the urine pH and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::urineUreaNitrogenMgPerDl)),
            "Enter the urine urea nitrogen in mg/dl and press RETURN");
}

TEST(Items, ShowTheirValueLinesAtTheirRows) {
  EXPECT_EQ(valueLine(Item::pH, 7.2), "pH:                           7.20");
  EXPECT_EQ(valueLine(Item::pH, 7.215), "pH:                          7.215");
  EXPECT_EQ(valueLine(Item::pco2MmHg, 40, "(= 5.33 kPa)"), "pCO2:                           40 mmHg (= 5.33 kPa)");
  EXPECT_EQ(valueLine(Item::pco2KPa, 5.33, "(= 40 mmHg)"), "pCO2:                         5.33 kPa (= 40 mmHg)");
  EXPECT_EQ(valueLine(Item::bicarbonate, 6.3), "bicarbonate (HCO3):            6.3 mmol/l");
  EXPECT_EQ(valueLine(Item::urinePh, 5), "urine pH:                        5");
  EXPECT_EQ(valueLine(Item::ethanolMgPerDl, 46, "(= 10 mmol/l)"),
            "ethanol:                        46 mg/dl (= 10 mmol/l)");
  struct Row {
    Item item;
    int row;
  };
  using enum Item;
  for (const Row r : {Row{pH, 3},
                      Row{pco2MmHg, 4},
                      Row{pco2KPa, 4},
                      Row{bicarbonate, 5},
                      Row{serumSodium, 3},
                      Row{serumChloride, 4},
                      Row{serumPotassium, 5},
                      Row{albuminGPerL, 6},
                      Row{lactate, 3},
                      Row{ketones, 4},
                      Row{glucoseMgPerDl, 5},
                      Row{serumOsmolality, 6},
                      Row{bunMgPerDl, 7},
                      Row{ethanolMmolPerL, 8},
                      Row{urineSodium, 3},
                      Row{urinePotassium, 4},
                      Row{urineChloride, 5},
                      Row{urineChlorideAlone, 3},
                      Row{urinePh, 6},
                      Row{urineOsmolality, 7},
                      Row{urineUreaMmolPerL, 8}})
    EXPECT_EQ(valueItem(r.item).row, r.row) << valueItem(r.item).name;
}

}  // namespace
}  // namespace lytes::acidbase
