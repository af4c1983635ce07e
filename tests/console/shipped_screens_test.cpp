// The package's own screen text files, as the build installs them: the form
// every file must have, the places each program prints over, and the safety
// statements a clinician must find on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace lytes::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& name) {
  std::ifstream file(fs::path(LYTES_BUILT_SCREENS_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const std::string& name) {
  std::ifstream file(fs::path(LYTES_BUILT_SCREENS_DIR) / name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

std::string lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return text;
}

// The file's text as one line in lower case, each run of blanks and line
// ends made one blank, so that a sentence is found wherever it wraps.
std::string flowingText(const std::string& name) {
  std::string text;
  for (const char ch : lower(readFile(name))) {
    const bool blank = ch == ' ' || ch == '\n';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : ch;
  }
  return text;
}

bool isBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Where a program prints over its screen file. A row is either free from a
// column on, or (for free rows) from column 1.
struct FreeSpan {
  int row;
  int fromColumn;
};

struct ScreenForm {
  const char* name;
  std::vector<FreeSpan> free;
  /// Line 1 exactly, where the file's title is how a record names it.
  const char* title = nullptr;
};

void PrintTo(const ScreenForm& form, std::ostream* out) { *out << form.name; }

const std::vector<FreeSpan> continuePromptRow{{22, 1}};

// Whole rows the program prints over.
std::vector<FreeSpan> freeRows(std::initializer_list<int> rows) {
  std::vector<FreeSpan> spans;
  for (const int row : rows) spans.push_back({row, 1});
  return spans;
}

const ScreenForm screenForms[] = {
    // volres reads one key after the introduction; the class is typed from
    // row 23, below the file.
    {"VOLINTRO.SCR", {}},
    {"BVDEF.SCR", {}},
    // hypok: " (Y/N) " from column 22 of row 4, the cause prompt on row 23.
    {"LowK-red.SCR", {{4, 22}, {22, 1}}},
    // The continue prompt on row 22 of each diagnosis screen.
    {"LowK-NDL.SCR", continuePromptRow},
    {"LowK-eXR.SCR", continuePromptRow},
    {"LowK-HTN.SCR", continuePromptRow},
    {"LowK-RT1.SCR", continuePromptRow},
    {"LowK-RT2.SCR", continuePromptRow},
    {"LowK-CHL.SCR", continuePromptRow},
    // The closing prompt on row 23.
    {"LowK-RX.SCR", {}},
    // hyperk: "(Y/N)" at columns 16 to 20 of row 3 (nothing may follow it
    // on that row), the choice typed on row 22.
    {"Highk-rd.scr", {{3, 16}, {22, 1}}},
    // The continue prompt on row 23.
    {"Highk-dx.scr", {}},
    {"Highkrx1.scr", {}},
    // The closing prompt blanks rows 17 to 23.
    {"Highkrx2.scr", {{17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}}},
    // hypona: the continue prompt on row 22 unless a question or a choice
    // stands there or on row 23 (below the file); the program's own lines
    // on the rows named.
    {"NaINTRO.SCR", {}, "Sodium Disorders"},
    {"Na-HHS.SCR", continuePromptRow, "Sodium - Hyperglycemic Crisis"},
    {"LowNa-GLU.SCR", continuePromptRow, "Hyponatremia - Hyperglycemia"},
    {"LowNa-ISO.SCR", freeRows({20, 21, 22}), "Hyponatremia - Not Hypotonic"},
    {"LowNa-SYM.SCR", freeRows({21, 22}), "Hyponatremia - Symptoms"},
    {"LowNa-ODS.SCR", freeRows({20, 21, 22}), "Hyponatremia - Demyelination Risk"},
    {"LowNa-EMR.SCR", freeRows({18, 19, 20, 21, 22}), "Hyponatremia - Severe Symptoms"},
    {"LowNa-MOD.SCR", freeRows({18, 19, 20, 21, 22}), "Hyponatremia - Moderately Severe"},
    {"LowNa-ACU.SCR", continuePromptRow, "Hyponatremia - Acute"},
    {"LowNa-PND.SCR", continuePromptRow, "Hyponatremia - Cause Not Yet Known"},
    {"LowNa-POL.SCR", continuePromptRow, "Hyponatremia - Dilute Urine"},
    {"LowNa-VOL.SCR", {}, "Hyponatremia - Volume Status"},
    {"LowNa-LEV.SCR", freeRows({20, 22}), "Hyponatremia - Low Effective Volume"},
    {"LowNa-OED.SCR", continuePromptRow, "Hyponatremia - Edematous States"},
    {"LowNa-DIU.SCR", freeRows({20, 22}), "Hyponatremia - Diuretics or Kidney Disease"},
    {"LowNa-REN.SCR", continuePromptRow, "Hyponatremia - Renal Salt Loss"},
    {"LowNa-SI1.SCR", continuePromptRow, "Hyponatremia - SIAD"},
    {"LowNa-SI2.SCR", continuePromptRow, "Hyponatremia - SIAD Treatment"},
    {"LowNa-RX.SCR", continuePromptRow, "Hyponatremia - Therapy"},
    {"LowNa-OVR.SCR", freeRows({17, 18, 19, 20}), "Hyponatremia - Rise Too Fast"},
    {"HighNa-DX.SCR", freeRows({18, 19, 20, 22}), "Hypernatremia - Causes"},
    {"HighNa-RX.SCR", continuePromptRow, "Hypernatremia - Therapy"},
    // acidbase: the sample is chosen on row 23, below the introduction; the
    // continue prompt on row 22 of every other file; the severe pH line on
    // row 20, the potassium and bicarbonate rows of a ketoacidosis on rows 20
    // and 21, the dialysis criteria of a toxic alcohol on rows 16 to 21.
    {"AB-INTRO.SCR", {}, "Acid-Base Disorders"},
    {"AB-ACID.SCR", freeRows({20, 22}), "Acid-Base - Severe Acidemia"},
    {"AB-ALKA.SCR", freeRows({20, 22}), "Acid-Base - Severe Alkalemia"},
    {"AB-HAG.SCR", continuePromptRow, "Acid-Base - High Anion Gap Causes"},
    {"AB-DKA.SCR", freeRows({20, 21, 22}), "Acid-Base - Diabetic Ketoacidosis"},
    {"AB-KET.SCR", continuePromptRow, "Acid-Base - Other Ketoacidosis"},
    {"AB-TOX.SCR", freeRows({16, 17, 18, 19, 20, 21, 22}), "Acid-Base - Toxic Alcohol"},
    {"AB-NAG.SCR", continuePromptRow, "Acid-Base - Normal Anion Gap Causes"},
    {"AB-MAL.SCR", continuePromptRow, "Acid-Base - Metabolic Alkalosis"},
    {"AB-CLR.SCR", continuePromptRow, "Acid-Base - Chloride-Responsive Alkalosis"},
    {"AB-CLX.SCR", continuePromptRow, "Acid-Base - Chloride-Resistant Alkalosis"},
    {"AB-MCE.SCR", continuePromptRow, "Acid-Base - Mineralocorticoid Excess"},
    {"AB-RAC.SCR", continuePromptRow, "Acid-Base - Respiratory Acidosis"},
    {"AB-RAL.SCR", continuePromptRow, "Acid-Base - Respiratory Alkalosis"},
    {"AB-BIC.SCR", continuePromptRow, "Acid-Base - Bicarbonate"},
};

class ShippedScreen : public testing::TestWithParam<ScreenForm> {};

TEST_P(ShippedScreen, Has22AsciiLinesOfAtMost79Columns) {
  const std::string text = readFile(GetParam().name);
  ASSERT_FALSE(text.empty()) << "not installed";
  EXPECT_EQ(std::ranges::count(text, '\n'), 22);
  EXPECT_EQ(text.back(), '\n') << "the last line has no line end";
  const auto lines = readLines(GetParam().name);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_LE(lines[k].size(), 79u) << "line " << k + 1;
    EXPECT_TRUE(std::ranges::all_of(lines[k], [](unsigned char ch) { return ch >= 0x20 && ch <= 0x7e; }))
        << "line " << k + 1 << " holds a character that is not printable ASCII";
  }
}

TEST_P(ShippedScreen, BreaksNoWordAcrossRows) {
  // A word broken with a hyphen at the end of a row reads as two words.
  const auto lines = readLines(GetParam().name);
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos || end == 0) continue;
    EXPECT_FALSE(line[end] == '-' && std::isalpha(static_cast<unsigned char>(line[end - 1])))
        << "line " << k + 1 << " ends in a broken word: «" << line << "»";
  }
}

