// The record of acidbase's passes: the block of a whole pass in the file as
// the terminal writes it, with its summary line; the later facts missing
// when the user leaves after the primary disorder screen; nothing for a pass
// left before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "acidbase_runs.h"
#include "record_file.h"
#include "temporary_folder.h"
#include "version.h"

namespace lytes::test {
namespace {

std::string fixedTime() { return "2027-01-03T09:14:05+01:00"; }

std::string recordedText(const char* keys) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder / "record.txt";
  {
    RecordFile record(path.string(), fixedTime);
    runAcidbase(keyWords(keys), &record);
  }
  return fileText(path);
}

std::string block(const std::string& lines) {
  return fixedTime() + " acidbase\nlytes version: " + std::string(packageVersion()) + "\n" + lines +
         "decision support: not a prescription\n\n";
}

TEST(Record, AWholePassWritesEveryValueAndFindingBeforeTheHandOver) {
  EXPECT_EQ(recordedText("1 7.16⏎ 1 18⏎ 6.3⏎ · Y 132⏎ 98⏎ 5.8⏎ Y 1 40⏎ · · Y 1.8⏎ Y 5.2⏎ 1 450⏎ Y 305⏎ 2 28⏎ 3 N · · · K"),
            block("summary: pH 7.16, pCO2 18 mmHg, HCO3 6.3; Metabolic acidosis, high anion gap (gap 27.7); DKA; K 5.8\n"
                  "sample: arterial\n"
                  "pH: 7.16\n"
                  "pCO2: 18 mmHg\n"
                  "bicarbonate: 6.3 mmol/l\n"
                  "Henderson check: fits; pH by formula 7.16\n"
                  "primary disorder: metabolic acidosis\n"
                  "expected compensation: 15.5 to 19.5 mmHg; within\n"
                  "serum sodium: 132 mmol/l\n"
                  "serum chloride: 98 mmol/l\n"
                  "serum potassium: 5.8 mmol/l\n"
                  "albumin: 40 g/l\n"
                  "anion gap: 27.7 mmol/l\n"
                  "anion gap with potassium: 33.5 mmol/l\n"
                  "anion gap albumin-corrected: 27.7 mmol/l\n"
                  "delta ratio: 0.89\n"
                  "lactate: 1.8 mmol/l\n"
                  "ketones: 5.2 mmol/l\n"
                  "glucose: 450 mg/dl\n"
                  "serum osmolality: 305 mOsm/kg\n"
                  "urea: 28 mg/dl (BUN)\n"
                  "ethanol: none or not measured\n"
                  "calculated osmolality: 299 mOsm/kg\n"
                  "osmolar gap: 6 mOsm/kg\n"
                  "toxic alcohol suspected: no\n"
                  "disorders: Metabolic acidosis, high anion gap (gap 27.7)\n"
                  "safety: Diabetic ketoacidosis: follow the local DKA protocol now.; Potassium 5.8: DKA: it falls "
                  "with insulin; no binders; <K> for hyperk.; Bicarbonate: not routine (lactate, DKA); only as its "
                  "screen says.\n"
                  "hand-over offered: hyperk\n"
                  "hand-over context: In hyperk: DKA: potassium falls with insulin: no binders; ECG changes first.\n"
                  "conclusion: Metabolic acidosis, high anion gap (gap 27.7)\n"
                  "screens shown: Acid-Base Disorders; Acid-Base - Diabetic Ketoacidosis; Acid-Base - High Anion Gap "
                  "Causes; Acid-Base - Bicarbonate\n"));
}

TEST(Record, AVenousNormalGapPassWritesItsUrineAndTheBandNotJudged) {
  const std::string text = recordedText(
      "2 7.3⏎ 1 36⏎ 17.2⏎ · Y 137⏎ 110⏎ 3.9⏎ Y 1 35⏎ · · Y 0.4⏎ 1 110⏎ · Y 15⏎ 30⏎ 40⏎ N Y 500⏎ 2 560⏎ N · · M");
  EXPECT_NE(text.find("\nexpected compensation: 31.8 to 35.8 mmHg; not judged (venous)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nurine urea: 560 mg/dl (urea nitrogen)\nurine glucose: no\nurine anion gap: 5 mmol/l\n"
                      "urine osmolal gap: 210 mOsm/kg\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nsafety: Bicarbonate: not routine (lactate, DKA); only as its screen says.; Venous sample: pCO2 "
                      "not judged; an arterial gas for a respiratory question.\n"),
            std::string::npos)
      << text;
}

TEST(Record, LeavingAfterThePrimaryScreenWritesTheValuesSoFar) {
  EXPECT_EQ(recordedText("1 7.24⏎ 1 60⏎ 25.2⏎ 1 · Y 140⏎ 104⏎ 4.5⏎ N M"),
            block("summary: pH 7.24, pCO2 60 mmHg, HCO3 25.2; primary respiratory acidosis (acute)\n"
                  "sample: arterial\n"
                  "pH: 7.24\n"
                  "pCO2: 60 mmHg\n"
                  "bicarbonate: 25.2 mmol/l\n"
                  "Henderson check: fits; pH by formula 7.24\n"
                  "duration: acute\n"
                  "primary disorder: respiratory acidosis (acute)\n"
                  "expected compensation: 24 to 28 mmol/l; within\n"
                  "serum sodium: 140 mmol/l\n"
                  "serum chloride: 104 mmol/l\n"
                  "serum potassium: 4.5 mmol/l\n"
                  "anion gap: 10.8 mmol/l\n"
                  "anion gap with potassium: 15.3 mmol/l\n"
                  "screens shown: Acid-Base Disorders\n"));
}

TEST(Record, APassLeftBeforeItsPrimaryScreenWritesNothing) {
  EXPECT_EQ(recordedText("1 7.4⏎ 1 40⏎ 34⏎ M"), "");
  EXPECT_EQ(recordedText("2 M"), "");
}

TEST(Record, EachPassOfARunWritesItsOwnBlock) {
  const std::string text = recordedText("1 7.4⏎ 1 40⏎ 24⏎ · N · 1 7.4⏎ 1 40⏎ 24⏎ · N M");
  const std::string one = block("summary: pH 7.40, pCO2 40 mmHg, HCO3 24; No acid-base disorder found\n"
                                "sample: arterial\n"
                                "pH: 7.40\n"
                                "pCO2: 40 mmHg\n"
                                "bicarbonate: 24 mmol/l\n"
                                "Henderson check: fits; pH by formula 7.40\n"
                                "primary disorder: none\n"
                                "disorders: No acid-base disorder found\n"
                                "safety: No electrolytes: send sodium, chloride, potassium and albumin.\n"
                                "conclusion: No acid-base disorder found\n"
                                "screens shown: Acid-Base Disorders\n");
  EXPECT_EQ(text, one + one);
}

}  // namespace
}  // namespace lytes::test
