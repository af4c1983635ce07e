// The results screen, the hemorrhage question and the protocol screen. The patient typed in metric units has 5000 ml.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "numbers.h"
#include "record.h"
#include "screen_files.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

TEST(ResultsScreen, ShowsVolumesAndTheHelpQuestion) {
  // "q" at the help question is ignored without a bell.
  const auto result = runScripted(volres, toHelpQuestion(womanInMetricUnits(), "3").type("q"));
  const char* const expected[25] = {
      "                              Volume Resuscitation",
      "",
      "",
      "Estimated Normal Blood Volume:  5000 mls",
      "Estimated Volume Loss :         1500 mls, class 3 (ATLS III)",
      "Estimated Volume Replacement :  1500 mls",
      "", "", "", "", "",
      "Would you like help designing a specific volume replacement protocol for",
      "your patient? (Y/N)",
      "", "", "", "", "", "", "", "", "", "", "", "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(result.screen, row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(result.screen.bells(), 0);
  // The cursor waits one blank past "(Y/N)".
  EXPECT_EQ(result.screen.cursorRow(), 13);
  EXPECT_EQ(result.screen.cursorColumn(), 21);
}

TEST(HemorrhageQuestion, IgnoresOtherKeysWithoutTheBell) {
  const Script keys = toHelpQuestion(womanInMetricUnits(), "3").type("yq");
  const auto result = runScripted(volres, keys);
  EXPECT_EQ(result.screen.bells(), 0);
  EXPECT_EQ(trimmedRow(result.screen, 18), "Is the low intravascular volume the result of hemorrhage? (Y/N)");
  for (int row : {10, 12, 13, 17, 19, 22}) EXPECT_EQ(trimmedRow(result.screen, row), "") << "row " << row;
  EXPECT_EQ(trimmedRow(result.screen, 6), "Estimated Volume Replacement :  1500 mls");
}

TEST(ProtocolScreen, WorkedExampleToTheCharacter) {
  const auto result = runScripted(volres, toClosingPrompt(womanInMetricUnits(), "3", 'y'));
  const char* const expected[25] = {
      "                              Volume Resuscitation",
      "",
      "",
      "Estimated Normal Blood Volume:  5000 mls",
      "Estimated Volume Loss :         1500 mls, class 3 (ATLS III)",
      "Estimated Volume Replacement :  1500 mls",
      "Volume loss is due to hemorrhage.",
      "",
      "RULES OF VOLUME REPLACEMENT",
      "1) The deficit guides the total; it is not a dose: give fluid in boluses and",
      "   reassess after each (pulse, blood pressure, perfusion, urine, lactate).",
      "",
      "",
      "",
      "SUGGESTED REPLACEMENT",
      "Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma",
      "early. The deficit's blood share (50%): 750 ml, about 2 units; not an order.",
      "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed).",
      "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h",
      "(CRASH-2). No Ringer's lactate in brain injury.",
      "The protocol gives plasma to red cells at least 1:2 early, fibrinogen if below",
      "1.5 g/l, ionised calcium kept normal, warming (European trauma guideline 2023).",
      "Press <M> for main menu or <R> to repeat this section.",
      "",
      "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(result.screen, row), expected[row - 1]) << "row " << row;
  // The inverse headings end with their trailing blank; nothing else is inverse.
  for (int row = 2; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const bool heading = (row == 9 && column <= 28) || (row == 15 && column <= 22);
      EXPECT_EQ(result.screen.inverse(row, column), heading) << "row " << row << " column " << column;
    }
  EXPECT_EQ(result.screen.cursorRow(), 23);
  EXPECT_EQ(result.screen.cursorColumn(), 56);
  EXPECT_EQ(result.screen.bells(), 0);
}

// Keeps the blocks a run appends to its record.
struct KeptRecord : RecordSink {
  std::string text;
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    text += recordBlock("TIME", program, facts);
    return std::nullopt;
  }
};

// The volumes a screen or a record names: every number followed by "ml" or
// "mls".
std::set<long> volumesNamed(const std::string& text) {
  static const std::regex volume(R"((\d+) mls?\b)");
  std::set<long> volumes;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), volume); it != std::sregex_iterator(); ++it)
    volumes.insert(std::stol((*it)[1]));
  return volumes;
}