TEST_P(ShippedScreen, LeavesFreeWhatTheProgramPrintsOver) {
  const auto lines = readLines(GetParam().name);
  ASSERT_EQ(lines.size(), 22u);
  for (const FreeSpan& span : GetParam().free) {
    const std::string& line = lines[span.row - 1];
    const std::string rest = line.size() >= static_cast<std::size_t>(span.fromColumn) ? line.substr(span.fromColumn - 1) : "";
    EXPECT_TRUE(isBlank(rest)) << "row " << span.row << " from column " << span.fromColumn << ": «" << rest << "»";
  }
}

INSTANTIATE_TEST_SUITE_P(Installed, ShippedScreen, testing::ValuesIn(screenForms),
                         [](const testing::TestParamInfo<ScreenForm>& paramInfo) {
                           std::string name = paramInfo.param.name;
                           std::ranges::replace_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return name;
                         });

TEST(ShippedScreens, NameTheirTitleOnLineOne) {
  for (const ScreenForm& form : screenForms) {
    if (!form.title) continue;  // older screens are named by their first line as it stands
    const auto lines = readLines(form.name);
    ASSERT_FALSE(lines.empty()) << form.name;
    EXPECT_EQ(lines[0], form.title) << form.name;
  }
}

struct Statement {
  const char* name;
  const char* says;  // in lower case; blanks and line ends count as one blank
};

