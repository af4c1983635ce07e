// Whole passes of the three programs with a record: the block each concluded
// pass appends, nothing for a pass cut short, and the notice when a block
// cannot be written. The screens are the same as without a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "volres_runs.h"
#include "hyperk_program.h"
#include "hypok_program.h"
#include "record_file.h"
#include "screen_files.h"
#include "scripted_run.h"
#include "temporary_folder.h"

namespace lytes::test {
namespace {

const ProgramBody hypok = hypokProgram.run;
const ProgramBody hyperk = hyperkProgram.run;

std::string fixedTime() { return "2026-12-22T09:14:05+01:00"; }

// A run with a record in a fresh folder, and the same run without one.
struct RecordedRun {
  TemporaryFolder folder;
  std::filesystem::path path = folder / "record.txt";
  ScriptedRun withRecord;
  ScriptedRun without;

  RecordedRun(const ProgramBody& program, const Script& script, bool removeFileFirst = false) {
    RecordFile record(path.string(), fixedTime);
    if (removeFileFirst) std::filesystem::remove(path);
    withRecord = runScripted(program, script, packageScreens(), &record);
    without = runScripted(program, script);
  }
  std::string text() const { return fileText(path); }
};

// Nothing the user sees in the model differs: every screen waited at, the
// bells, and how the run ended.
::testing::AssertionResult sameScreens(const RecordedRun& run) {
  const ScriptedRun& a = run.withRecord;
  const ScriptedRun& b = run.without;
  if (a.ending != b.ending || a.startedProgram != b.startedProgram)
    return ::testing::AssertionFailure() << "the run ended differently";
  if (a.atKeys != b.atKeys || !(a.screen == b.screen)) return ::testing::AssertionFailure() << "a screen differs";
  return ::testing::AssertionSuccess();
}

std::string block(const std::string& program, const RecordFacts& facts) {
  return recordBlock(fixedTime(), program, facts);
}

// The screens' titles as a block lists them: each file's first line.
std::string titles(std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) {
    std::string title = loadScreenFile(name, packageScreens()).front();
    title.erase(title.find_last_not_of(' ') + 1);
    text += (text.empty() ? "" : "; ") + title;
  }
  return text;
}

struct Pass {
  const char* label;
  const ProgramBody* program;
  Script script;
  std::string expected;
};

// The suggested replacement as the screen's rows 16 to 22 show it, joined.
const std::string bleedingClass3Replacement =
    "Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma "
    "early. The deficit's blood share (50%): 750 ml, about 2 units; not an order. "
    "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed). "
    "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h "
    "(CRASH-2). No Ringer's lactate in brain injury. "
    "The protocol gives plasma to red cells at least 1:2 early, fibrinogen if below "
    "1.5 g/l, ionised calcium kept normal, warming (European trauma guideline 2023).";
const std::string class5BolusesReplacement =
    "Crystalloid, a balanced solution or 0.9% saline: 500 ml over < 15 min, then "
    "reassess; repeat while the patient responds; expert help beyond 2000 ml. "
    "Deficit to guide the total: 2500 ml (NICE CG174). No Ringer's lactate in TBI. "
    "Albumin 5% only after large crystalloid volumes (Surviving Sepsis 2021); "
    "never in brain injury (SAFE-TBI 2007).";

const Pass passes[] = {
    {"volres, protocol after a hemorrhage, class 3", &volres,
     toClosingPrompt(womanInMetricUnits(), "3", 'y'),
     block("volres", {{"summary", "blood volume 5000 ml, class 3 (ATLS III), loss 1500 ml, hemorrhage yes"},
                      {"height", "175 cm"},
                      {"weight", "88 kg"},
                      {"sex", "Female"},
                      {"obese", "no"},
                      {"estimated normal blood volume", "5000 ml"},
                      {"volume loss class", "3 (ATLS III)"},
                      {"estimated volume loss", "1500 ml"},
                      {"estimated volume replacement", "1500 ml"},
                      {"hemorrhage", "yes"},
                      {"blood share", "750 ml (about 2 units)"},
                      {"suggested replacement", bleedingClass3Replacement}})},
    {"volres, class 5 without hemorrhage", &volres,
     toClosingPrompt(womanInMetricUnits(), "5", 'n'),
     block("volres", {{"summary", "blood volume 5000 ml, class 5 (ATLS IV), loss > 1750 ml, hemorrhage no"},
                      {"height", "175 cm"},
                      {"weight", "88 kg"},
                      {"sex", "Female"},
                      {"obese", "no"},
                      {"estimated normal blood volume", "5000 ml"},
                      {"volume loss class", "5 (ATLS IV)"},
                      {"estimated volume loss", "> 1750 ml"},
                      {"estimated volume replacement", "2500 ml"},
                      {"hemorrhage", "no"},
                      {"suggested replacement", class5BolusesReplacement}})},
    {"volres, help declined", &volres,
     toHelpQuestion(manInInchesAndPounds(), "1").type("n"),
     block("volres", {{"summary", "blood volume 4850 ml, class 1 (ATLS I), loss 970 ml"},
                      {"height", "177.8 cm"},
                      {"weight", "68 kg"},
                      {"sex", "Male"},
                      {"obese", "no"},
                      {"estimated normal blood volume", "4850 ml"},
                      {"volume loss class", "1 (ATLS I)"},
                      {"estimated volume loss", "970 ml"},
                      {"estimated volume replacement", "970 ml"}})},
    // A child's weight: the measurements and why, no volume.
    {"volres, a weight below 30 kg", &volres, Script(" ").left().type("92\r11\rmny"),
     block("volres", {{"summary", "weight 11 kg: volres is for adults (30 kg or more), no volumes estimated"},
                      {"height", "92 cm"},
                      {"weight", "11 kg"},
                      {"sex", "Male"},
                      {"obese", "no"},
                      {"conclusion", "volres is for adults (30 kg or more): for a child, use the local paediatric "
                                     "protocol (NICE NG29: boluses of 10 ml/kg)."}})},
    // An alkalosis never ends the pass: the loss assessment follows, here
    // without a urine potassium.
    {"hypok, alkalosis, no urine potassium yet", &hypok, Script("3.4\rY17.45\r N "),
     block("hypok", {{"summary", "K 3.4 meq/l; cause not yet known (no urine potassium); therapy screen shown"},
                     {"measured serum potassium", "3.4 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "Alkalemia (pH > 7.44) is present. Alkalosis mostly comes with a K+ loss (vomiting, "
                                 "diuretics), assessed next."},
                     {"serum pH", "7.45"},
                     {"corrected serum potassium", "3.5 meq/l (an upper estimate)"},
                     {"diagnosis", "cause not yet known (no urine potassium)"},
                     {"conclusion", "Cause not yet known: send a spot urine K+ and creatinine; do not delay the K+."},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, renal loss, no urine chloride yet", &hypok, Script("2.6\rN Y25\rNY24\rN "),
     block("hypok", {{"summary",
                      "K 2.6 meq/l; renal loss, type not yet known (no urine chloride); therapy screen shown"},
                     {"measured serum potassium", "2.6 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "25 meq/l"},
                     {"hypertension", "no"},
                     {"serum bicarbonate", "24 meq/l"},
                     {"diagnosis", "renal potassium loss, type not yet known (no urine chloride)"},
                     {"conclusion", "Renal K+ loss without acidosis, type not yet known: send a urine chloride."},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, a cause of redistribution, no need to go on", &hypok, Script("3.1\rY3N"),
     block("hypok", {{"summary", "K 3.1 meq/l; transcellular redistribution; therapy screen not shown"},
                     {"measured serum potassium", "3.1 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "B12 therapy is present."},
                     {"diagnosis", "transcellular redistribution"},
                     {"conclusion", "The observed hypokalemia may be due to transcellular redistribution."},
                     {"screens shown", titles({"LowK-red.SCR"})}})},
    // Below 3.0 a shift explains no hypokalemia away: the therapy screen follows.
    {"hypok, a cause of redistribution below 3.0", &hypok, Script("2.9\rY3N "),
     block("hypok", {{"summary", "K 2.9 meq/l; transcellular redistribution; therapy screen shown"},
                     {"measured serum potassium", "2.9 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "B12 therapy is present."},
                     {"diagnosis", "transcellular redistribution"},
                     {"conclusion", "The observed hypokalemia may be due to transcellular redistribution."},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-RX.SCR"})}})},
    {"hypok, alkalemia above pH 7.55, then an extrarenal loss", &hypok, Script("3.2\rY17.56\r Y15\rY41\r "),
     block("hypok", {{"summary", "K 3.2 meq/l; extrarenal potassium loss; therapy screen shown"},
                     {"measured serum potassium", "3.2 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "Alkalemia (pH > 7.44) is present. Above pH 7.55 the correction is not valid; the "
                                 "alkalemia is itself a danger. Alkalosis mostly comes with a K+ loss (vomiting, "
                                 "diuretics), assessed next."},
                     {"serum pH", "7.56"},
                     {"urine potassium", "15 meq/l"},
                     {"urine sodium", "41 meq/l"},
                     {"diagnosis", "extrarenal potassium loss"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-eXR.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, corrected below 3.0, then an extrarenal loss", &hypok, Script("2.9\rY17.55\r Y15\rY41\r "),
     block("hypok", {{"summary", "K 2.9 meq/l; extrarenal potassium loss; therapy screen shown"},
                     {"measured serum potassium", "2.9 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "Alkalemia (pH > 7.44) is present. Alkalosis mostly comes with a K+ loss (vomiting, "
                                 "diuretics), assessed next."},
                     {"serum pH", "7.55"},
                     {"corrected serum potassium", "3.6 meq/l (an upper estimate)"},
                     {"urine potassium", "15 meq/l"},
                     {"urine sodium", "41 meq/l"},
                     {"diagnosis", "extrarenal potassium loss"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-eXR.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, extrarenal loss after a cause of redistribution", &hypok, Script("3\rY4Y Y15\rY41\r "),
     block("hypok", {{"summary", "K 3 meq/l; extrarenal potassium loss; therapy screen shown"},
                     {"measured serum potassium", "3 meq/l"},
                     {"redistribution", "yes"},
                     {"finding", "Familial periodic paralysis is present."},
                     {"urine potassium", "15 meq/l"},
                     {"urine sodium", "41 meq/l"},
                     {"diagnosis", "extrarenal potassium loss"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-eXR.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, non-diagnostic electrolytes", &hypok, Script("2.5\rN Y20\rY40\r "),
     block("hypok", {{"summary", "K 2.5 meq/l; non-diagnostic urine electrolytes; therapy screen shown"},
                     {"measured serum potassium", "2.5 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "20 meq/l"},
                     {"urine sodium", "40 meq/l"},
                     {"diagnosis", "non-diagnostic urine electrolytes"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-NDL.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, renal loss with hypertension", &hypok, Script("3\rN Y20.1\ry "),
     block("hypok", {{"summary", "K 3 meq/l; renal potassium loss with hypertension; therapy screen shown"},
                     {"measured serum potassium", "3 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "20.1 meq/l"},
                     {"hypertension", "yes"},
                     {"diagnosis", "renal potassium loss with hypertension"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-HTN.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, gastric chloride loss", &hypok, Script("3\rN Y25\rNY21\rY9.9\r "),
     block("hypok", {{"summary", "K 3 meq/l; gastric chloride loss; therapy screen shown"},
                     {"measured serum potassium", "3 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "25 meq/l"},
                     {"hypertension", "no"},
                     {"serum bicarbonate", "21 meq/l"},
                     {"urine chloride", "9.9 meq/l"},
                     {"diagnosis", "gastric chloride loss"},
                     {"conclusion",
                      "The observed hypokalemia is probably renal potassium wasting after a gastric chloride loss "
                      "(vomiting, gastric suction) or after diuretics now stopped."},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    {"hypok, urine chloride not low", &hypok, Script("3\rN Y25\rNY35\rY10\r "),
     block("hypok", {{"summary",
                      "K 3 meq/l; renal potassium loss, bicarbonate and urine chloride...; therapy screen shown"},
                     {"measured serum potassium", "3 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "25 meq/l"},
                     {"hypertension", "no"},
                     {"serum bicarbonate", "35 meq/l"},
                     {"urine chloride", "10 meq/l"},
                     {"diagnosis", "renal potassium loss, bicarbonate and urine chloride not low"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-CHL.SCR", "LowK-RX.SCR"})},
                     {"therapy screen", "shown"}})},
    // The diagnosis was shown; the user leaves before the second page.
    {"hypok, tubular acidosis, left after the first page", &hypok, Script("3\rN Y25\rNY20.9\rM"),
     block("hypok", {{"summary", "K 3 meq/l; renal tubular acidosis; therapy screen not shown"},
                     {"measured serum potassium", "3 meq/l"},
                     {"redistribution", "no"},
                     {"urine potassium", "25 meq/l"},
                     {"hypertension", "no"},
                     {"serum bicarbonate", "20.9 meq/l"},
                     {"diagnosis", "renal tubular acidosis"},
                     {"screens shown", titles({"LowK-red.SCR", "LowK-RT1.SCR"})},
                     {"therapy screen", "not shown"}})},
    {"hyperk, within the normal range", &hyperk, Script("4.5\ry"),
     block("hyperk", {{"summary", "K 4.5 meq/l; within the normal range"},
                      {"measured serum potassium", "4.5 meq/l"},
                      {"potassium", "within the normal range"},
                      {"conclusion",
                       "The serum potassium concentration is within the normal range. The patient is not "
                       "hyperkalemic."},
                      {"screens shown", "none"}})},
    {"hyperk, a low potassium", &hyperk, Script("3.5\ry"),
     block("hyperk", {{"summary", "K 3.5 meq/l; below the normal range"},
                      {"measured serum potassium", "3.5 meq/l"},
                      {"potassium", "below the normal range"},
                      {"conclusion",
                       "The serum potassium concentration is below the normal range. The patient is hypokalemic, "
                       "not hyperkalemic."},
                      {"screens shown", "none"}})},
    {"hyperk, a potassium too low to be likely", &hyperk, Script("1.4\ry"),
     block("hyperk", {{"summary", "K 1.4 meq/l; below the normal range"},
                      {"measured serum potassium", "1.4 meq/l"},
                      {"potassium", "below the normal range"},
                      {"conclusion",
                       "The serum potassium concentration is below the normal range. The patient is hypokalemic, "
                       "not hyperkalemic. Below 2.5 or with ECG change: IV K+ with ECG monitoring (see hypok). A "
                       "value this low is rarely real: repeat the sample at once."},
                      {"screens shown", "none"}})},
    {"hyperk, acidemia that does not account for the rise", &hyperk, Script("6.5\re y5\r7.2\rn"),
     block("hyperk",
           {{"summary", "K 6.5 meq/l, pH 7.2, corrected 5.4; Acidemia...; emergency; therapy screens shown"},
            {"measured serum potassium", "6.5 meq/l"},
            {"potassium", "above the normal range"},
            {"ECG", "not done yet"},
            {"ECG advice", "No ECG yet: do a 12-lead ECG now."},
            {"emergency", "K+ >= 6.5"},
            {"cause present", "yes"},
            {"cause", "Acidemia (pH < 7.38) is present."},
            {"serum pH", "7.2"},
            {"corrected serum potassium", "5.4 meq/l"},
            {"conclusion",
             "The patient is acidemic. The corrected potassium is not within the normal range. The "
             "hyperkalemia cannot totally be accounted for by redistribution."},
            {"urgency", "K+ >= 6.5 is an emergency: ECG now; treat unless proven spurious (UKKA 2023)."},
            {"differential diagnosis", "not asked for"},
            {"screens shown", titles({"Highkrx1.scr", "Highk-rd.scr", "Highkrx2.scr"})}})},
    {"hyperk, acidemia, then the screens of true hyperkalemia", &hyperk, Script("6\rny5\r7.2\ry  "),
     block("hyperk", {{"summary",
                       "K 6 meq/l, pH 7.2, corrected 4.9; Acidemia (pH < 7.38) is present; therapy screens shown"},
                      {"measured serum potassium", "6 meq/l"},
                      {"potassium", "above the normal range"},
                      {"ECG", "no changes"},
                      {"cause present", "yes"},
                      {"cause", "Acidemia (pH < 7.38) is present."},
                      {"serum pH", "7.2"},
                      {"corrected serum potassium", "4.9 meq/l"},
                      {"finding", "The patient is acidemic."},
                      {"conclusion", "The observed hyperkalemia may be due to redistribution."},
                      {"urgency", "A shift is still the patient's own high K+: the therapy screens follow."},
                      {"differential diagnosis", "asked for"},
                      {"screens shown", titles({"Highk-rd.scr", "Highk-dx.scr", "Highkrx1.scr", "Highkrx2.scr"})}})},
    {"hyperk, a cause of pseudohyperkalemia", &hyperk, Script("5.01\rny2\rn"),
     block("hyperk", {{"summary", "K 5.01 meq/l; Thrombocytosis is present"},
                      {"measured serum potassium", "5.01 meq/l"},
                      {"potassium", "above the normal range"},
                      {"ECG", "no changes"},
                      {"cause present", "yes"},
                      {"cause", "Thrombocytosis is present."},
                      {"conclusion", "The observed hyperkalemia may be due to pseudohyperkalemia."},
                      {"differential diagnosis", "not asked for"},
                      {"screens shown", titles({"Highk-rd.scr"})}})},
    // No cause: true hyperkalemia, after the emergency's first therapy screen;
    // the user leaves after its diagnosis screen.
    {"hyperk, true hyperkalemia, left after the diagnosis screen", &hyperk, Script("7\rn nm"),
     block("hyperk", {{"summary", "K 7 meq/l; no cause; emergency; therapy screen 1 of 2 shown"},
                      {"measured serum potassium", "7 meq/l"},
                      {"potassium", "above the normal range"},
                      {"ECG", "no changes"},
                      {"emergency", "K+ >= 6.5"},
                      {"cause present", "no"},
                      {"conclusion", "true hyperkalemia"},
                      {"differential diagnosis", "shown without asking"},
                      {"screens shown", titles({"Highkrx1.scr", "Highk-rd.scr", "Highk-dx.scr"})}})},
    // ECG changes below 6.5: the first therapy screen at once, the pass
    // concluded there; the user leaves for the menu.
    {"hyperk, ECG changes, left at the emergency's therapy screen", &hyperk, Script("5.6\rym"),
     block("hyperk", {{"summary", "K 5.6 meq/l; cause not yet assessed; emergency; therapy screen 1 of 2 shown"},
                      {"measured serum potassium", "5.6 meq/l"},
                      {"potassium", "above the normal range"},
                      {"ECG", "changes"},
                      {"emergency", "ECG changes"},
                      {"conclusion", "emergency treatment shown first; cause not yet assessed"},
                      {"screens shown", titles({"Highkrx1.scr"})}})},
};

const std::string& expectedBlock(std::string_view label) {
  for (const Pass& pass : passes)
    if (label == pass.label) return pass.expected;
  throw std::logic_error("no pass " + std::string(label));
}

TEST(RecordedPasses, EachConcludedPassAppendsItsBlockAndNoScreenChanges) {
  for (const Pass& pass : passes) {
    const RecordedRun run(*pass.program, pass.script);
    EXPECT_EQ(run.text(), pass.expected) << pass.label;
    EXPECT_TRUE(sameScreens(run)) << pass.label;
    EXPECT_TRUE(run.withRecord.notices.empty()) << pass.label;
  }
}

// The line after the header sums the block up for the notes, in at most
// 100 characters: each pass of the table above, and the summaries it does
// not show.
TEST(RecordedPasses, EachBlockIsSummedUpInOneLineAfterItsHeader) {
  const auto summaryLine = [](const std::string& block) {
    const auto first = block.find('\n', block.find('\n') + 1) + 1;
    return block.substr(first, block.find('\n', first) - first);
  };
  for (const Pass& pass : passes) {
    const std::string line = summaryLine(pass.expected);
    EXPECT_TRUE(line.starts_with("summary: ")) << pass.label;
    EXPECT_LE(line.size(), 100u) << pass.label;
  }
  const struct {
    const char* label;
    const ProgramBody* program;
    Script script;
    const char* summary;
  } more[] = {
      {"hyperk, no correction below pH 7.0", &hyperk, Script("7\rn y5\r6.9\rn"),
       "summary: K 7 meq/l, pH 6.9, corrected not estimated; Acidemia...; emergency; therapy screens shown"},
      {"hyperk, ECG changes and a high potassium, then true hyperkalemia", &hyperk, Script("6.8\ryyn  "),
       "summary: K 6.8 meq/l; no cause; emergency; therapy screens shown"},
      {"hyperk, left at the first therapy screen", &hyperk, Script("6.4\rnn m"),
       "summary: K 6.4 meq/l; no cause; therapy screen 1 of 2 shown"},
      {"hyperk, a cause whose finding is whole", &hyperk, Script("5.5\rny8\rn "),
       "summary: K 5.5 meq/l; Drug effect may be present; therapy screens shown"},
      {"hypok, a longer potassium: the cut line is 100 characters", &hypok, Script("2.85\rN Y25\rNY35\rY10\r "),
       "summary: K 2.85 meq/l; renal potassium loss, bicarbonate and urine chloride...; therapy screen shown"},
  };
  for (const auto& c : more) {
    const RecordedRun run(*c.program, c.script);
    EXPECT_EQ(summaryLine(run.text()), c.summary) << c.label;
  }
}

// A sink in memory that keeps what the pass record hands it.
struct KeptBlocks : RecordSink {
  std::vector<std::string> appended;
  std::string prepared;  // the latest prepared block, until holdNothing or an append
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    appended.push_back(recordBlock(fixedTime(), program, facts));
    prepared.clear();
    return std::nullopt;
  }
  void prepare(std::string_view program, const RecordFacts& facts) override {
    prepared = recordBlock(fixedTime(), program, facts);
  }
  void holdNothing() override { prepared.clear(); }
};

// The terminal goes away after the conclusion was shown: the block that a
// signal's path writes is ready, with the screens shown up to then.
TEST(RecordedPasses, APassThatHasShownItsConclusionIsReadyWhenTheTerminalGoes) {
  const struct {
    const char* label;
    const ProgramBody* program;
    Script script;
    const char* completed;  // the pass it would have been
  } hungUp[] = {
      {"hypok, at the first page of the diagnosis", &hypok, Script("3\rN Y25\rNY20.9\r"),
       "hypok, tubular acidosis, left after the first page"},
      {"hyperk, at the differential diagnosis", &hyperk, Script("7\rn n"),
       "hyperk, true hyperkalemia, left after the diagnosis screen"},
      {"hyperk, at the offer of the differential diagnosis", &hyperk, Script("5.01\rny2\r"),
       "hyperk, a cause of pseudohyperkalemia"},
  };
  for (const auto& c : hungUp) {
    KeptBlocks kept;
    const ScriptedRun run = runScripted(*c.program, c.script, packageScreens(), &kept);
    EXPECT_TRUE(run.ranOut()) << c.label;
    EXPECT_TRUE(kept.appended.empty()) << c.label;
    EXPECT_EQ(kept.prepared, expectedBlock(c.completed)) << c.label;
  }
}

// The program is gone (its run cut short at a wait after its conclusion)
// and its console is used on: nothing of the program is called, so the
// sanitizers find nothing, and no block is prepared for it any more.
TEST(RecordedPasses, AConsoleUsedAfterItsProgramIsDestroyedIsSafe) {
  Screen screen;
  ScriptedTerminal terminal(Script("3\rN Y25\rNY20.9\r"));
  Console console(screen, terminal, packageScreens());
  KeptBlocks kept;
  console.useRecord(kept);
  EXPECT_THROW(hypokProgram.run(console), ScriptRanOut);
  EXPECT_EQ(kept.prepared, expectedBlock("hypok, tubular acidosis, left after the first page"));

  kept.prepared.clear();
  console.showScreenFile("LowK-RX.SCR");
  EXPECT_THROW(console.readKey(), ScriptRanOut);
  console.pause(std::chrono::milliseconds(1));
  EXPECT_EQ(kept.prepared, "");
  EXPECT_TRUE(kept.appended.empty());
}

TEST(RecordedPasses, ALocalScreenShownNamesItsFolderOrItsLabel) {
  TemporaryFolder local;
  std::filesystem::copy_file(std::filesystem::path(packageScreens().package) / "LowK-RX.SCR", local / "lowk-rx.scr");
  KeptBlocks kept;
  const ScreenFileFolders folders{local.path(), packageScreens().package};
  runScripted(hypok, Script("2.5\rN Y20\rY40\r "), folders, &kept);
  ASSERT_EQ(kept.appended.size(), 1u);
  const std::string& text = kept.appended[0];
  EXPECT_NE(text.find("\nlocal screens: " + local.path().string() + "\ndecision support"), std::string::npos) << text;

  // The page names the folder as its build was told, not by the path inside it.
  KeptBlocks labelled;
  runScripted(hypok, Script("2.5\rN Y20\rY40\r "), {local.path(), packageScreens().package, "ward 7 screens"},
             &labelled);
  ASSERT_EQ(labelled.appended.size(), 1u);
  EXPECT_NE(labelled.appended[0].find("\nlocal screens: ward 7 screens\ndecision support"), std::string::npos)
      << labelled.appended[0];

  // A local folder that supplied no screen shown is not named.
  KeptBlocks unused;
  runScripted(hyperk, Script("4.5\ry"), folders, &unused);
  ASSERT_EQ(unused.appended.size(), 1u);
  EXPECT_EQ(unused.appended[0].find("local screens"), std::string::npos);
}

TEST(RecordedPasses, APassCutShortWritesNothing) {
  const struct {
    const char* label;
    const ProgramBody* program;
    Script script;
  } cutShort[] = {
      {"volres, the terminal goes at the class entry", &volres,
       Script(" ").then(manInInchesAndPounds()).type("y 3")},
      {"volres, the terminal goes at the help question", &volres,
       toHelpQuestion(manInInchesAndPounds(), "3")},
      {"hypok, menu before the urine values", &hypok, Script("3\rNM")},
      {"hypok, the unannounced X before the urine values", &hypok, Script("3\rNx")},
      {"hypok, the terminal goes at the urine sodium", &hypok, Script("3\rN Y15\r")},
      {"hyperk, the potassium not confirmed", &hyperk, Script("4\rn")},
      {"hyperk, the terminal goes at the ECG question", &hyperk, Script("6.5\r")},
      {"hyperk, the terminal goes at the cause choice", &hyperk, Script("6.4\rny")},
  };
  for (const auto& c : cutShort) {
    const RecordedRun run(*c.program, c.script);
    EXPECT_EQ(run.text(), "") << c.label;
    EXPECT_TRUE(sameScreens(run)) << c.label;
    KeptBlocks kept;  // nor is anything kept ready for the way out
    runScripted(*c.program, c.script, packageScreens(), &kept);
    EXPECT_EQ(kept.prepared, "") << c.label;
  }
}

TEST(RecordedPasses, EveryPassOfARunIsAppendedOnce) {
  // volres: "R" at the closing prompt starts a second pass.
  const Script volresPasses = toClosingPrompt(womanInMetricUnits(), "3", 'y')
                                  .type("R")
                                  .then(toHelpQuestion(manInInchesAndPounds(), "1"))
                                  .type("n");
  const RecordedRun twoVolres(volres, volresPasses);
  EXPECT_EQ(twoVolres.text(), expectedBlock("volres, protocol after a hemorrhage, class 3") +
                                  expectedBlock("volres, help declined"));

  // hyperk: a pass not confirmed writes nothing, the next concluded one
  // does, once, though its repeat prompt then leaves for the menu.
  const RecordedRun hyperkPasses(hyperk, Script("4\rn6.5\re y5\r7.2\rnm"));
  EXPECT_EQ(hyperkPasses.text(), expectedBlock("hyperk, acidemia that does not account for the rise"));
  EXPECT_TRUE(hyperkPasses.withRecord.handedOverTo("orla"));
}

TEST(RecordedPasses, ABlockNotWrittenIsShownUntilTheNextKeyWithoutChangingTheScreen) {
  // The file is removed after the start: the block cannot be kept.
  const Script atClosingPrompt = toClosingPrompt(womanInMetricUnits(), "3", 'y');
  const RecordedRun run(volres, Script(atClosingPrompt).type("x"), true);
  ASSERT_EQ(run.withRecord.notices.size(), 1u);
  EXPECT_EQ(run.withRecord.notices[0].text, "record not written: the record file has been removed");
  // Shown over the closing prompt, the first wait after the conclusion.
  EXPECT_EQ(run.withRecord.notices[0].atKey, atClosingPrompt.keys().size());
  EXPECT_TRUE(sameScreens(run));
  EXPECT_FALSE(std::filesystem::exists(run.path));
}

TEST(RecordedPasses, ANoticeJustBeforeLeavingWaitsForItsKey) {
  // "m" at the continue prompt ends hyperk at once; the notice is seen first.
  const RecordedRun cutShort(hyperk, Script("7\rnm"), true);
  ASSERT_EQ(cutShort.withRecord.notices.size(), 1u);
  EXPECT_TRUE(cutShort.withRecord.ranOut());
  EXPECT_TRUE(cutShort.without.handedOverTo("orla"));

  const RecordedRun answered(hyperk, Script("7\rnm "), true);
  EXPECT_TRUE(answered.withRecord.handedOverTo("orla"));
  EXPECT_EQ(answered.withRecord.notices[0].atKey, Script("7\rnm").keys().size());
}

}  // namespace
}  // namespace lytes::test