TEST(ProtocolScreen, TheDeficitGuidesBolusesAndABleedingFromClassThreeGetsTheProtocolEachClassInAtlsTerms) {
  // A man of 70 kg (175 cm) and an obese woman of 120 kg (165 cm); the
  // blood volumes are Nadler's, worked out by hand.
  struct Patient {
    const char* name;
    Script keys;
    long bloodVolume;
  };
  const Patient patients[] = {
      {"man of 70 kg", Script().left().type("175\r").left().type("70\rmn"), 4820},
      {"obese woman of 120 kg", Script().left().type("165\r").left().type("120\rfy"), 4880},
  };
  struct Loss {
    int lossClass;
    const char* atls;     // the ATLS class it stands for
    long loss[2];         // by patient
    long replacement[2];  // by patient
    long bloodShare[2];   // with hemorrhage: 0, 50% or 70% of the replacement
    int units[2];         // of 338 ml
  };
  const Loss losses[] = {
      {1, "I", {960, 970}, {960, 970}, {0, 0}, {0, 0}},
      {2, "II", {960, 970}, {960, 970}, {0, 0}, {0, 0}},
      {3, "III", {1440, 1460}, {1440, 1460}, {720, 730}, {2, 2}},
      {4, "III", {1440, 1460}, {1440, 1460}, {720, 730}, {2, 2}},
      {5, "IV", {1680, 1700}, {2410, 2440}, {1687, 1708}, {5, 5}},  // 4.99 and 5.05 units
  };
  for (int p = 0; p < 2; ++p)
    for (const Loss& loss : losses)
      for (const char hemorrhage : {'n', 'y'}) {
        const Patient& patient = patients[p];
        const std::string label =
            std::string(patient.name) + ", class " + std::to_string(loss.lossClass) + ", hemorrhage " + hemorrhage;
        KeptRecord record;
        const auto result = runScripted(volres, toClosingPrompt(patient.keys, std::to_string(loss.lossClass), hemorrhage),
                                       packageScreens(), &record);
        const Screen& screen = result.screen;
        const std::string deficit = std::to_string(loss.replacement[p]);
        const bool blood = hemorrhage == 'y' && loss.lossClass >= 3;
        std::vector<std::string> rows;
        if (hemorrhage == 'n')
          rows = {"Crystalloid, a balanced solution or 0.9% saline: 500 ml over < 15 min, then",
                  "reassess; repeat while the patient responds; expert help beyond 2000 ml.",
                  "Deficit to guide the total: " + deficit + " ml (NICE CG174). No Ringer's lactate in TBI.",
                  "Albumin 5% only after large crystalloid volumes (Surviving Sepsis 2021);",
                  "never in brain injury (SAFE-TBI 2007)."};
        else if (!blood)
          rows = {"Bleeding: find and stop it. Crystalloid 500 ml boluses, reassess after each;",
                  "blood if bleeding goes on or the patient does not respond (ATLS 10th ed).",
                  "Deficit to guide the total: " + deficit + " ml (NICE CG174). No Ringer's lactate in TBI.",
                  "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h", "(CRASH-2)."};
        else
          // Rows 21 and 22 say what the protocol gives, and the units read
          // as the deficit's share, not as blood to order.
          rows = {"Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma",
                  std::string("early. The deficit's blood share (") + (loss.lossClass == 5 ? "70" : "50") +
                      "%): " + std::to_string(loss.bloodShare[p]) + " ml, about " + std::to_string(loss.units[p]) +
                      " units; not an order.",
                  "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed).",
                  "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h",
                  "(CRASH-2). No Ringer's lactate in brain injury.",
                  "The protocol gives plasma to red cells at least 1:2 early, fibrinogen if below",
                  "1.5 g/l, ionised calcium kept normal, warming (European trauma guideline 2023)."};
        rows.resize(7);  // rows 21 and 22 stay free but for the protocol
        EXPECT_EQ(trimmedRow(screen, 4), "Estimated Normal Blood Volume:  " + std::to_string(patient.bloodVolume) + " mls")
            << label;
        // The class beside its ATLS class: class 4 is ATLS III.
        const std::string classNamed = "class " + std::to_string(loss.lossClass) + " (ATLS " + loss.atls + ")";
        EXPECT_TRUE(trimmedRow(screen, 5).ends_with(" " + std::to_string(loss.loss[p]) + " mls, " + classNamed))
            << label << ": " << trimmedRow(screen, 5);
        EXPECT_TRUE(trimmedRow(screen, 6).ends_with(" " + deficit + " mls")) << label;
        // Rule 2 (no blood needed) only for class 1: ATLS II may need blood.
        if (loss.lossClass == 1) {
          EXPECT_EQ(trimmedRow(screen, 12), "2) When blood loss is < 20% of normal blood volume, volume replacement can be")
              << label;
          EXPECT_EQ(trimmedRow(screen, 13), " achieved without administering blood.") << label;
        } else {
          for (int row : {12, 13}) EXPECT_EQ(trimmedRow(screen, row), "") << label << " row " << row;
        }
        for (int k = 0; k < 7; ++k) {
          EXPECT_EQ(trimmedRow(screen, 16 + k), rows[k]) << label << " row " << 16 + k;
          // Each row is whole: nothing runs into column 80 or the next row.
          EXPECT_EQ(screen.row(16 + k).back(), ' ') << label << " row " << 16 + k;
        }

        // No volume but the estimates, the blood share and the fixed steps of
        // the protocols: no multiple of the deficit is offered as a dose.
        std::set<long> allowed = {patient.bloodVolume, loss.loss[p], loss.replacement[p], 500, 1000, 2000};
        if (blood) allowed.insert(loss.bloodShare[p]);
        std::string shown;
        for (int row = 1; row <= 25; ++row) shown += trimmedRow(screen, row) + "\n";
        for (const long volume : volumesNamed(shown)) EXPECT_TRUE(allowed.contains(volume)) << label << ": " << volume;
        for (const long volume : volumesNamed(record.text))
          EXPECT_TRUE(allowed.contains(volume)) << label << " record: " << volume;
        for (const char* gone : {"5x", "1.67", "Hetastarch", "NL Saline", "colloid:", "crystalloid:"}) {
          EXPECT_EQ(shown.find(gone), std::string::npos) << label << ": " << gone;
          EXPECT_EQ(record.text.find(gone), std::string::npos) << label << " record: " << gone;
        }

        // The record: the class in ATLS terms in its summary and class line,
        // the blood share for a bleeding of class 3 or more, and the advice as
        // the rows show it, joined by single blanks.
        EXPECT_NE(record.text.find("\nsummary: blood volume " + std::to_string(patient.bloodVolume) + " ml, " +
                                   classNamed + ", loss "),
                  std::string::npos)
            << label << ":\n"
            << record.text;
        EXPECT_NE(record.text.find("\nvolume loss class: " + std::to_string(loss.lossClass) + " (ATLS " + loss.atls +
                                   ")\n"),
                  std::string::npos)
            << label;
        std::string joined;
        for (const std::string& row : rows)
          if (!row.empty()) joined += (joined.empty() ? "" : " ") + row;
        EXPECT_NE(record.text.find("\nestimated volume replacement: " + deficit + " ml\nhemorrhage: " +
                                   (hemorrhage == 'y' ? "yes" : "no") + "\n" +
                                   (blood ? "blood share: " + std::to_string(loss.bloodShare[p]) + " ml (about " +
                                                std::to_string(loss.units[p]) + " units)\n"
                                          : "") +
                                   "suggested replacement: " + joined + "\ndecision support"),
                  std::string::npos)
            << label << ":\n"
            << record.text;
      }
}

}  // namespace
}  // namespace lytes::test