TEST(ShippedScreens, SayWhatKeepsThePatientSafe) {
  const Statement statements[] = {
      // Colloids: albumin alone, never hydroxyethyl starch, not in brain injury.
      {"VOLINTRO.SCR", "colloid: albumin only. do not use hydroxyethyl starch"},
      {"VOLINTRO.SCR", "(fda 2021; eu 2022)"},
      {"VOLINTRO.SCR", "no albumin in brain injury: higher mortality (safe-tbi 2007)"},
      {"BVDEF.SCR", "no hydroxyethyl starch (fda 2021, eu 2022); no albumin in tbi (safe-tbi 2007)"},
      // Bleeding: what a current protocol does first.
      {"VOLINTRO.SCR", "call the major hemorrhage protocol: red cells and plasma early, little crystalloid"},
      {"VOLINTRO.SCR",
       "tranexamic acid 1 g iv over 10 min as early as possible, never started after 3 h, then 1 g over 8 h (crash-2)"},
      {"VOLINTRO.SCR", "permissive hypotension (systolic 80-90 mmhg) only without brain injury"},
      {"VOLINTRO.SCR",
       "in severe brain injury keep map >= 80 mmhg and give no ringer's lactate or other hypotonic fluid (european trauma guideline 2023)"},
      // The deficit is a guide for the total, never a volume to give; blood
      // first only from class 3 (below 30% no blood is needed).
      {"VOLINTRO.SCR", "the deficit guides the total, given in boluses and reassessed, never a computed dose"},
      {"VOLINTRO.SCR", "hemorrhage of class 3 or more partly as blood by the protocol"},
      {"VOLINTRO.SCR", "bleeding: stop it. from class 3 call the major hemorrhage protocol"},
      {"VOLINTRO.SCR", "500 ml boluses over < 15 min and reassess after each one"},
      // Its formula and fixed volumes are an adult's; the units are a share.
      {"VOLINTRO.SCR", "adults only (30 kg or more)"},
      {"VOLINTRO.SCR", "its units of 338 ml size the deficit's blood share, not an order"},
      {"VOLINTRO.SCR", "(nice cg174)"},
      {"BVDEF.SCR", "class 5 replaces 50% of bv, more than its > 35% loss, on purpose"},
      {"BVDEF.SCR", "(4) still bleeding: major hemorrhage protocol"},
      {"BVDEF.SCR", "shock index = heart rate / systolic bp: mild shock from 0.6 (mutschler 2013)"},
      {"BVDEF.SCR", "lactate and base deficit show hypoperfusion (european trauma guideline 2023)"},
      // Severe hypokalemia is treated whatever its cause.
      {"LowK-red.SCR", "k+ < 2.5, weakness or ecg changes: iv k+ with ecg monitoring, whatever the cause"},
      // Diabetic ketoacidosis is insulin deficiency, not one of the shift causes.
      {"LowK-red.SCR", "dka insulin deficiency, not excess: total body k+ is depleted. k+ < 3.5: give k+ and hold insulin"},
      {"LowK-red.SCR", "k+ >= 3.5 (ada/easd/jbds 2024 consensus report)"},
      {"LowK-red.SCR", "n if a real loss is likely: vomiting or diuretics bring a true k+ deficit with their alkalosis"},
      {"LowK-red.SCR", "small doses in periodic paralysis (rebound high k+)"},
      // The alkalosis correction: an upper estimate, and none above pH 7.55.
      {"LowK-red.SCR", "an upper estimate (alkalosis shifts less than acidosis); none above ph 7.55"},
      {"LowK-red.SCR", "itself a danger (anderson & henrich 1987)"},
      {"LowK-red.SCR", "small oral kcl doses"},
      {"LowK-red.SCR", "no glucose-containing iv fluid"},
      // Causes 5-9 of a high potassium are real hyperkalemia.
      {"Highk-rd.scr", "emergency: k+ >= 6.5 meq/l or any ecg change - treat first (ukka 2023)"},
      {"Highk-rd.scr", "redistribution (5-9)"},
      {"Highk-rd.scr", "this is the patient's own high k+ and needs treatment: the therapy screens follow the findings"},
      {"Highk-rd.scr", "edta contamination (high k+ with very low ca)"},
      {"Highk-rd.scr", "drawn above a k+ drip"},
      // In leukocytosis heparin plasma can read high too.
      {"Highk-rd.scr", "repeat on heparin plasma (may read high in cll) or a blood gas, hand-carried"},
      {"Highk-rd.scr", "very high wbc, cll: hand-carried whole-blood gas"},
      {"Highk-rd.scr", "digoxin toxicity (give digoxin fab)"},
      {"Highk-rd.scr", "a rough estimate; none below ph 7.0"},
      // The other gaps.
      {"LowK-RT1.SCR", "with k+ < 3.5 give k+ first and hold insulin (ada/easd/jbds 2024 consensus report)"},
      {"LowK-NDL.SCR", "heart failure, cirrhosis or edema: the low urine na+ reflects the disease, not a salt deficit - give no saline"},
      {"LowK-HTN.SCR", "check the drug list first: the commonest cause is the diuretic given for the hypertension"},
      {"LowK-HTN.SCR", "aldosterone/renin ratio before spironolactone or amiloride is started"},
      {"LowK-HTN.SCR", "spironolactone (check k+ and creatinine on it)"},
      {"LowK-HTN.SCR", "(endocrine society 2025)"},
      {"LowK-HTN.SCR",
       "confirm (may be skipped with spontaneous hypokalemia, suppressed renin and a high aldosterone); adrenal ct, "
       "then adrenal vein sampling before surgery"},
      {"LowK-CHL.SCR", "aim for k+ ~3.0, mg ~0.6 mmol/l; normal is rare (kdigo 2017)"},
      {"LowK-RX.SCR", "the normal range is rarely reached: aim for k+ about 3.0 and mg about 0.6 mmol/l (kdigo 2017)"},
      {"LowK-RX.SCR", "over 10 meq/h: senior decision; continuous ecg over 20 meq/h"},
      {"LowK-RX.SCR",
       "k+ < 2.0 with ecg change or paralysis: up to 40 meq/h, only in critical care (hdu/icu) with a central line "
       "and continuous ecg (nhs scotland, us fda kcl label)"},
      {"LowK-RX.SCR", "check mg; if low, k+ stays low: give mgso4 20 mmol iv over 3 h, less if egfr < 30, recheck mg (uk mgso4 label)"},
      {"LowK-RX.SCR", "premixed bags only"},
      {"LowK-RX.SCR", "never concentrated kcl on a ward"},
      {"LowK-RX.SCR", "after a gastric chloride loss: 0.9% saline with kcl; stop the loss"},
      {"Highk-dx.scr",
       "adrenal crisis: hydrocortisone 100 mg iv now, then 200 mg/24 h, 1 l 0.9% saline in the first hour"},
      {"Highk-dx.scr", "don't wait for cortisol (society for endocrinology 2016)"},
      {"Highk-dx.scr", "tumour lysis: urate, phosphate, ldh"},
      {"Highkrx1.scr", "50 ml 50% only into a large vein"},
      {"Highkrx1.scr", "in dka or hhs follow the local dka protocol for the glucose"},
      {"Highkrx1.scr", "treat < 4.0 mmol/l (ukka 2023)"},
      {"Highkrx1.scr",
       "cardiac arrest (erc 2021): calcium chloride 10% 10 ml rapid iv, then insulin-glucose, sodium bicarbonate if severely acidotic; consider dialysis"},
      {"Highkrx1.scr", "hypoglycemia is common, most of all without diabetes, with a low glucose before, a low egfr or a low weight"},
      {"Highkrx2.scr", "patiromer 8.4 g once daily (nice ta623)"},
      {"Highkrx2.scr", "correct hypovolemia with isotonic crystalloid"},
      {"Highkrx2.scr", "k+ >= 6.0: sodium zirconium cyclosilicate 10 g orally three times daily alongside insulin-glucose (ukka 2023, nice ta599), for 72 h at most (uk label)"},
      // A low sodium: severe symptoms are treated before the cause is known.
      {"NaINTRO.SCR", "limits and estimates, not orders"},
      {"NaINTRO.SCR", "severe symptoms (vomiting, seizures, coma) are treated at once, before the cause is known"},
      {"NaINTRO.SCR", "for adults (18 years and over)"},
      {"LowNa-EMR.SCR", "emergency: treat now, before the cause is known"},
      {"LowNa-EMR.SCR", "150 ml of 3% nacl iv over 20 min"},
      {"LowNa-EMR.SCR", "2 ml/kg in place of 150 ml"},
      {"LowNa-EMR.SCR", "if it causes no delay"},
      {"LowNa-SYM.SCR", "do not let the search delay the treatment of severe symptoms"},
      {"LowNa-PND.SCR", "do not wait for them to treat symptoms"},
      // Tonicity first: no hypertonic saline where the sodium is not hypotonic.
      {"LowNa-GLU.SCR", "no hypertonic saline"},
      {"LowNa-GLU.SCR", "expected, not an overcorrection"},
      {"LowNa-ISO.SCR", "no hypertonic saline is given"},
      {"LowNa-ISO.SCR", "re-measure on a direct electrode, e.g. a blood-gas analyser"},
      {"LowNa-ISO.SCR", "effective osmolality = measured - urea - ethanol"},
      {"Na-HHS.SCR", "0.9% saline is the first fluid (jbds 2023)"},
      {"Na-HHS.SCR", "no faster than about 3-8 mosm/kg/h"},
      {"Na-HHS.SCR", "no glucose-containing fluid until glucose is below 14 mmol/l (250 mg/dl)"},
      // A glucose below the crisis branch's 250 does not exclude a ketoacidosis.
      {"Na-HHS.SCR", "also below 250: diagnosed from 200 mg/dl (11.1 mmol/l), or at any glucose in known diabetes"},
      // The limits, the risk that lowers them and the plan when one is passed.
      {"LowNa-ODS.SCR", "or not known, means high risk: a limit of 8 mmol/l"},
      {"LowNa-RX.SCR", "at most 10 mmol/l in the first 24 h, and 8 in each later 24 h"},
      {"LowNa-RX.SCR", "they are limits, not targets"},
      {"LowNa-RX.SCR", "too slow is not safe either"},
      {"LowNa-RX.SCR", "shock: resuscitate first; the limit does not delay it."},
      {"LowNa-LEV.SCR", "shock: resuscitate first; the limit does not delay it."},
      {"LowNa-REN.SCR", "shock: resuscitate first; the limit does not delay it."},
      {"LowNa-REN.SCR", "never delay hydrocortisone when a crisis is suspected"},
      {"LowNa-OVR.SCR", "passing the limit is an emergency"},
      {"LowNa-OVR.SCR", "5% glucose 10 ml/kg over 1 h"},
      {"LowNa-OVR.SCR", "desmopressin 2 micrograms iv, not more often than every 8 h"},
      {"LowNa-OVR.SCR", "re-lowering helps even after the limit was passed"},
      {"LowNa-OVR.SCR", "no free drinking while desmopressin acts"},
      {"LowNa-OVR.SCR", "in obesity use the lean weight for the 10 ml/kg"},
      {"LowNa-POL.SCR", "plan desmopressin with an expert before the 3% boluses"},
      {"LowNa-SI2.SCR", "0.9% saline may lower the sodium when the urine is concentrated"},
      // Fluid restriction risks vasospasm after a subarachnoid hemorrhage.
      {"LowNa-SI2.SCR", "first (not in sah): restrict fluid intake"},
      {"LowNa-SI2.SCR", "do not restrict fluid (vasospasm)"},
      {"LowNa-DIU.SCR", "on a diuretic the urine sodium cannot be read"},
      {"HighNa-RX.SCR", "at most 10 mmol/l in 24 h, and never below 140"},
      {"HighNa-RX.SCR", "circulation first"},
      // A blood gas: interpretation, never an order; what it does not judge.
      {"AB-INTRO.SCR", "for adults (18 years and over)"},
      {"AB-INTRO.SCR", "its pco2 is not judged"},
      {"AB-INTRO.SCR", "interpretation, not orders: no dose, rate or ventilator setting is computed"},
      {"AB-INTRO.SCR", "treat the patient, not the number"},
      {"AB-INTRO.SCR", "oxygenation is not assessed here: look at the po2 and the spo2"},
      {"AB-INTRO.SCR", "your local protocol comes first"},
      // Severe acidemia: the cause first; bicarbonate and intubation are no
      // first steps.
      {"AB-ACID.SCR", "senior help now"},
      {"AB-ACID.SCR", "potassium now"},
      {"AB-ACID.SCR", "only as the bicarbonate screen says, never for a respiratory acidosis"},
      {"AB-ACID.SCR", "intubation is dangerous in a severe metabolic acidosis"},
      {"AB-ACID.SCR", "high minute ventilation must be matched at once"},
      {"AB-ACID.SCR", "in salicylate poisoning avoid it if you can"},
      {"AB-ALKA.SCR", "senior help now"},
      {"AB-ALKA.SCR", "replace potassium (as kcl) and magnesium"},
      // A raised gap: salicylate beside a respiratory alkalosis, and ethylene
      // glycol hidden behind a lactate.
      {"AB-HAG.SCR", "salicylate until shown otherwise: a raised gap with a respiratory alkalosis"},
      {"AB-HAG.SCR", "(give thiamine)"},
      {"AB-HAG.SCR", "missed by the usual l-lactate assay"},
      {"AB-HAG.SCR", "a gas lactate far above the laboratory's (a \"lactate gap\") points to ethylene glycol"},
      {"AB-HAG.SCR", "a lactate or ketones that explain the gap do not exclude a second cause"},
      // Ketoacidosis: the protocol, the potassium before the insulin, no
      // binders, no routine bicarbonate.
      {"AB-DKA.SCR", "follow the local dka protocol now"},
      {"AB-DKA.SCR", "measure blood beta-hydroxybutyrate now"},
      {"AB-DKA.SCR", "misses beta-hydroxybutyrate"},
      {"AB-DKA.SCR", "euglycemic dka with an sglt2 inhibitor"},
      {"AB-DKA.SCR", "under 3.5: potassium first; no insulin until it is 3.5 or more"},
      {"AB-DKA.SCR", "3.5 to 5.0: potassium in the fluids; above 5.0: none yet, re-check"},
      {"AB-DKA.SCR", "(ada/easd/jbds 2024; jbds 2022, uk: 5.5 in place of 5.0)"},
      {"AB-DKA.SCR", "no potassium binders"},
      {"AB-DKA.SCR", "bicarbonate is not advised; it may be considered at ph 7.0 or less"},
      {"AB-DKA.SCR", "a normal-gap acidosis at presentation or in recovery is expected"},
      {"AB-KET.SCR", "thiamine before any glucose"},
      {"AB-KET.SCR", "dka first: with any diabetes, or an sglt2 inhibitor"},
      {"AB-KET.SCR", "look for a toxic alcohol"},
      // A toxic alcohol: the poisons centre and the antidote at once; a
      // normal osmolar gap is no all-clear.
      {"AB-TOX.SCR", "a toxic alcohol until shown otherwise. poisons centre now"},
      {"AB-TOX.SCR", "fomepizole (or ethanol) early, before the levels are back"},
      {"AB-TOX.SCR", "methanol: folic or folinic acid. ethylene glycol: thiamine and pyridoxine"},
      {"AB-TOX.SCR", "coma, seizures, new vision loss, kidney injury, an acidosis that persists"},
      {"AB-TOX.SCR", "the osmolar gap may be normal while the anion gap is high"},
      {"AB-TOX.SCR", "osmolality by freezing point"},
      {"AB-TOX.SCR", "isopropanol: an osmolar gap and ketosis without acidosis"},
      {"AB-TOX.SCR", "a gas lactate far above the laboratory's (a \"lactate gap\") points to it"},
      // The urine tests and their limits; potassium with any alkali.
      {"AB-NAG.SCR", "not read: urine na under 20; ketoanions (dka or possible dka)"},
      {"AB-NAG.SCR", "a dilute spot urine lowers it"},
      {"AB-NAG.SCR", "a measured urine ammonium beats both"},
      {"AB-NAG.SCR", "give potassium before or with the alkali"},
      {"AB-NAG.SCR", "type 4: treat the potassium (see hyperk); no potassium citrate"},
      {"AB-MAL.SCR", "urine chloride, under 20 or 20 or more, separates the two kinds"},
      {"AB-MAL.SCR", "take it before saline, and when no diuretic acts"},
      {"AB-MAL.SCR", "10 to under 20 is a grey zone"},
      {"AB-MAL.SCR", "replace potassium as kcl: citrate or bicarbonate salts worsen the alkalosis"},
      {"AB-CLR.SCR", "0.9% saline with kcl"},
      {"AB-CLR.SCR", "edema (heart failure, cirrhosis): no saline; acetazolamide if the potassium is normal"},
      {"AB-CLX.SCR", "the urine chloride is high while they act"},
      {"AB-CLX.SCR", "saline does not correct it"},
      {"AB-MCE.SCR", "best before spironolactone or amiloride is started (endocrine society 2025)"},
      // Ventilation treats a high pCO2; bicarbonate does not.
      {"AB-RAC.SCR", "ventilation is the treatment"},
      {"AB-RAC.SCR", "ph below 7.35 and pco2 above 6.5 kpa (49 mmhg) despite optimal treatment (bts/ics 2016)"},
      {"AB-RAC.SCR", "oxygen to an spo2 of 88-92% when at risk of hypercapnia (bts 2017)"},
      {"AB-RAC.SCR", "bicarbonate does not treat it"},
      {"AB-RAC.SCR", "a venous gas cannot show it: an arterial gas"},
      {"AB-RAL.SCR", "hypoxemia: check the po2 and the spo2 now"},
      {"AB-RAL.SCR", "salicylate: with a raised anion gap, salicylate until shown otherwise"},
      {"AB-RAL.SCR", "pain and anxiety: only once the others are excluded"},
      // Bicarbonate: not routine, its harms, and no dose.
      {"AB-BIC.SCR", "not routine"},
      {"AB-BIC.SCR", "by protocol and with an expert"},
      {"AB-BIC.SCR", "the trial excluded ketoacidosis, hco3 loss and respiratory acidosis"},
      {"AB-BIC.SCR", "dka: only at ph 7.0 or less"},
      {"AB-BIC.SCR", "not for a lactic acidosis alone"},
      {"AB-BIC.SCR", "its co2 must be breathed out"},
      {"AB-BIC.SCR", "no dose is computed here"},
  };
  for (const Statement& statement : statements)
    EXPECT_NE(flowingText(statement.name).find(statement.says), std::string::npos)
        << statement.name << " does not say «" << statement.says << "»";
}

