// The causes of pseudohyperkalemia and redistribution: the typed choice, the
// finding and mechanism of each cause.
#include <gtest/gtest.h>

#include <string>

#include "cause_table.h"
#include "hyperk_runs.h"
#include "record.h"

namespace lytes::test {
namespace {

// Ends with a blank because the mechanism is appended straight after it. The sentence start is 40
// characters long, which the full-row comparisons below count on.
const std::string mayBeDueTo = "The observed hyperkalemia may be due to ";
const std::string notNormal = "The corrected potassium is not within the normal range.";
const std::string notAccountedFor = "The hyperkalemia cannot totally be accounted for by redistribution.";

TEST(CauseChoice, OnlyTheKeys1To9NameACauseBlanksAroundThemAside) {
  // causeForChoice drops blanks on either side of the key before it looks the cause up, so "  7  "
  // gives the cause with code 7.
  for (const char* typed : {"1", " 5", "9 ", "  7  "}) EXPECT_TRUE(causeForChoice(typed)) << typed;
  EXPECT_EQ(causeForChoice("  7  ")->code, 7);
  // What is left after trimming must be exactly one digit from 1 to 9. A lenient number parse
  // would let "05", "+5" and "5." through as 5, and reading just the first character would take
  // "10" as 1 and "5a" as 5.
  for (const char* typed : {"", "   ", "0", "10", "a", "1 2", "5.", "+5", "-1", "05", "5a"})
    EXPECT_FALSE(causeForChoice(typed)) << "«" << typed << "»";
}

TEST(Causes, EachCauseShowsItsFindingOnRow8AndItsMechanismOnRow10) {
  struct Case {
    const char* keys;  // after the measured 6.5 and "Y"
    const char* finding;
    const char* mechanism;
  };
  const Case cases[] = {
      {"1\r", "Leukocytosis is present.", "pseudohyperkalemia."},
      {"2\r", "Thrombocytosis is present.", "pseudohyperkalemia."},
      {"3\r", "Sample hemolysis is present.", "pseudohyperkalemia."},
      {"4\r", "Ischemic blood drawing is present.", "pseudohyperkalemia."},
      {"5\r7.3\r", "The patient is acidemic.", "redistribution.    "},
      {"6\r", "Insulin deficiency is present.", "redistribution.    "},
      {"7\r", "Tissue necrosis is present.", "redistribution.    "},
      {"8\r", "Drug effect may be present.", "redistribution.    "},
      {"9\r", "Hyper K+ periodic paralysis is present.", "redistribution.    "},
  };
  for (const Case& c : cases) {
    const bool acidemia = c.keys[0] == '5';
    // For acidemia a potassium that the pH explains: 5.5 at pH 7.3 corrects to 5.0.
    const auto result = runHyperk(toCausesScreen(acidemia ? "5.5" : "6.5").type("y").type(c.keys));
    const Screen& screen = result.screen;
    ASSERT_TRUE(result.ranOut()) << c.keys;
    EXPECT_EQ(screen.row(1), rowWith("", 31, " Hyperkalemia ")) << c.keys;
    EXPECT_EQ(trimmedRow(screen, 3),
              std::string("measured serum potassium:      ") + (acidemia ? "5.5" : "6.5") + " meq/l")
        << c.keys;
    EXPECT_EQ(trimmedRow(screen, 8), c.finding) << c.keys;
    EXPECT_EQ(screen.row(10), mayBeDueTo + c.mechanism + std::string(21, ' ')) << c.keys;
    EXPECT_EQ(trimmedRow(screen, 17), trueHyperkalemiaQuestion) << c.keys;
    EXPECT_EQ(screen.bells(), 0) << c.keys;
    for (int row : {2, 9, 11, 16, 18, 20, 22, 23, 24}) EXPECT_EQ(trimmedRow(screen, row), "") << c.keys << " row " << row;
    if (!acidemia) {
      for (int row : {4, 5, 6, 7}) EXPECT_EQ(trimmedRow(screen, row), "") << c.keys << " row " << row;
    }
  }
}

TEST(Causes, ARefusedChoiceRingsAndIsAskedAgainInPlace) {
  const Script highScreen = toCausesScreen("6.5").type("x");
  const Script refused = Script(highScreen).type("y\r0\r10\rabc\r");
  const auto result = runHyperk(Script(refused).type(" 3 \r"));
  const Screen& asked = screenAfter(result, refused);
  EXPECT_EQ(asked.bells(), 5);  // "x" at the yes/no question, then four choices
  EXPECT_TRUE(showsFile(asked, "Highk-rd.scr", 2));
  // The prompt stands at column 7 again, the refused entry gone.
  EXPECT_EQ(asked.row(22), rowWith("", 7, choicePrompt));
  EXPECT_EQ(asked.cursorRow(), 22);
  EXPECT_EQ(asked.cursorColumn(), 56);
  EXPECT_EQ(trimmedRow(result.screen, 8), "Sample hemolysis is present.");
}

TEST(Acidemia, AsksThePhAndShowsTheCorrectedPotassiumWithWhatItExplains) {
  struct Case {
    const char* measured;
    const char* ph;
    const char* correctedLine;  // row 4 from column 30; none below pH 7.0
    const char* phShown;        // row 6 from column 30
    bool explained;             // the shift may account for the rise
  };
  const Case cases[] = {
      {"6.5", "7.2", "  5.4 meq/l", "  7.2", false},
      {"5.11", "7.37", "  5.1 meq/l", " 7.37", false},
      {"5.5", "7.2", "  4.4 meq/l", "  7.2", true},
      {"5.1", "7.37", "    5 meq/l", " 7.37", true},
      // The correction holds from pH 7.00 up; below it no number is given.
      {"8.0", "7.2", "  6.9 meq/l", "  7.2", false},
      {"8.0", "7.00", "  5.7 meq/l", "  7.0", false},
      {"8.0", "6.99", nullptr, " 6.99", false},
      {"8.0", "6.8", nullptr, "  6.8", false},
      {"6", "5.5", nullptr, "  5.5", false},
  };
  for (const Case& c : cases) {
    const Script toPh = toCausesScreen(c.measured).type("y5\r");
    // A pH of 7.38 is refused first.
    const Script script = Script(toPh).type("7.38\r").type(c.ph).enter();
    const auto result = runHyperk(script);
    const Screen& screen = result.screen;
    const Screen& asked = screenAfter(result, toPh);
    EXPECT_EQ(trimmedRow(asked, 8), "Acidemia (pH < 7.38) is present.") << c.ph;
    EXPECT_EQ(asked.row(20), rowWith("", 1, phPrompt)) << c.ph;
    EXPECT_EQ(screen.bells(), 1) << c.ph;

    if (c.correctedLine)
      EXPECT_EQ(screen.row(4), rowWith("corrected serum potassium:", 30, c.correctedLine)) << c.ph;
    else
      EXPECT_EQ(trimmedRow(screen, 4), "corrected serum potassium:  not estimated below pH 7.0") << c.ph;
    EXPECT_EQ(trimmedRow(screen, 6), "serum pH:" + std::string(20, ' ') + c.phShown) << c.ph;
    if (c.explained) {
      EXPECT_EQ(trimmedRow(screen, 8), "The patient is acidemic.") << c.ph;
      EXPECT_EQ(trimmedRow(screen, 9), "") << c.ph;
      EXPECT_EQ(screen.row(10), mayBeDueTo + "redistribution." + std::string(25, ' ')) << c.ph;
    } else {
      EXPECT_EQ(screen.row(8), rowWith("The patient is acidemic.", 1, "")) << c.ph;
      EXPECT_EQ(trimmedRow(screen, 9), c.correctedLine ? notNormal : "The correction for acidemia is not valid below pH 7.0.")
          << c.ph;
      EXPECT_EQ(trimmedRow(screen, 10), c.correctedLine ? notAccountedFor
                                                         : "Redistribution cannot be taken to explain the hyperkalemia.")
          << c.ph;
    }
    EXPECT_EQ(trimmedRow(screen, 17), trueHyperkalemiaQuestion) << c.ph;
    for (int row = 18; row <= 24; ++row) EXPECT_EQ(trimmedRow(screen, row), "") << c.ph << " row " << row;
  }
}

// Keeps the blocks a run appends to its record.
struct KeptRecord : RecordSink {
  std::string text;
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    // A fixed "TIME" stands in for the time, so the kept text does not depend on the clock.
    text += recordBlock("TIME", program, facts);
    return std::nullopt;
  }
};

TEST(Urgency, AnEmergencyFrom65OrWithEcgChangesAShiftStillToTreatAndASampleCheckedFrom60AreSaidAboveTheQuestion) {
  const std::string emergency = "K+ >= 6.5 is an emergency: ECG now; treat unless proven spurious (UKKA 2023).";
  const std::string emergencyNormalEcg =
      "K+ >= 6.5 is an emergency, normal ECG or not: treat unless proven spurious.";
  const std::string ecgChanges = "ECG changes of hyperkalemia are an emergency whatever the cause (UKKA 2023).";
  const std::string shift = "A shift is still the patient's own high K+: the therapy screens follow.";
  const std::string moderate = "K+ >= 6.0: ECG and a repeat K+ on a blood gas now; treat if either is abnormal.";
  const std::string moderateEcgDone = "K+ >= 6.0: a repeat K+ on a blood gas now; treat if it is confirmed.";
  struct Case {
    const char* measured;
    const char* ecg;
    const char* cause;  // with the pH for acidemia
    std::string row12;
  };
  const Case cases[] = {
      // No ECG yet. Put down to the sample (causes 1-4): checked at once from 6.0.
      {"5.9", "e", "1\r", ""},          {"6.0", "e", "1\r", moderate},  {"6.4", "e", "2\r", moderate},
      {"6.0", "e", "3\r", moderate},    {"6.4", "e", "4\r", moderate},  {"5.9", "e", "4\r", ""},
      {"6.5", "e", "1\r", emergency},   {"5.01", "e", "4\r", ""},
      {"5.9", "e", "7\r", shift},       {"6.4", "e", "5\r7.3\r", shift}, {"6.5", "e", "5\r7.3\r", emergency},
      {"6.4", "e", "7\r", shift},       {"6.5", "e", "7\r", emergency},   {"10", "e", "9\r", emergency},
      // The measured potassium decides, not the corrected one.
      {"6.5", "e", "5\r6.0\r", emergency},
      // A normal ECG changes nothing but the words: of the emergency, and
      // from 6.0 no ECG asked for again.
      {"6.5", "n", "1\r", emergencyNormalEcg}, {"6.8", "n", "7\r", emergencyNormalEcg},
      {"6.0", "n", "3\r", moderateEcgDone},    {"6.4", "n", "1\r", moderateEcgDone},
      {"6.4", "n", "5\r7.3\r", shift},         {"5.9", "n", "7\r", shift},
      {"5.9", "n", "3\r", ""},
      // ECG changes are an emergency at any potassium above 5, whatever the cause.
      {"5.01", "y", "4\r", ecgChanges}, {"5.9", "y", "3\r", ecgChanges}, {"6.4", "y", "7\r", ecgChanges},
      {"6.8", "y", "1\r", ecgChanges},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.measured) + " ECG " + c.ecg + " cause " + c.cause;
    // "n" at the offer, then past a therapy screen where one is due: the pass
    // ends, and its block is kept.
    KeptRecord record;
    const Script keys = toCausesScreen(c.measured, c.ecg).type("y").type(c.cause);
    const auto result = runScripted([](Console& console) { Hyperkalemia(console).run(); }, Script(keys).type("n "),
                                   packageScreens(), &record);
    const Screen& screen = screenAfter(result, keys);
    EXPECT_EQ(trimmedRow(screen, 12), c.row12) << label;
    for (int row : {11, 13, 14, 15, 16}) EXPECT_EQ(trimmedRow(screen, row), "") << label << " row " << row;
    EXPECT_EQ(trimmedRow(screen, 17), trueHyperkalemiaQuestion) << label;
    // The record carries the line as shown.
    const std::string& text = record.text;
    EXPECT_EQ(text.find("\nurgency: " + c.row12 + "\n") != std::string::npos, !c.row12.empty()) << label << ":\n" << text;
    EXPECT_EQ(text.find("urgency:") != std::string::npos, !c.row12.empty()) << label;
  }
}

}  // namespace
}  // namespace lytes::test
