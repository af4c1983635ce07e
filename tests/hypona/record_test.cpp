// The record of hypona's passes: the block of each way a pass concludes, in
// the file as the terminal writes it; the later facts missing when the user
// leaves after the conclusion; nothing for a pass left before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hypona_runs.h"
#include "record_file.h"
#include "temporary_folder.h"
#include "version.h"

namespace lytes::test {
namespace {

std::string fixedTime() { return "2026-12-22T09:14:05+01:00"; }

/// The file's text after a run with a record.
struct RecordedRun {
  TemporaryFolder folder;
  std::filesystem::path path = folder / "record.txt";
  ScriptedRun result;

  explicit RecordedRun(const char* keys) {
    RecordFile record(path.string(), fixedTime);
    result = runHypona(keyWords(keys), &record);
  }
  std::string text() const { return fileText(path); }
};

std::string block(const std::string& lines) {
  return fixedTime() + " hypona\nlytes version: " + std::string(packageVersion()) + "\n" + lines +
         "decision support: not a prescription\n\n";
}

struct Pass {
  const char* name;
  const char* keys;
  std::string expected;  // the file's whole text
};

void PrintTo(const Pass& pass, std::ostream* out) { *out << pass.name; }

const Pass passes[] = {
    {"severe symptoms and SIAD", "1 118⏎ 1 90⏎ Y 250⏎ 3 N · Y 450⏎ 60⏎ N 2 · · · 70⏎ M 50⏎ ·",
     block("summary: Na 118 mmol/l; SIAD; symptom class 3; 24-h limit 10 mmol/l\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: 250 mOsm/kg\n"
           "symptom class: 3 (severe)\n"
           "risk of osmotic demyelination: usual\n"
           "limit in the first 24 h: 10 mmol/l\n"
           "first-hour target: 123 mmol/l\n"
           "3% stop at the latest: 128 mmol/l\n"
           "urine results available: yes\n"
           "urine osmolality: 450 mOsm/kg\n"
           "urine sodium: 60 mmol/l\n"
           "diuretic or kidney disease: no\n"
           "extracellular volume: normal\n"
           "weight: 70 kg\n"
           "sex: man\n"
           "age: 50 years\n"
           "total body water: 42 l\n"
           "ceiling at 24 h: 128 mmol/l\n"
           "ceiling at 48 h: 136 mmol/l\n"
           "one 150 ml bolus of 3%: +1.4 mmol/l\n"
           "5% glucose for re-lowering: 700 ml\n"
           "fall by formula: -2.1 mmol/l\n"
           "diagnosis: SIAD\n"
           "conclusion: hypotonic hyponatremia, SIAD\n"
           "screens shown: Sodium Disorders; Hyponatremia - Symptoms; Hyponatremia - Demyelination Risk; "
           "Hyponatremia - Severe Symptoms; Hyponatremia - Volume Status; Hyponatremia - SIAD; "
           "Hyponatremia - SIAD Treatment; Hyponatremia - Therapy; Hyponatremia - Rise Too Fast\n")},
    {"glucose in mmol/l, moderately severe, left after the diagnosis", "1 126⏎ 2 13.9⏎ N N 2 Y · N M",
     block("summary: Na 126 mmol/l, corrected 129.6; cause not yet known; symptom class 2; 24-h limit 8 mmol/l\n"
           "path: new assessment\n"
           "serum sodium: 126 mmol/l\n"
           "glucose: 13.9 mmol/l\n"
           "glucose in mg/dl: 250.2 mg/dl\n"
           "sodium, glucose-corrected: 129.6 mmol/l\n"
           "serum osmolality: not measured\n"
           "non-hypotonic cause: no\n"
           "symptom class: 2 (moderately severe)\n"
           "risk of osmotic demyelination: high\n"
           "limit in the first 24 h: 8 mmol/l\n"
           "24-h aim: 134.6 mmol/l\n"
           "urine results available: no\n"
           "diagnosis: cause not yet known\n"
           "conclusion: hypotonic hyponatremia, cause not yet known\n"
           "screens shown: Sodium Disorders; Hyponatremia - Symptoms; Hyponatremia - Demyelination Risk; "
           "Hyponatremia - Moderately Severe; Hyponatremia - Cause Not Yet Known\n")},
    {"mild, acute fall, symptoms put down to another cause", "1 134⏎ 1 90⏎ Y 270⏎ 2 N N 1 Y · Y 100⏎ N M",
     block("summary: Na 134 mmol/l; dilute urine...; symptom class 1; 24-h limit 10 mmol/l\n"
           "path: new assessment\n"
           "serum sodium: 134 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: 270 mOsm/kg\n"
           "symptom class: 1 (none or mild)\n"
           "symptoms put down to the low sodium: no\n"
           "risk of osmotic demyelination: usual\n"
           "limit in the first 24 h: 10 mmol/l\n"
           "duration: under 48 h (documented)\n"
           "fall of more than 10 mmol/l: yes\n"
           "urine results available: yes\n"
           "urine osmolality: 100 mOsm/kg\n"
           "cirrhosis, alcohol use disorder or malnutrition: no\n"
           "diagnosis: dilute urine (water intake beyond excretion)\n"
           "conclusion: hypotonic hyponatremia, dilute urine (water intake beyond excretion)\n"
           "screens shown: Sodium Disorders; Hyponatremia - Symptoms; Hyponatremia - Demyelination Risk; "
           "Hyponatremia - Acute; Hyponatremia - Dilute Urine; Hyponatremia - Therapy\n")},
    // The emergency figures stay as the screen showed them at usual risk;
    // the cause raises the risk for what follows.
    {"severe symptoms, the risk raised by an edematous state", "1 118⏎ 1 90⏎ Y 250⏎ 3 N · Y 450⏎ 25⏎ 3 Y · 70⏎ M 50⏎ ·",
     block("summary: Na 118 mmol/l; edematous state; symptom class 3; 24-h limit 8 mmol/l\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: 250 mOsm/kg\n"
           "symptom class: 3 (severe)\n"
           "risk of osmotic demyelination: usual\n"
           "limit in the first 24 h: 10 mmol/l\n"
           "first-hour target: 123 mmol/l\n"
           "3% stop at the latest: 128 mmol/l\n"
           "urine results available: yes\n"
           "urine osmolality: 450 mOsm/kg\n"
           "urine sodium: 25 mmol/l\n"
           "extracellular volume: expanded\n"
           "risk raised to high: cirrhosis, alcohol or malnutrition\n"
           "new limit in the first 24 h: 8 mmol/l\n"
           "weight: 70 kg\n"
           "sex: man\n"
           "age: 50 years\n"
           "total body water: 42 l\n"
           "ceiling at 24 h: 126 mmol/l\n"
           "ceiling at 48 h: 134 mmol/l\n"
           "one 150 ml bolus of 3%: +1.4 mmol/l\n"
           "5% glucose for re-lowering: 700 ml\n"
           "fall by formula: -2.1 mmol/l\n"
           "diagnosis: edematous state\n"
           "conclusion: hypotonic hyponatremia, edematous state\n"
           "screens shown: Sodium Disorders; Hyponatremia - Symptoms; Hyponatremia - Demyelination Risk; "
           "Hyponatremia - Severe Symptoms; Hyponatremia - Volume Status; Hyponatremia - Edematous States; "
           "Hyponatremia - Therapy; Hyponatremia - Rise Too Fast\n")},
    {"severe symptoms at 30 kg and high risk: the bolus by weight and the wait",
     "1 118⏎ 1 90⏎ Y 250⏎ 3 Y · N · · 30⏎ F 70⏎ · ·",
     block("summary: Na 118 mmol/l; cause not yet known; symptom class 3; 24-h limit 8 mmol/l\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: 250 mOsm/kg\n"
           "symptom class: 3 (severe)\n"
           "risk of osmotic demyelination: high\n"
           "limit in the first 24 h: 8 mmol/l\n"
           "first-hour target: 123 mmol/l\n"
           "3% stop at the latest: 126 mmol/l\n"
           "urine results available: no\n"
           "weight: 30 kg\n"
           "sex: woman\n"
           "age: 70 years\n"
           "total body water: 13.5 l\n"
           "ceiling at 24 h: 126 mmol/l\n"
           "ceiling at 48 h: 134 mmol/l\n"
           "one 2 ml/kg bolus of 3%: 60 ml, +1.6 mmol/l\n"
           "after one bolus: wait for the 20-minute sodium before the next\n"
           "5% glucose for re-lowering: 300 ml\n"
           "fall by formula: -2.6 mmol/l\n"
           "diagnosis: cause not yet known\n"
           "conclusion: hypotonic hyponatremia, cause not yet known\n"
           "screens shown: Sodium Disorders; Hyponatremia - Symptoms; Hyponatremia - Demyelination Risk; "
           "Hyponatremia - Severe Symptoms; Hyponatremia - Cause Not Yet Known; Hyponatremia - Therapy; "
           "Hyponatremia - Rise Too Fast\n")},
    {"within the normal range", "1 140⏎ 1 90⏎ ·",
     block("summary: Na 140 mmol/l; within the normal range\n"
           "path: new assessment\n"
           "serum sodium: 140 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "conclusion: The serum sodium is within the normal range (135 to 145 mmol/l).\n"
           "screens shown: Sodium Disorders\n")},
    {"explained by glucose", "1 133⏎ 1 200⏎ Y · ·",
     block("summary: Na 133 mmol/l, corrected 135.4; low sodium explained by high glucose\n"
           "path: new assessment\n"
           "serum sodium: 133 mmol/l\n"
           "glucose: 200 mg/dl\n"
           "glucose unit confirmed: yes\n"
           "sodium, glucose-corrected: 135.4 mmol/l\n"
           "conclusion: low sodium explained by high glucose\n"
           "screens shown: Sodium Disorders; Hyponatremia - Hyperglycemia\n")},
    {"a hyperglycemic crisis", "1 118⏎ 1 1000⏎ Y · ·",
     block("summary: Na 118 mmol/l, corrected 139.6; hyperglycemic crisis, DKA/HHS protocol\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 1000 mg/dl\n"
           "glucose unit confirmed: yes\n"
           "sodium, glucose-corrected: 139.6 mmol/l\n"
           "conclusion: hyperglycemic crisis, DKA/HHS protocol\n"
           "screens shown: Sodium Disorders; Sodium - Hyperglycemic Crisis\n")},
    {"not hypotonic, no osmolality measured", "1 118⏎ 1 90⏎ N Y · N ·",
     block("summary: Na 118 mmol/l; not hypotonic, no hypertonic saline\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: not measured\n"
           "non-hypotonic cause: yes\n"
           "severe symptoms now: no\n"
           "conclusion: not hypotonic, no hypertonic saline\n"
           "screens shown: Sodium Disorders; Hyponatremia - Not Hypotonic\n")},
    {"not hypotonic, left at its screen", "1 118⏎ 1 90⏎ N Y M",
     block("summary: Na 118 mmol/l; not hypotonic, no hypertonic saline\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: not measured\n"
           "non-hypotonic cause: yes\n"
           "conclusion: not hypotonic, no hypertonic saline\n"
           "screens shown: Sodium Disorders; Hyponatremia - Not Hypotonic\n")},
    {"not hypotonic by the effective osmolality", "1 118⏎ 1 90⏎ Y 285⏎ N ·",
     block("summary: Na 118 mmol/l; not hypotonic, no hypertonic saline\n"
           "path: new assessment\n"
           "serum sodium: 118 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "serum osmolality: 285 mOsm/kg\n"
           "effective osmolality below 275: no\n"
           "conclusion: not hypotonic, no hypertonic saline\n"
           "screens shown: Sodium Disorders; Hyponatremia - Not Hypotonic\n")},
    {"a chronic high sodium", "1 160⏎ 1 90⏎ N 2 Y 700⏎ · · 70⏎ M 50⏎ ·",
     block("summary: Na 160 mmol/l; hypernatremia, chronic; free water deficit 6 l\n"
           "path: new assessment\n"
           "serum sodium: 160 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "duration: 48 h or more, or unknown\n"
           "urine results available: yes\n"
           "urine osmolality: 700 mOsm/kg\n"
           "circulation compromised: no\n"
           "weight: 70 kg\n"
           "sex: man\n"
           "age: 50 years\n"
           "total body water: 42 l\n"
           "free water deficit: 6 l\n"
           "1 l of 5% glucose: -3.7 mmol/l\n"
           "1 l of 0.45% saline: -1.9 mmol/l\n"
           "floor at 24 h: 150 mmol/l\n"
           "5% glucose for that fall: 2680 ml\n"
           "conclusion: hypernatremia, chronic\n"
           "screens shown: Sodium Disorders; Hypernatremia - Causes; Hypernatremia - Therapy\n")},
    {"a correction check within the limit", "2 Y 118⏎ 121⏎ 12⏎ N ·",
     block("summary: Na 118 to 121 mmol/l in 12 h; within the limit; limit 10 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: usual\n"
           "within the first 24 h: yes\n"
           "sodium at the start: 118 mmol/l\n"
           "sodium now: 121 mmol/l\n"
           "hours since the start value: 12 h\n"
           "rise: 3 mmol/l\n"
           "limit: 10 mmol/l\n"
           "ceiling: 128 mmol/l\n"
           "conclusion: within the limit\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk\n")},
    {"a correction warning with severe symptoms still present", "2 Y 118⏎ 123⏎ 2⏎ N Y ·",
     block("summary: Na 118 to 123 mmol/l in 2 h; WARNING; limit 10 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: usual\n"
           "within the first 24 h: yes\n"
           "sodium at the start: 118 mmol/l\n"
           "sodium now: 123 mmol/l\n"
           "hours since the start value: 2 h\n"
           "rise: 5 mmol/l\n"
           "limit: 10 mmol/l\n"
           "ceiling: 128 mmol/l\n"
           "severe symptoms still present: yes\n"
           "advice: Not better: 3% on, about +1 mmol/l per hour; stop at 128 at the latest, or as soon as the "
           "symptoms improve; sodium every 4 h, with an expert.\n"
           "conclusion: WARNING\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk\n")},
    {"a correction warning with severe symptoms at the stop", "2 Y 118⏎ 128⏎ 20⏎ N Y ·",
     block("summary: Na 118 to 128 mmol/l in 20 h; WARNING; limit 10 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: usual\n"
           "within the first 24 h: yes\n"
           "sodium at the start: 118 mmol/l\n"
           "sodium now: 128 mmol/l\n"
           "hours since the start value: 20 h\n"
           "rise: 10 mmol/l\n"
           "limit: 10 mmol/l\n"
           "ceiling: 128 mmol/l\n"
           "severe symptoms still present: yes\n"
           "advice: Stop 3% now: the sodium has reached its stop of 128 mmol/l. Sodium every 2-4 h, with an "
           "expert; look for another cause of the symptoms.\n"
           "conclusion: WARNING\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk\n")},
    {"a correction warning without severe symptoms", "2 Y 118⏎ 123⏎ 2⏎ N N ·",
     block("summary: Na 118 to 123 mmol/l in 2 h; WARNING; limit 10 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: usual\n"
           "within the first 24 h: yes\n"
           "sodium at the start: 118 mmol/l\n"
           "sodium now: 123 mmol/l\n"
           "hours since the start value: 2 h\n"
           "rise: 5 mmol/l\n"
           "limit: 10 mmol/l\n"
           "ceiling: 128 mmol/l\n"
           "severe symptoms still present: no\n"
           "advice: Near the limit or rising too fast: stop sodium-raising treatment. High urine output? "
           "Desmopressin can hold sodium (expert). Sodium in 1-2 h.\n"
           "conclusion: WARNING\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk\n")},
    {"a correction over the limit, to the re-lowering plan", "2 N 128⏎ 137⏎ 0.5⏎ N · 70⏎ M 50⏎ ·",
     block("summary: Na 128 to 137 mmol/l in 0.5 h; OVER THE LIMIT; limit 8 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: usual\n"
           "weight: 70 kg\n"
           "sex: man\n"
           "age: 50 years\n"
           "total body water: 42 l\n"
           "5% glucose for re-lowering: 700 ml\n"
           "fall by formula: -2.2 mmol/l\n"
           "within the first 24 h: no\n"
           "sodium at the start: 128 mmol/l\n"
           "sodium now: 137 mmol/l\n"
           "hours since the start value: 0.5 h\n"
           "rise: 9 mmol/l\n"
           "limit: 8 mmol/l\n"
           "ceiling: 136 mmol/l\n"
           "conclusion: OVER THE LIMIT\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk; Hyponatremia - Rise Too Fast\n")},
    {"a correction that has fallen, at a start of 105 or less", "2 Y 104⏎ 100⏎ 6⏎ · ·",
     block("summary: Na 104 to 100 mmol/l in 6 h; fallen; limit 8 mmol/l\n"
           "path: correction check\n"
           "risk of osmotic demyelination: high (sodium 105 or less)\n"
           "within the first 24 h: yes\n"
           "sodium at the start: 104 mmol/l\n"
           "sodium now: 100 mmol/l\n"
           "hours since the start value: 6 h\n"
           "rise: -4 mmol/l\n"
           "limit: 8 mmol/l\n"
           "ceiling: 112 mmol/l\n"
           "conclusion: fallen\n"
           "screens shown: Sodium Disorders; Hyponatremia - Demyelination Risk\n")},
    // Left before the conclusion: at the first screen, at the emergency
    // treatment, and after the not-hypotonic screen once the sodium was taken
    // as hypotonic after all.
    {"left at the first screen", "M", ""},
    {"left at the emergency treatment", "1 118⏎ 1 90⏎ Y 250⏎ 3 N M", ""},
    {"left once taken as hypotonic after all", "1 118⏎ 1 90⏎ Y 285⏎ Y 3 N M", ""},
    {"left at the causes of a high sodium is concluded", "1 150⏎ 1 90⏎ Y 1 N M",
     block("summary: Na 150 mmol/l; hypernatremia, acute\n"
           "path: new assessment\n"
           "serum sodium: 150 mmol/l\n"
           "glucose: 90 mg/dl\n"
           "duration: under 48 h (documented)\n"
           "urine results available: no\n"
           "circulation compromised: yes\n"
           "conclusion: hypernatremia, acute\n"
           "screens shown: Sodium Disorders; Hypernatremia - Causes\n")},
};

class Records : public testing::TestWithParam<Pass> {};

TEST_P(Records, HoldTheBlockOfEachConcludedPass) {
  const RecordedRun run(GetParam().keys);
  EXPECT_EQ(run.text(), GetParam().expected);
  // The screens are those of the run without a record.
  const ScriptedRun without = runHypona(keyWords(GetParam().keys));
  EXPECT_EQ(run.result.atKeys, without.atKeys);
}

INSTANTIATE_TEST_SUITE_P(Hypona, Records, testing::ValuesIn(passes), [](const testing::TestParamInfo<Pass>& param) {
  std::string name;
  for (const char ch : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// A sink that keeps what the console prepares at each wait: the block a
// hang-up would still write.
class PreparedRecord : public RecordSink {
 public:
  std::optional<std::string> append(std::string_view, const RecordFacts& facts) override {
    appended.push_back(facts);
    return std::nullopt;
  }
  void prepare(std::string_view, const RecordFacts& facts) override { prepared = facts; }
  std::vector<RecordFacts> appended;
  std::optional<RecordFacts> prepared;
};

TEST(Record, AConcludedPassIsReadyForAHangUpAndAppendedOnce) {
  PreparedRecord record;
  // At the continue prompt of the SIAD screen: concluded, not yet appended.
  runHypona(keyWords("1 118⏎ 1 90⏎ Y 250⏎ 3 N · Y 450⏎ 60⏎ N 2"), &record);
  ASSERT_TRUE(record.prepared);
  EXPECT_TRUE(record.appended.empty());
  EXPECT_EQ(record.prepared->back().name, "screens shown");

  PreparedRecord early;
  runHypona(keyWords("1 118⏎ 1 90⏎ Y 250⏎ 3 N"), &early);
  EXPECT_FALSE(early.prepared) << "nothing is ready before the conclusion";

  PreparedRecord whole;
  const ScriptedRun result = runHypona(keyWords("2 Y 118⏎ 121⏎ 12⏎ N R"), &whole);
  EXPECT_TRUE(result.ranOut()) << "the pass begins again in this run";
  EXPECT_EQ(whole.appended.size(), 1u);

  // The pass begun again keeps a block of its own, with none of the last one's facts.
  PreparedRecord two;
  runHypona(keyWords("2 Y 118⏎ 121⏎ 12⏎ N R 1 135⏎ 1 90⏎ M"), &two);
  ASSERT_EQ(two.appended.size(), 2u);
  const auto valueOf = [](const RecordFacts& facts, std::string_view name) -> std::string {
    for (const RecordFact& fact : facts)
      if (fact.name == name) return fact.value;
    return "(none)";
  };
  EXPECT_EQ(valueOf(two.appended[0], "path"), "correction check");
  EXPECT_EQ(valueOf(two.appended[1], "path"), "new assessment");
  EXPECT_EQ(valueOf(two.appended[1], "serum sodium"), "135 mmol/l");
  for (const char* name : {"within the first 24 h", "sodium at the start", "sodium now", "hours since the start value",
                           "risk of osmotic demyelination", "rise", "limit"})
    EXPECT_EQ(valueOf(two.appended[1], name), "(none)") << name;
}

}  // namespace
}  // namespace lytes::test