TEST(ShippedScreens, SayNothingThatMisleads) {
  const Statement misleading[] = {
      // Total body potassium is depleted in diabetic ketoacidosis.
      {"LowK-red.SCR", "stays normal"},
      // Hydroxyethyl starch is no alternative to albumin.
      {"BVDEF.SCR", "albumin where"},
      {"VOLINTRO.SCR", "use albumin instead"},
      // A sentence that can be read as leaving out the insulin.
      {"Highkrx1.scr", "omit the bolus"},
      // No source gives a ceiling for potassium in Gitelman syndrome.
      {"LowK-RX.SCR", "not above 3.5"},
      {"LowK-CHL.SCR", "not above 3.5"},
      // The brain-injury harm of albumin was shown by SAFE-TBI, not SAFE.
      {"VOLINTRO.SCR", "safe 2004"},
      // 3.3 is the 2009 statement's threshold for holding insulin in
      // diabetic ketoacidosis; the 2024 consensus report named beside it
      // holds insulin below 3.5.
      {"LowK-red.SCR", "3.3"},
      {"LowK-RT1.SCR", "3.3"},
      // Mutschler 2013 grades a shock index of 0.6 to 1.0 as mild shock
      // already: "above 1" would reassure where it should not.
      {"BVDEF.SCR", "above 1 means shock"},
      // No multiple of the deficit is a volume to give: the 3-for-1
      // crystalloid rule is gone (ATLS 10th ed), and SAFE measured about 1.4:1.
      {"VOLINTRO.SCR", "5x"},
      {"VOLINTRO.SCR", "1.67"},
      // A larger donated unit read beside the count suggests fewer units.
      {"VOLINTRO.SCR", "450 ml"},
      // Unsourced figures: the deficit from 3.5 to 3.0 and the rise per dose.
      {"LowK-RX.SCR", "175"},
      {"LowK-RX.SCR", "0.25"},
      {"LowK-HTN.SCR", "6 weeks"},
      // Leaving out the glucose is a rule of one local DKA protocol only.
      {"Highkrx1.scr", ">= 20 mmol/l"},
      // Hypovolemia is corrected with isotonic crystalloid, not saline alone.
      {"Highkrx2.scr", "0.9% saline"},
      // Severe symptoms of a low sodium are never to wait for results.
      {"LowNa-EMR.SCR", "wait for"},
      {"LowNa-SYM.SCR", "wait for"},
      // 3.3 is the 2009 statement's threshold for holding insulin; this
      // screen holds it below 3.5 with the 2024 consensus report.
      {"AB-DKA.SCR", "3.3"},
      // A normal osmolar gap does not exclude a toxic alcohol seen late.
      {"AB-TOX.SCR", "excludes a toxic"},
      {"AB-HAG.SCR", "excludes a toxic"},
      // Rebreathing into a bag hides a hypoxemia, the first cause to find.
      {"AB-RAL.SCR", "rebreath"},
      // No bicarbonate deficit: its space grows with the severity, and it
      // invites the routine use the evidence does not support.
      {"AB-BIC.SCR", "deficit"},
      {"AB-ACID.SCR", "deficit"},
  };
  for (const Statement& statement : misleading)
    EXPECT_EQ(flowingText(statement.name).find(statement.says), std::string::npos)
        << statement.name << " says «" << statement.says << "»";
}

