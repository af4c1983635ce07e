// Whole runs of hypok through each branch of its decision tree, with the
// screens as they stand at each key the program waits for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hypok_program.h"
#include "record.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

const std::string continuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue.";
const std::string finalPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat.";
const std::string potassiumPrompt = "Enter the measured serum potassium in meq/l and press RETURN";

struct Run {
  ScriptedRun result;
  std::string title;  // the title when the run ended

  // The screen as it stood when the key after `before` was waited for.
  const Screen& at(const Script& before) const { return result.atKeys.at(before.keys().size()); }
};

Run run(const Script& script) {
  std::string title;
  auto result = runScripted(
      [&](Console& console) {
        try {
          hypokProgram.run(console);
        } catch (...) {
          title = console.moduleTitle();
          throw;
        }
      },
      script);
  return {std::move(result), title};
}

// The repeat: a new pass in the same run, on a cleared screen with the title
// bar, asking for the measured potassium (and holding what was typed since).
::testing::AssertionResult startsAgain(const ScriptedRun& result) {
  const Screen& screen = result.screen;
  if (result.ranOut() && trimmedRow(screen, 1) == std::string(34, ' ') + "Hypokalemia" &&
      trimmedRow(screen, 17).starts_with(potassiumPrompt) && trimmedRow(screen, 3).empty() &&
      trimmedRow(screen, 12).empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no new pass:\n" << screen.dump();
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Rows 1 to `lastRow` show the screen text file as the package supplies it.
::testing::AssertionResult shows(const Screen& screen, const std::string& name, int lastRow) {
  const ScreenLines lines = loadScreenFile(name, packageScreens());
  for (int row = 1; row <= lastRow; ++row)
    if (trimmedRow(screen, row) != trimmed(lines[row - 1]))
      return ::testing::AssertionFailure() << name << " row " << row << ":\n" << screen.dump();
  return ::testing::AssertionSuccess();
}

std::string valueLine(const std::string& label, const std::string& value) {
  return label + std::string(29 - label.size(), ' ') + value;
}

// The measured potassium, "N" at the redistribution question, a key at the
// continue prompt and "Y", a result is available: the urine potassium is
// asked next.
const Script toUrinePotassium = Script("3\rN Y");

TEST(HypokalemiaStart, AsksForThePotassiumUnderTheTitleAndAcceptsOnlyLowValues) {
  const Script refused("3.55\r3.6\r");
  const auto shown = run(Script(refused).type("3.5\r"));
  const Screen& first = shown.result.atKeys[0];
  EXPECT_EQ(trimmedRow(first, 1), std::string(33, ' ') + " Hypokalemia");
  EXPECT_FALSE(first.inverse(1, 33));
  EXPECT_TRUE(first.inverse(1, 34));
  EXPECT_TRUE(first.inverse(1, 46));
  EXPECT_FALSE(first.inverse(1, 47));
  EXPECT_EQ(trimmedRow(first, 17), potassiumPrompt);
  EXPECT_EQ(shown.result.atPauses.size(), 2u);

  const Screen& redistribution = shown.at(Script(refused).type("3.5\r"));
  EXPECT_TRUE(shows(redistribution, "LowK-red.SCR", 3));
  EXPECT_EQ(redistribution.row(4).substr(21, 7), " (Y/N) ");
  EXPECT_EQ(trimmedRow(redistribution, 4).substr(0, 19), "Is a cause present?");
  EXPECT_EQ(redistribution.bells(), 2);
}

TEST(Redistribution, NoCauseShowsThePotassiumAloneAndExplainsWhatIsNeededNext) {
  const auto shown = run(Script("3.2\rqN "));
  EXPECT_EQ(shown.at(Script("3.2\rq")).bells(), 1);
  const Screen& screen = shown.at(Script("3.2\rqN"));
  EXPECT_EQ(trimmedRow(screen, 3), "measured serum potassium:      3.2 meq/l");
  for (int row : {4, 6, 7, 9, 10, 11, 12, 13, 14, 18, 19, 20, 21, 23}) EXPECT_EQ(trimmedRow(screen, row), "") << row;
  EXPECT_EQ(screen.row(15), "Further diagnosis will require a value for urine potassium concentration, and   ");
  EXPECT_EQ(screen.row(16), "may require values for urine sodium and chloride concentration as well as       ");
  EXPECT_EQ(trimmedRow(screen, 17), "serum bicarbonate concentration.");
  EXPECT_EQ(trimmedRow(screen, 22), continuePrompt);

  // The question whether a result is there stands under the explanation.
  const Screen& available = shown.result.screen;
  EXPECT_EQ(trimmedRow(available, 17), "serum bicarbonate concentration.");
  EXPECT_EQ(trimmedRow(available, 19), "Is a urine potassium result available? (Y/N)");
  for (int row : {18, 20, 21, 22, 23}) EXPECT_EQ(trimmedRow(available, row), "") << row;
  const auto refused = run(Script("3.2\rN q").type("Y"));
  EXPECT_EQ(refused.at(Script("3.2\rN q")).bells(), 1);
  const Screen& urinePotassium = refused.result.screen;
  EXPECT_EQ(trimmedRow(urinePotassium, 17), "Enter the urine potassium in meq/l and press RETURN");
  for (int row : {15, 16, 18, 19, 22}) EXPECT_EQ(trimmedRow(urinePotassium, row), "") << row;
}

TEST(Redistribution, TheCausePromptRefusesOtherKeys) {
  const Script refused("3\rY06a");
  const auto shown = run(Script(refused).type("2"));
  const Screen& again = shown.at(refused);
  EXPECT_EQ(trimmedRow(again, 23), "Press <1-5> to enter your choice :");
  EXPECT_EQ(again.bells(), 3);
  EXPECT_EQ(trimmedRow(shown.result.screen, 12), "Insulin excess is present.");
}

TEST(Redistribution, CausesTwoToFiveMayExplainItOrTheLossAssessmentFollows) {
  const std::pair<char, const char*> causes[] = {
      {'2', "Insulin excess is present."},
      {'3', "B12 therapy is present."},
      {'4', "Familial periodic paralysis is present."},
      {'5', "Barium poisoning is present."},
  };
  for (const auto& [cause, finding] : causes) {
    const Script chosen = Script("3.1\ry").type(std::string(1, cause));
    // A refused key at the continue question, then "N": the final prompt.
    const auto explained = run(Script(chosen).type("qN").enter());
    const Screen& question = explained.at(chosen);
    EXPECT_EQ(trimmedRow(question, 1), std::string(33, ' ') + " Hypokalemia") << cause;
    EXPECT_EQ(trimmedRow(question, 3), "measured serum potassium:      3.1 meq/l") << cause;
    EXPECT_EQ(trimmedRow(question, 12), finding) << cause;
    EXPECT_EQ(trimmedRow(question, 15), "The observed hypokalemia may be due to transcellular redistribution.")
        << cause;
    EXPECT_EQ(trimmedRow(question, 19), "Do you wish to continue? (Y/N)") << cause;
    EXPECT_EQ(explained.at(Script(chosen).type("q")).bells(), 1) << cause;
    const Screen& end = explained.at(Script(chosen).type("qN"));
    EXPECT_EQ(trimmedRow(end, 23), finalPrompt) << cause;
    EXPECT_EQ(trimmedRow(end, 12), finding) << "no therapy screen after cause " << cause;
    EXPECT_TRUE(startsAgain(explained.result)) << cause;

    for (const char* yes : {"Y", "y"}) {
      const auto goOn = run(Script(chosen).type(yes));
      EXPECT_EQ(trimmedRow(goOn.result.screen, 15).substr(0, 17), "Further diagnosis") << cause << yes;
      EXPECT_EQ(trimmedRow(goOn.result.screen, 12), finding) << cause << yes;
      EXPECT_EQ(trimmedRow(goOn.result.screen, 22), continuePrompt) << cause << yes;
    }
  }
}

const std::string notEstimated = "corrected serum potassium:  not estimated above pH 7.55";
const std::string alkalemiaDanger = "Above pH 7.55 the correction is not valid; the alkalemia is itself a danger.";
const std::string lossFollows = "Alkalosis mostly comes with a K+ loss (vomiting, diuretics), assessed next.";

// An alkalosis is most often itself from vomiting or diuretics: whatever the
// corrected value, the loss assessment follows, up to the therapy screen.
TEST(Redistribution, AlkalosisShowsAnUpperEstimateAndTheLossAssessmentAlwaysFollows) {
  struct Case {
    const char* potassium;
    const char* ph;
    const char* phShown;
    const char* corrected;  // none above pH 7.55
  };
  const Case cases[] = {
      {"2.9", "7.46", " 7.46", "    3"},
      {"2.9", "7.55", " 7.55", "  3.6"},
      {"2.9", "7.551", " 7.551", nullptr},
      {"3.0", "7.46", " 7.46", "  3.1"},
      {"3.0", "7.55", " 7.55", "  3.7"},
      {"3.0", "7.551", " 7.551", nullptr},
      {"3.4", "7.46", " 7.46", "  3.5"},
      {"3.4", "7.55", " 7.55", "  4.1"},
      {"3.4", "7.551", " 7.551", nullptr},
      // The rounding of the correction, and its ends.
      {"3.4", "7.45", " 7.45", "  3.5"},
      {"3.0", "7.5", "  7.5", "  3.4"},
      {"2.9894", "7.45", " 7.45", "    3"},
      {"2.0", "7.50", "  7.5", "  2.4"},
      {"3.2", "7.56", " 7.56", nullptr},
      {"1.0", "8.5", "  8.5", nullptr},
  };
  for (const auto& c : cases) {
    const Script entered = Script(c.potassium).enter().type("Y1").type(c.ph).enter();
    // On through an extrarenal loss to the therapy screen.
    const Script toTherapy = Script(entered).type(" Y15\rY41\r ");
    const auto shown = run(Script(toTherapy).type(" "));
    const Screen& screen = shown.at(entered);
    const std::string label = std::string(c.potassium) + " at pH " + c.ph;
    EXPECT_EQ(trimmedRow(screen, 4),
              c.corrected ? valueLine("corrected serum potassium:", c.corrected) + " meq/l (an upper estimate)"
                          : notEstimated)
        << label;
    EXPECT_EQ(trimmedRow(screen, 6), valueLine("serum pH:", c.phShown)) << label;
    EXPECT_EQ(trimmedRow(screen, 12), "Alkalemia (pH > 7.44) is present.") << label;
    // Above pH 7.55 the danger, and the loss that follows at any pH.
    EXPECT_EQ(trimmedRow(screen, 13), c.corrected ? lossFollows : alkalemiaDanger) << label;
    EXPECT_EQ(trimmedRow(screen, 14), c.corrected ? "" : lossFollows) << label;
    EXPECT_EQ(screen.row(15).find("redistribution"), std::string::npos) << label;
    EXPECT_EQ(trimmedRow(screen, 15).substr(0, 17), "Further diagnosis") << label;
    EXPECT_EQ(trimmedRow(screen, 16).substr(0, 15), "may require val") << label;
    EXPECT_EQ(trimmedRow(screen, 22), continuePrompt) << label;
    // The values and the note stay above the loss assessment, which ends at
    // the therapy screen.
    const Screen& urine = shown.at(Script(entered).type(" Y"));
    EXPECT_EQ(trimmedRow(urine, 4), trimmedRow(screen, 4)) << label;
    EXPECT_EQ(trimmedRow(urine, 13), trimmedRow(screen, 13)) << label;
    EXPECT_EQ(trimmedRow(urine, 14), trimmedRow(screen, 14)) << label;
    EXPECT_TRUE(shows(shown.at(toTherapy), "LowK-RX.SCR", 22)) << label;
    EXPECT_TRUE(startsAgain(shown.result)) << label;
  }
}

TEST(Redistribution, APhOfNoAlkalemiaIsRefusedWithItsReason) {
  const Script toPh = Script("3\rY1");
  const Script refused = Script(toPh).type("7.44\r");
  const auto shown = run(Script(refused).type("7").type(".5\r"));
  const Screen& again = shown.at(refused);
  EXPECT_EQ(again.bells(), 1);
  EXPECT_EQ(trimmedRow(again, 17), "Enter the serum pH and press RETURN");
  EXPECT_EQ(trimmedRow(again, 18), "7.44 is not a pH of alkalemia (above 7.44, up to 8.5)");
  EXPECT_EQ(again.cursorRow(), 17);
  EXPECT_EQ(again.cursorColumn(), 63);
  // The reason goes at the next key, and the value is typed again.
  EXPECT_EQ(trimmedRow(shown.at(Script(refused).type("7")), 18), "");
  EXPECT_EQ(trimmedRow(shown.result.screen, 6), valueLine("serum pH:", "  7.5"));
}

TEST(Redistribution, BelowThreeAShiftStillLeadsToTheTherapyScreen) {
  const std::string mayBeRedistribution = "The observed hypokalemia may be due to transcellular redistribution.";
  struct Case {
    const char* potassium;
    bool therapy;
  };
  const Case cases[] = {{"2.9", true}, {"2.4", true}, {"0.1", true}, {"3.0", false}};
  for (const Case& c : cases)
    for (const char cause : {'2', '3', '4', '5'}) {
      const std::string label = std::string(c.potassium) + " with cause " + cause;
      // "N" at the continue question: the shift is taken to explain it.
      const Script explained = Script(c.potassium).enter().type("Y").type(std::string(1, cause)).type("N");
      const auto shown = run(Script(explained).type(" R"));
      const Screen& diagnosis = shown.at(explained);
      EXPECT_EQ(trimmedRow(diagnosis, 15), mayBeRedistribution) << label;
      if (c.therapy) {
        EXPECT_EQ(trimmedRow(diagnosis, 22), continuePrompt) << label;
        EXPECT_EQ(trimmedRow(diagnosis, 23), "") << label;
        const Screen& therapy = shown.at(Script(explained).type(" "));
        EXPECT_TRUE(shows(therapy, "LowK-RX.SCR", 22)) << label;
        EXPECT_EQ(trimmedRow(therapy, 23), finalPrompt) << label;
      } else {
        EXPECT_EQ(trimmedRow(diagnosis, 22), "") << label;
        EXPECT_EQ(trimmedRow(diagnosis, 23), finalPrompt) << label;
      }
      EXPECT_TRUE(startsAgain(shown.result)) << label;
    }
  // "M" at the continue prompt still leaves for the menu.
  EXPECT_TRUE(run(Script("2.4\rY5NM")).result.handedOverTo("orla"));
}

TEST(PotassiumLoss, UrinePotassiumAbove20IsARenalLossThatAsksAboutHypertension) {
  const auto renal = run(Script(toUrinePotassium).type("20.1\r"));
  const Screen& question = renal.result.screen;
  EXPECT_EQ(trimmedRow(question, 1), std::string(22, ' ') + " Hypokalemia - Renal Potassium Loss");
  EXPECT_TRUE(question.inverse(1, 23));
  EXPECT_TRUE(question.inverse(1, 58));
  EXPECT_EQ(trimmedRow(question, 3), "measured serum potassium:        3 meq/l");
  EXPECT_EQ(trimmedRow(question, 10), valueLine("urine potassium:", " 20.1") + " meq/l");
  // The question erases the entry prompt and the typed value.
  EXPECT_EQ(trimmedRow(question, 17), "Is hypertension present, or is there a history of hypertension? (Y/N)");

  const auto atTwenty = run(Script(toUrinePotassium).type("20\rY"));
  EXPECT_EQ(trimmedRow(atTwenty.result.screen, 17), "Enter the urine sodium in meq/l and press RETURN");
  EXPECT_EQ(trimmedRow(atTwenty.result.screen, 10), valueLine("urine potassium:", "   20") + " meq/l");
}

TEST(PotassiumLoss, AnyKeyButYAtTheHypertensionQuestionAsksForTheBicarbonate) {
  for (const char* no : {"N", "n", "Q", "\r"}) {
    const auto shown = run(Script(toUrinePotassium).type("25\r").type(no).type("Y"));
    EXPECT_EQ(trimmedRow(shown.result.screen, 17), "Enter the serum bicarbonate in meq/l and press RETURN") << no;
    EXPECT_EQ(shown.result.screen.bells(), 0) << no;
  }
}

TEST(PotassiumLoss, GastricChlorideLossIsStatedUnderItsTitleWithTheValuesKept) {
  const Script entered = Script(toUrinePotassium).type("25\rNY21\rY9.9\r");
  const auto shown = run(Script(entered).type(" R"));
  const Screen& screen = shown.at(entered);
  EXPECT_EQ(trimmedRow(screen, 1), std::string(21, ' ') + " Hypokalemia - Gastric Chloride loss");
  EXPECT_TRUE(screen.inverse(1, 22));
  EXPECT_EQ(trimmedRow(screen, 7), valueLine("serum bicarbonate:", "   21") + " meq/l");
  EXPECT_EQ(trimmedRow(screen, 10), valueLine("urine potassium:", "   25") + " meq/l");
  EXPECT_EQ(trimmedRow(screen, 11), valueLine("urine chloride:", "  9.9") + " meq/l");
  EXPECT_EQ(trimmedRow(screen, 15), "The observed hypokalemia is probably renal potassium wasting after a gastric");
  EXPECT_EQ(trimmedRow(screen, 16), "chloride loss (vomiting, gastric suction) or after diuretics now stopped.");
  EXPECT_EQ(trimmedRow(screen, 17), "") << "the chloride prompt is left standing";
  EXPECT_EQ(trimmedRow(screen, 22), continuePrompt);
}

// Every loss diagnosis: its screen with the continue prompt over row 22, then
// the therapy screen once with the final prompt on row 23.
TEST(PotassiumLoss, EachDiagnosisIsFollowedByTheTherapyScreen) {
  struct Leaf {
    const char* name;
    Script keys;         // up to the continue prompt of the diagnosis
    const char* screen;  // the screen text file shown; none for a text
    const char* secondPage;
    const char* title;
  };
  const Leaf leaves[] = {
      {"non-diagnostic", Script(toUrinePotassium).type("15\rY40\r"), "LowK-NDL.SCR", nullptr,
       "Hypokalemia - Non-diagnostic 'Lytes"},
      {"extrarenal", Script(toUrinePotassium).type("15\rY41\r"), "LowK-eXR.SCR", nullptr,
       "Hypokalemia-Extrarenal Potassium Loss"},
      {"extrarenal at urine K 20", Script(toUrinePotassium).type("20\rY41\r"), "LowK-eXR.SCR", nullptr,
       "Hypokalemia-Extrarenal Potassium Loss"},
      {"hypertension", Script(toUrinePotassium).type("20.1\rY"), "LowK-HTN.SCR", nullptr,
       "Hypokalemia - Renal Potassium Loss"},
      {"hypertension, y", Script(toUrinePotassium).type("150\ry"), "LowK-HTN.SCR", nullptr,
       "Hypokalemia - Renal Potassium Loss"},
      {"tubular acidosis", Script(toUrinePotassium).type("25\rNY20.9\r"), "LowK-RT1.SCR", "LowK-RT2.SCR",
       "Hypokalemia - RTA"},
      {"chloride at bicarbonate 21", Script(toUrinePotassium).type("25\rNY21\rY10\r"), "LowK-CHL.SCR", nullptr,
       "Hypokalemia - Renal Potassium Loss"},
      {"chloride at bicarbonate 35", Script(toUrinePotassium).type("25\rNY35\rY10\r"), "LowK-CHL.SCR", nullptr,
       "Hypokalemia - Renal Potassium Loss"},
      {"gastric chloride loss", Script(toUrinePotassium).type("25\rNY21\rY9.9\r"), nullptr, nullptr,
       "Hypokalemia - Gastric Chloride loss"},
      {"after a cause of redistribution", Script("3\rY4Y Y").type("15\rY41\r"), "LowK-eXR.SCR", nullptr,
       "Hypokalemia-Extrarenal Potassium Loss"},
  };
  for (const auto& leaf : leaves) {
    Script toTherapy = Script(leaf.keys).type(" ");
    if (leaf.secondPage) toTherapy.type(" ");
    const auto shown = run(Script(toTherapy).type("R"));
    const Screen& diagnosis = shown.at(leaf.keys);
    if (leaf.screen) {
      EXPECT_TRUE(shows(diagnosis, leaf.screen, 21)) << leaf.name;
    }
    EXPECT_EQ(trimmedRow(diagnosis, 22), continuePrompt) << leaf.name;
    if (leaf.secondPage) {
      const Screen& second = shown.at(Script(leaf.keys).type(" "));
      EXPECT_TRUE(shows(second, leaf.secondPage, 21)) << leaf.name;
      EXPECT_EQ(trimmedRow(second, 22), continuePrompt) << leaf.name;
    }
    const Screen& therapy = shown.at(toTherapy);
    EXPECT_TRUE(shows(therapy, "LowK-RX.SCR", 22)) << leaf.name;
    EXPECT_EQ(trimmedRow(therapy, 23), finalPrompt) << leaf.name;
    EXPECT_EQ(therapy.bells(), 0) << leaf.name;
    // The title as the final prompt leaves it, before a new pass sets its own.
    EXPECT_EQ(run(toTherapy).title, leaf.title) << leaf.name;
    EXPECT_TRUE(startsAgain(shown.result)) << leaf.name;
  }
}

// Keeps the facts of each pass appended to the record.
struct KeptPasses : RecordSink {
  std::vector<RecordFacts> passes;
  std::optional<std::string> append(std::string_view, const RecordFacts& facts) override {
    passes.push_back(facts);
    return std::nullopt;
  }
  std::string fact(const std::string& name) const {
    if (passes.size() != 1) return "(" + std::to_string(passes.size()) + " passes)";
    for (const RecordFact& fact : passes[0])
      if (fact.name == name) return fact.value;
    return "(no " + name + ")";
  }
};

// Before each value of the loss assessment: is a result there? N says what is
// known and what to send, then the therapy screen; Y asks for the value.
TEST(PotassiumLoss, WithoutAResultTheTherapyScreenFollowsWithWhatIsKnown) {
  struct Case {
    const char* value;
    const char* toQuestion;  // after the potassium
    const char* finding;     // N: on row 15
    const char* noDiagnosis;
    const char* withResult;  // Y, then the keys up to the diagnosis's continue prompt
    const char* yesDiagnosis;
  };
  const Case cases[] = {
      {"urine potassium", "N ", "Cause not yet known: send a spot urine K+ and creatinine; do not delay the K+.",
       "cause not yet known (no urine potassium)", "Y15\rY41\r", "extrarenal potassium loss"},
      {"urine sodium", "N Y15\r", "Urine K+ 20 or less: an extrarenal loss if urine Na+ > 40; send a urine Na+.",
       "extrarenal potassium loss not yet confirmed (no urine sodium)", "Y40\r", "non-diagnostic urine electrolytes"},
      {"serum bicarbonate", "N Y25\rN", "Renal K+ loss, type not yet known: send a serum bicarbonate and a urine Cl-.",
       "renal potassium loss, type not yet known (no serum bicarbonate)", "Y35\rY10\r",
       "renal potassium loss, bicarbonate and urine chloride not low"},
      {"urine chloride", "N Y25\rNY21\r", "Renal K+ loss without acidosis, type not yet known: send a urine chloride.",
       "renal potassium loss, type not yet known (no urine chloride)", "Y9.9\r", "gastric chloride loss"},
  };
  for (const char* potassium : {"2.6", "3.2"})
    for (const Case& c : cases) {
      const std::string label = std::string(potassium) + ", " + c.value;
      const Script asked = Script(potassium).enter().type(c.toQuestion);
      const std::string question = std::string("Is a ") + c.value + " result available? (Y/N)";

      KeptPasses without;
      const Script no = Script(asked).type("qN");
      const auto noResult = runScripted(hypokProgram.run, Script(no).type(" R"), packageScreens(), &without);
      const Screen& atQuestion = noResult.atKeys.at(asked.keys().size());
      EXPECT_EQ(trimmedRow(atQuestion, 19), question) << label;
      EXPECT_EQ(trimmedRow(atQuestion, 17),
                std::string(c.value) == "urine potassium" ? "serum bicarbonate concentration." : "")
          << label;
      EXPECT_EQ(noResult.atKeys.at(asked.keys().size() + 1).bells(), 1) << label << ": q";
      const Screen& finding = noResult.atKeys.at(no.keys().size());
      EXPECT_EQ(trimmedRow(finding, 3),
                valueLine("measured serum potassium:", std::string("  ") + potassium) + " meq/l")
          << label;
      EXPECT_EQ(trimmedRow(finding, 15), c.finding) << label;
      for (int row = 16; row <= 21; ++row) EXPECT_EQ(trimmedRow(finding, row), "") << label << " row " << row;
      EXPECT_EQ(trimmedRow(finding, 22), continuePrompt) << label;
      const Screen& therapy = noResult.atKeys.at(no.keys().size() + 1);
      EXPECT_TRUE(shows(therapy, "LowK-RX.SCR", 22)) << label;
      EXPECT_EQ(trimmedRow(therapy, 23), finalPrompt) << label;
      EXPECT_TRUE(startsAgain(noResult)) << label;
      EXPECT_EQ(without.fact("diagnosis"), c.noDiagnosis) << label;
      EXPECT_EQ(without.fact("conclusion"), c.finding) << label;
      EXPECT_EQ(without.fact("therapy screen"), "shown") << label;

      KeptPasses with;
      const Script yes = Script(asked).type(c.withResult);
      const auto result = runScripted(hypokProgram.run, Script(yes).type("  R"), packageScreens(), &with);
      const Screen& entry = result.atKeys.at(asked.keys().size() + 1);
      EXPECT_EQ(trimmedRow(entry, 17), std::string("Enter the ") + c.value + " in meq/l and press RETURN") << label;
      EXPECT_EQ(trimmedRow(entry, 19), "") << label;
      EXPECT_EQ(trimmedRow(result.atKeys.at(yes.keys().size()), 22), continuePrompt) << label;
      EXPECT_TRUE(shows(result.atKeys.at(yes.keys().size() + 1), "LowK-RX.SCR", 22)) << label;
      EXPECT_EQ(with.fact("diagnosis"), c.yesDiagnosis) << label;
    }
}

TEST(Exits, MAtAnyContinuePromptStartsTheMenuAndEveryOtherKeyContinues) {
  // Each prefix ends at a continue prompt. The keys after it lead on to the
  // final prompt, whose "R" begins the pass again.
  const Script atContinuePrompts[] = {
      Script("3\rN"),                                     // the values still needed
      Script(toUrinePotassium).type("15\rY41\r"),         // a diagnosis screen
      Script(toUrinePotassium).type("25\rNY20.9\r"),      // between the tubular acidosis pages
      Script(toUrinePotassium).type("25\rNY21\rY9.9\r"),  // the gastric chloride text
  };
  for (const auto& prefix : atContinuePrompts) {
    for (const char* exit : {"M", "m"}) {
      const auto shown = run(Script(prefix).type(exit).type("   Y15\rY41\r   R"));
      EXPECT_TRUE(shown.result.handedOverTo("orla")) << prefix.keys().size() << " keys, then " << exit;
      EXPECT_FALSE(shown.result.screen.inverseColours());
    }
    // "X" is a key like any other: the prompt says any key continues.
    for (const char* other : {"X", "x", " ", "\r"}) {
      const auto shown = run(Script(prefix).type(other));
      EXPECT_TRUE(shown.result.ranOut()) << prefix.keys().size() << " keys, then " << other;
      EXPECT_NE(shown.result.atKeys.back(), shown.at(prefix)) << "past the prompt after " << other;
    }
  }
  // "x" at the prompt after a diagnosis leads to the therapy screen, not to
  // the menu.
  const auto therapy = run(Script(toUrinePotassium).type("15\rY41\rx"));
  EXPECT_TRUE(shows(therapy.result.screen, "LowK-RX.SCR", 22));
}

TEST(Exits, TheFinalPromptStartsTheMenuOnMAndANewPassOnAnyOtherKey) {
  const Script toFinalPrompt = Script(toUrinePotassium).type("15\rY41\r ");
  for (const char* menu : {"M", "m"}) EXPECT_TRUE(run(Script(toFinalPrompt).type(menu)).result.handedOverTo("orla"));
  for (const char* again : {"R", "r", "Y", "P", "X", "\r", " "})
    EXPECT_TRUE(startsAgain(run(Script(toFinalPrompt).type(again)).result)) << again;
  // After a redistribution diagnosis as well.
  EXPECT_TRUE(run(Script("3.1\rY3Nm")).result.handedOverTo("orla"));
  EXPECT_TRUE(startsAgain(run(Script("3.1\rY3N").enter()).result));
}

}  // namespace
}  // namespace lytes::test