// The screens of a low sodium give a bolus of 3% saline, never a rate: an
// infusion rate of 3% is a prescription the program does not make.
TEST(ShippedScreens, GiveNoInfusionRateOfHypertonicSaline) {
  for (const char* name : {"NaINTRO.SCR", "Na-HHS.SCR", "LowNa-GLU.SCR", "LowNa-ISO.SCR", "LowNa-SYM.SCR",
                           "LowNa-ODS.SCR", "LowNa-EMR.SCR", "LowNa-MOD.SCR", "LowNa-ACU.SCR", "LowNa-PND.SCR",
                           "LowNa-POL.SCR", "LowNa-VOL.SCR", "LowNa-LEV.SCR", "LowNa-OED.SCR", "LowNa-DIU.SCR",
                           "LowNa-REN.SCR", "LowNa-SI1.SCR", "LowNa-SI2.SCR", "LowNa-RX.SCR", "LowNa-OVR.SCR",
                           "HighNa-DX.SCR", "HighNa-RX.SCR"}) {
    const std::string text = flowingText(name);
    // Each sentence that names 3% saline, up to its full stop.
    for (std::size_t at = text.find("3%"); at != std::string::npos; at = text.find("3%", at + 1)) {
      const std::size_t begin = text.rfind(". ", at);
      const std::size_t end = text.find(". ", at);
      const std::string sentence = text.substr(begin == std::string::npos ? 0 : begin, end - begin);
      EXPECT_EQ(sentence.find("/h"), std::string::npos) << name << ": «" << sentence << "»";
    }
  }
}

// A blood gas is interpreted, never treated by numbers: no dose, volume,
// infusion rate or ventilator setting on any of the acid-base screens.
TEST(ShippedScreens, GiveNoDoseRateOrVentilatorSettingForABloodGas) {
  const char* const orders[] = {" ml", "ml/", "/h", "/min", "mg/kg", "meq/kg", "mmol/kg", "per hour",
                                "per kg", "units", "tidal", "peep", "ipap", "epap", "fio2", "breaths",
                                "respiratory rate", "l/min", "0.5 x"};
  for (const char* name : {"AB-INTRO.SCR", "AB-ACID.SCR", "AB-ALKA.SCR", "AB-HAG.SCR", "AB-DKA.SCR",
                           "AB-KET.SCR", "AB-TOX.SCR", "AB-NAG.SCR", "AB-MAL.SCR", "AB-CLR.SCR",
                           "AB-CLX.SCR", "AB-MCE.SCR", "AB-RAC.SCR", "AB-RAL.SCR", "AB-BIC.SCR"}) {
    const std::string text = flowingText(name);
    ASSERT_FALSE(text.empty()) << name << " not installed";
    for (const char* order : orders) EXPECT_EQ(text.find(order), std::string::npos) << name << " says «" << order << "»";
  }
}

TEST(ShippedScreens, TellTheUserWhatToPress) {
  const auto intro = readLines("VOLINTRO.SCR");
  ASSERT_EQ(intro.size(), 22u);
  EXPECT_NE(lower(intro[21]).find("any key"), std::string::npos);
  const auto classes = readLines("BVDEF.SCR");
  ASSERT_EQ(classes.size(), 22u);
  EXPECT_NE(classes[21].find("RETURN"), std::string::npos);
  EXPECT_NE(classes[21].find("1 to 5"), std::string::npos);
}

TEST(ShippedScreens, ListTheCausesWithTheProgramsNumbers) {
  const auto listsInOrder = [](const std::vector<std::string>& lines, const std::vector<std::string>& causes) {
    std::string text;
    for (const auto& line : lines) text += lower(line) + "\n";
    std::size_t from = 0;
    for (std::size_t n = 0; n < causes.size(); ++n) {
      const auto at = text.find(lower(causes[n]), from);
      if (at == std::string::npos) return false;
      from = at;
    }
    return true;
  };
  EXPECT_TRUE(listsInOrder(readLines("LowK-red.SCR"),
                           {"1", "alkalosis", "2", "insulin", "3", "b12", "4", "periodic paralysis", "5", "barium"}));
  EXPECT_TRUE(listsInOrder(readLines("Highk-rd.scr"),
                           {"1", "leukocytosis", "2", "thrombocytosis", "3", "hemolysis", "4", "ischemic", "5",
                            "acidemia", "6", "insulin", "7", "necrosis", "8", "drug", "9", "periodic paralysis"}));
}

// The README's table of screen text files: every shipped file, once, with
// its first line as its title, as the record names the screens shown.
TEST(ShippedScreens, AreListedInTheReadmeWithTheirTitles) {
  std::ifstream readme(fs::path(LYTES_SOURCE_DIR) / "README.md");
  std::map<std::string, std::string> listed;  // file name -> title
  for (std::string line; std::getline(readme, line);) {
    if (!line.starts_with("| `")) continue;
    const auto nameEnd = line.find('`', 3);
    const auto titleEnd = line.find(" |", nameEnd + 4);
    if (nameEnd == std::string::npos || titleEnd == std::string::npos || line.compare(nameEnd, 4, "` | ") != 0) continue;
    const std::string name = line.substr(3, nameEnd - 3);
    if (!name.ends_with(".SCR") && !name.ends_with(".scr")) continue;
    EXPECT_TRUE(listed.emplace(name, line.substr(nameEnd + 4, titleEnd - nameEnd - 4)).second) << name << " twice";
  }
  std::size_t shipped = 0;
  for (const auto& entry : fs::directory_iterator(LYTES_BUILT_SCREENS_DIR)) {
    ++shipped;
    const std::string name = entry.path().filename().string();
    const auto lines = readLines(name);
    ASSERT_FALSE(lines.empty()) << name;
    std::string title;
    for (const char ch : lines.front())
      if (ch != ' ' || (!title.empty() && title.back() != ' ')) title += ch;
    if (title.ends_with(' ')) title.pop_back();
    ASSERT_TRUE(listed.contains(name)) << name << " is not in the README's table of screens";
    EXPECT_EQ(listed.at(name), title) << name;
  }
  EXPECT_EQ(listed.size(), shipped) << "the README lists a screen that is not shipped";
}

}  // namespace
}  // namespace lytes::test
