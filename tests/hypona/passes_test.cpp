// Whole passes of hypona, each a list of keys with the rows its screens must
// show: every path of a low sodium to its diagnosis, limits and re-lowering
// plan; the glucose and tonicity endings; a high sodium; and the check of a
// correction under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "hypona_runs.h"

namespace lytes::test {
namespace {

/// The last screen titled `title` shows `text` on `row` ("" for a blank row);
/// with `on`, the last such screen that shows `on` somewhere.
struct Shows {
  std::string title;
  int row;
  std::string text;
  std::string on = "";
};

struct Pass {
  const char* name;
  std::string keys;
  std::vector<Shows> shows;
  /// Texts that no screen of the pass may show.
  std::vector<std::string> nowhere = {};
  /// Titles that must come in this order among the screens shown.
  std::vector<std::string> titlesInOrder = {};
  bool endsAtFinalPrompt = true;
};

void PrintTo(const Pass& pass, std::ostream* out) { *out << pass.name; }

const std::string numbers = "Hyponatremia - Correction Limits";
const std::string relowering = "Hyponatremia - Rise Too Fast";
const std::string emergency = "Hyponatremia - Severe Symptoms";
const std::string moderatelySevere = "Hyponatremia - Moderately Severe";
const std::string waterDeficit = "Hypernatremia - Water Deficit";
const std::string check = "Sodium - Correction Check";
const std::string edematous = "Hyponatremia - Edematous States";
const std::string diuretics = "Hyponatremia - Diuretics or Kidney Disease";
const std::string diluteUrine = "Hyponatremia - Dilute Urine";
const std::string ketoacidosisLine = "Low sodium remains after glucose correction: check ketones, pH, K+ (DKA/HHS?).";
const std::string riskOfTheCause = "Cirrhosis, alcohol use disorder or malnutrition? (Y/N)";
const std::string symptomsStill = "Are severe symptoms still present (vomiting, seizures, coma)? (Y/N)";
const std::string stopTreatment = "Near the limit or rising too fast: stop sodium-raising treatment.";

// A man of 70 kg and 50 years at usual risk, from a sodium of 118: the numbers and the
// re-lowering plan.
const std::vector<Shows> limitsFrom118 = {
    {numbers, 3, "70 kg, man, 50 years: total body water 42 l (0.6 x weight)."},
    {numbers, 4, "Risk of osmotic demyelination: usual. Limit in the first 24 h: 10 mmol/l."},
    {numbers, 6, "LIMITS"},
    {numbers, 7, "By 24 h: no higher than 128 mmol/l. By 48 h: no higher than 136 mmol/l."},
    {numbers, 8, "Limits, not targets; 24 h from this sample."},
    {numbers, 9, ""},
    {numbers, 10, ""},
    {numbers, 12, "ESTIMATES (ADROGUE-MADIAS; REAL RISES ARE OFTEN LARGER)"},
    {numbers, 13, "One 150 ml bolus of 3%: about +1.4 mmol/l by formula; real rises often larger."},
    {numbers, 14, "In most patients below 120 the real rise was larger than the formula."},
    {numbers, 15, "In obesity the formula overstates body water: real rises are larger."},
    {numbers, 17, "SAFETY"},
    {numbers, 18, "Re-check sodium every 2-4 h (20 min after a bolus); watch the urine output."},
    {numbers, 19, "Stop all sodium-raising treatment if sodium reaches 128 before 24 h."},
    {numbers, 20, "Urine over about 100 ml/h, or near 128 early: stop 3%; desmopressin? (expert)"},
    {numbers, 22, continuePrompt},
    {relowering, 17, "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.1 mmol/l by the formula."},
    {relowering, 18, "Desmopressin 2 micrograms IV; not again within 8 h. Ask an expert."},
    {relowering, 19, "Aim: back to 128 mmol/l or below. Sodium every 1-2 h while re-lowering."},
    {relowering, 20, "Keep a fluid balance; restart nothing that raises sodium until it is stable."},
};

template <typename Item>
std::vector<Item> with(std::vector<Item> items, const std::vector<Item>& more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// Estimates a program must not print: per-litre figures of sodium-raising
// fluids, and what a volume of 3% "would use up".
const std::vector<std::string> noLitreEstimates = {"1 l of 3%", "0.9% saline:", "Ringer", "would use up"};

// A class 1, chronic low sodium of 118 at usual risk, a man of 70 kg and 50
// years: `urine` from the urine osmolality to the answer of the question of
// the cause on the last row of `screen`, then on to the re-lowering plan.
Pass riskOfTheCauseAsked(const char* name, const char* urine, const std::string& screen, bool raised) {
  const std::string keys = std::string("1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y ") + urine + " · 70⏎ M 50⏎ ·";
  std::vector<Shows> shows = {{screen, 22, riskOfTheCause}};
  if (raised)
    shows.insert(shows.end(),
                 {{numbers, 4, "Risk of osmotic demyelination: HIGH. Limit in the first 24 h: 8 mmol/l."},
                  {numbers, 5, "Risk raised to high (cirrhosis, alcohol or malnutrition): limit 8, not 10."},
                  {numbers, 7, "By 24 h: no higher than 126 mmol/l. By 48 h: no higher than 134 mmol/l."},
                  {numbers, 19, "Stop all sodium-raising treatment if sodium reaches 126 before 24 h."},
                  {relowering, 19, "Aim: back to 126 mmol/l or below. Sodium every 1-2 h while re-lowering."}});
  else
    shows.insert(shows.end(),
                 {{numbers, 4, "Risk of osmotic demyelination: usual. Limit in the first 24 h: 10 mmol/l."},
                  {numbers, 5, ""},
                  {numbers, 7, "By 24 h: no higher than 128 mmol/l. By 48 h: no higher than 136 mmol/l."}});
  return {name, keys, shows, {}, {screen, "Hyponatremia - Therapy", numbers, relowering}};
}

// Severe symptoms from a sodium of 118 without urine results, the risk
// answered `risk`, to the numbers screen for the patient `patient`.
Pass bolusFor(const char* name, const char* risk, const char* patient, const std::string& bolusLine, bool wait) {
  return {name,
          std::string("1 118⏎ 1 90⏎ Y 250⏎ 3 ") + risk + " · N · · " + patient,
          {{numbers, 13, bolusLine},
           {numbers, 21, wait ? "After one bolus, wait for the 20-minute sodium before the next." : ""},
           {numbers, 22, continuePrompt}},
          {},
          {},
          false};
}

const Pass passes[] = {
    {"severe symptoms and SIAD, to the re-lowering plan",
     "1 118⏎ 1 90⏎ Y 250⏎ 3 N · Y 450⏎ 60⏎ N 2 · · · 70⏎ M 50⏎ ·",
     with<Shows>({{emergency, 18, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (123)."},
                  {emergency, 19, "Symptoms better at +5: STOP 3%. Keep the line open; treat the cause."},
                  {emergency, 20, "Not better: 3% on, about +1 mmol/l per hour; stop at 128 at the latest."},
                  {emergency, 21, ""},
                  {emergency, 22, continuePrompt}},
                 limitsFrom118),
     with<std::string>(noLitreEstimates, {"Duration:"}),
     {"Hyponatremia - Severe Symptoms", "Hyponatremia - Volume Status", "Hyponatremia - SIAD",
      "Hyponatremia - SIAD Treatment", "Hyponatremia - Therapy", numbers, relowering}},
    {"severe symptoms without urine results",
     "1 118⏎ 1 90⏎ Y 250⏎ 3 N · N · · 70⏎ M 50⏎ ·",
     limitsFrom118,
     with<std::string>(noLitreEstimates, {"Enter the urine osmolality"}),
     {"Hyponatremia - Cause Not Yet Known", "Hyponatremia - Therapy", numbers, relowering}},
    {"mild and chronic, low effective volume",
     "1 134⏎ 1 90⏎ Y 270⏎ 1 N 2 Y 300⏎ 20⏎ 1 · · 70⏎ M 50⏎ ·",
     {{"Hyponatremia - Low Effective Volume", 20, ""},
      {numbers, 7, "By 24 h: no higher than 144 mmol/l. By 48 h: no higher than 152 mmol/l."},
      {numbers, 10, "Mild: treat the cause; do not treat the number."},
      {numbers, 13, ""},
      {relowering, 17, "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.3 mmol/l by the formula."},
      {relowering, 19, "Aim: back to 144 mmol/l or below. Sodium every 1-2 h while re-lowering."}},
     noLitreEstimates},
    {"symptoms at 130 or more put down to another cause",
     "1 134⏎ 1 90⏎ Y 270⏎ 3 N N",
     {{"Hyponatremia - Symptoms", 21, "A sodium of 130 or more seldom causes such symptoms. Look for another cause."},
      {"Hyponatremia - Symptoms", 22, "Are the symptoms still put down to the low sodium? (Y/N)"},
      {"Hyponatremia", 11, "Symptoms put down to another cause."},
      {"Hyponatremia", 17, "Duration: <1> under 48 h (documented)  <2> 48 h or more, or unknown"}},
     {"EMERGENCY"},
     {"Hyponatremia - Symptoms", "Hyponatremia - Demyelination Risk", "Hyponatremia"},
     false},
    {"symptoms at 130 or more still put down to the sodium",
     "1 134⏎ 1 90⏎ Y 270⏎ 3 Y N ·",
     {{emergency, 18, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (139)."},
      {emergency, 20, "Not better: 3% on, about +1 mmol/l per hour; stop at 139 at the latest."},
      {"Hyponatremia", 17, "Are urine osmolality and sodium results available? (Y/N)"}},
     {"Duration:"},
     {},
     false},
    {"135 is normal",
     "1 135⏎ 1 90⏎",
     {{"Serum Sodium", 15, "The serum sodium is within the normal range (135 to 145 mmol/l)."},
      {"Serum Sodium", 20, finalPrompt},
      {"Serum Sodium", 23, ""}},
     {},
     {},
     false},
    {"145 is normal",
     "1 145⏎ 1 90⏎",
     {{"Serum Sodium", 15, "The serum sodium is within the normal range (135 to 145 mmol/l)."},
      {"Serum Sodium", 20, finalPrompt}},
     {},
     {},
     false},
    {"134.9 is low",
     "1 134.9⏎ 1 90⏎",
     {{"Hyponatremia", 3, "serum sodium:                134.9 mmol/l"},
      {"Hyponatremia", 17, "Is a measured serum osmolality available? (Y/N)"}},
     {},
     {},
     false},
    {"145.1 is high",
     "1 145.1⏎ 1 90⏎",
     {{"Hypernatremia", 17, "Is the circulation compromised (shock or marked volume loss)? (Y/N)"}},
     {},
     {},
     false},
    {"a low sodium explained by the glucose",
     "1 133⏎ 1 200⏎ Y ·",
     {{"Serum Sodium", 4, "glucose:                       200 mg/dl (= 11.1 mmol/l)"},
      {"Serum Sodium", 5, "sodium, glucose-corrected:   135.4 mmol/l"},
      {"Serum Sodium", 17, "Glucose 200 mg/dl (= 11.1 mmol/l): is that right? (Y/N)"},
      {"Hyponatremia - Hyperglycemia", 3, "Measured sodium 133 mmol/l; glucose-corrected 135.4 mmol/l."},
      {"Hyponatremia - Hyperglycemia", 4, ""},
      {"Hyponatremia - Hyperglycemia", 5, "Sodium rises as glucose falls: expected, not overcorrection."},
      {"Hyponatremia - Hyperglycemia", 6, "Treat the glucose; re-check sodium and glucose together every 2-4 h."}},
     {"Whatever the cause", "Is a measured serum osmolality available?"},
     {"Serum Sodium", "Hyponatremia - Hyperglycemia"}},
    {"a glucose not confirmed is asked for again from its unit",
     "1 133⏎ 1 200⏎ N",
     {{"Serum Sodium", 4, ""}, {"Serum Sodium", 5, ""}, {"Serum Sodium", 17, "Glucose in <1> mg/dl or <2> mmol/l ?"}},
     {},
     {},
     false},
    {"a low sodium remains after correction for glucose",
     "1 118⏎ 1 300⏎ Y 250⏎ 1 N 2 Y 450⏎ 60⏎ N 2 · · · 70⏎ M 50⏎ ·",
     {{"Hyponatremia", 5, "sodium, glucose-corrected:   122.8 mmol/l"},
      {"Hyponatremia", 11, ketoacidosisLine},
      {numbers, 7, "By 24 h: no higher than 132.8 mmol/l. By 48 h: no higher than 140.8 mmol/l."},
      {numbers, 9, "Limits apply to the glucose-corrected sodium: correct each new value."},
      {numbers, 13, ""},
      {relowering, 17, "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.2 mmol/l by the formula."},
      {relowering, 19, "Aim: back to 132.8 mmol/l or below. Sodium every 1-2 h while re-lowering."}},
     {"is that right?", "Falling glucose", "room"}},
    {"severe symptoms counted from the corrected sodium",
     "1 118⏎ 1 300⏎ Y 250⏎ 3 N",
     {{emergency, 18, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (127.8)."},
      {emergency, 20, "Not better: 3% on, about +1 mmol/l per hour; stop at 130 at the latest."},
      {emergency, 21, "Limits apply to the glucose-corrected sodium: correct each new value."}},
     {},
     {},
     false},
    {"glucose in mmol/l, no osmolality, moderately severe",
     "1 126⏎ 2 13.9⏎ N N 2 N ·",
     {{"Hyponatremia", 4, "glucose:                      13.9 mmol/l (= 250.2 mg/dl)"},
      {"Hyponatremia", 5, "sodium, glucose-corrected:   129.6 mmol/l"},
      {"Hyponatremia", 11, ketoacidosisLine},
      {"Hyponatremia", 12, "No osmolality: taken as hypotonic (no other cause found)."},
      {moderatelySevere, 18, "24-h aim: a rise of about 5 mmol/l, to 134.6 mmol/l."},
      {moderatelySevere, 19, "Limit: no higher than 139.6 mmol/l by 24 h; sodium at 1, 6 and 12 h."},
      {moderatelySevere, 21, "Limits apply to the glucose-corrected sodium: correct each new value."},
      {"Hyponatremia", 17, "Are urine osmolality and sodium results available? (Y/N)"}},
     {"is that right?", "Hyperglycemic Crisis", "Duration:"},
     {},
     false},
    {"a glucose above 60 mmol/l is asked about",
     "1 118⏎ 2 90⏎",
     {{"Serum Sodium", 17, "Above 60 mmol/l (1080 mg/dl). Is the unit mmol/l? (Y/N)"}},
     {},
     {},
     false},
    {"not the unit: the unit choice again",
     "1 118⏎ 2 90⏎ N 1 90⏎",
     {{"Hyponatremia", 4, "glucose:                        90 mg/dl (= 5 mmol/l)"},
      {"Hyponatremia", 5, ""},
      {"Hyponatremia", 17, "Is a measured serum osmolality available? (Y/N)"}},
     {},
     {},
     false},
    {"0 goes back to the unit",
     "1 118⏎ 2 0⏎ 1 90⏎",
     {{"Hyponatremia", 17, "Is a measured serum osmolality available? (Y/N)"}},
     {"Glucose in mmol/l is accepted"},
     {},
     false},
    {"a glucose below 40 mg/dl is asked about",
     "1 118⏎ 1 30⏎",
     {{"Serum Sodium", 17, "Below 40 mg/dl (2.2 mmol/l). Is the unit mg/dl? (Y/N)"}},
     {},
     {},
     false},
    {"an osmolality of 275 or more asks for the effective one",
     "1 118⏎ 1 90⏎ Y 285⏎",
     {{"Hyponatremia - Not Hypotonic", 22, "Subtract urea and ethanol (mmol/l). Result below 275? (Y/N)"}},
     {},
     {},
     false},
    {"not hypotonic",
     "1 118⏎ 1 90⏎ Y 285⏎ N",
     {{"Hyponatremia - Not Hypotonic", 3, "Not hypotonic: no hypertonic saline. Treat the cause; re-measure sodium."},
      {"Hyponatremia - Not Hypotonic", 4, ""},
      {"Hyponatremia - Not Hypotonic", 6, "Whatever the cause, a rise over 10 in 24 h (8 at high risk) is a warning."}},
     {"Hyponatremia - Symptoms", "By 24 h: no higher than"}},
    {"hypotonic once urea and ethanol are subtracted",
     "1 118⏎ 1 90⏎ Y 285⏎ Y",
     {{"Hyponatremia - Symptoms", 23, "Press <1>, <2> or <3> for the symptom class :"}},
     {},
     {"Hyponatremia - Not Hypotonic", "Hyponatremia - Symptoms"},
     false},
    {"a high osmolality asks the same",
     "1 118⏎ 1 90⏎ Y 310⏎ Y 1 N 2 N",
     {{"Hyponatremia", 6, "serum osmolality:              310 mOsm/kg"},
      {"Hyponatremia", 11, "Effective osmolality below 275: taken as hypotonic."}},
     {},
     {},
     false},
    {"a non-hypotonic cause without severe symptoms",
     "1 118⏎ 1 90⏎ N Y · N",
     {{"Hyponatremia", 17, "Severe symptoms now (vomiting, seizures, coma)? (Y/N)"},
      {"Hyponatremia - Not Hypotonic", 4, "No measured osmolality: measure it, then run the assessment again."}},
     {"Subtract urea"}},
    {"a non-hypotonic cause with severe symptoms",
     "1 118⏎ 1 90⏎ N Y · Y 3 N ·",
     {{"Hyponatremia", 11, "Severe symptoms: taken as hypotonic until osmolality is measured."},
      {emergency, 18, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (123)."}},
     {},
     {"Hyponatremia - Not Hypotonic", "Hyponatremia", "Hyponatremia - Symptoms"},
     false},
    {"an osmolality far below twice the sodium is asked about",
     "1 130⏎ 1 90⏎ Y 240⏎ N 240⏎ Y 1 N 2",
     {{"Hyponatremia", 6, "serum osmolality:              240 mOsm/kg"}},
     {},
     {"Hyponatremia", "Hyponatremia - Symptoms"},
     false},
    {"dilute urine",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 100⏎",
     {{"Hyponatremia - Dilute Urine", 22, riskOfTheCause}},
     {"Enter the urine sodium"},
     {},
     false},
    {"low urine sodium, reduced volume",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 101⏎ 30⏎ 1",
     {{"Hyponatremia - Low Effective Volume", 20, ""}},
     {},
     {"Hyponatremia - Volume Status", "Hyponatremia - Low Effective Volume"},
     false},
    {"low urine sodium, normal-looking volume",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 101⏎ 30⏎ 2",
     {{"Hyponatremia - Low Effective Volume", 20,
       "Low urine sodium with normal-looking ECF: effective volume is probably low."}},
     {},
     {},
     false},
    {"urine sodium above 30 asks for diuretics",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 101⏎ 31⏎",
     {{"Hyponatremia", 8, "urine sodium:                   31 mmol/l"},
      {"Hyponatremia", 17, "Is the patient on a diuretic, or has kidney disease? (Y/N)"}},
     {},
     {},
     false},
    {"low urine sodium, expanded volume",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 25⏎ 3",
     {{"Hyponatremia - Edematous States", 22, riskOfTheCause}},
     {},
     {},
     false},
    {"diuretics",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 50⏎ Y",
     {{"Hyponatremia - Diuretics or Kidney Disease", 20, ""}},
     {},
     {},
     false},
    {"renal salt loss",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 50⏎ N 1",
     {{"Hyponatremia - Renal Salt Loss", 22, continuePrompt}},
     {},
     {},
     false},
    {"expanded volume with urine sodium above 30",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 50⏎ N 3",
     {{"Hyponatremia - Diuretics or Kidney Disease", 20,
       "Expanded ECF, urine sodium above 30: kidney disease or an undeclared diuretic?"}},
     {},
     {},
     false},
    {"moderately severe",
     "1 120⏎ 1 90⏎ Y 250⏎ 2 N ·",
     {{moderatelySevere, 18, "24-h aim: a rise of about 5 mmol/l, to 125 mmol/l."},
      {moderatelySevere, 19, "Limit: no higher than 130 mmol/l by 24 h; sodium at 1, 6 and 12 h."},
      {moderatelySevere, 21, ""},
      {"Hyponatremia", 17, "Are urine osmolality and sodium results available? (Y/N)"}},
     {},
     {},
     false},
    {"an acute fall of more than 10",
     "1 126⏎ 1 90⏎ Y 250⏎ 1 N 1 Y · Y 450⏎ 60⏎ N 2 · · · 60⏎ F 40⏎ ·",
     {{numbers, 3, "60 kg, woman, 40 years: total body water 30 l (0.5 x weight)."},
      {numbers, 7, "By 24 h: no higher than 136 mmol/l. By 48 h: no higher than 144 mmol/l."},
      {numbers, 10, ""},
      {numbers, 13, "One 150 ml bolus of 3%: about +1.9 mmol/l by formula; real rises often larger."},
      {relowering, 17, "5% glucose 10 ml/kg = 600 ml over 1 h: about -2.6 mmol/l by the formula."},
      {relowering, 19, "Aim: back to 136 mmol/l or below. Sodium every 1-2 h while re-lowering."}},
     {},
     {"Hyponatremia - Acute", "Hyponatremia - SIAD"}},
    {"sodium 105 or less is high risk without asking",
     "1 104⏎ 1 90⏎ Y 250⏎ 1",
     {{"Hyponatremia - Demyelination Risk", 20, "Sodium 105 mmol/l or less: high risk."},
      {"Hyponatremia - Demyelination Risk", 22, continuePrompt}},
     {"Is any of these present"},
     {},
     false},
    {"high risk lowers every limit",
     "1 118⏎ 1 90⏎ Y 250⏎ 3 Y · N · · 70⏎ M 50⏎ ·",
     {{emergency, 20, "Not better: 3% on, about +1 mmol/l per hour; stop at 126 at the latest."},
      {numbers, 4, "Risk of osmotic demyelination: HIGH. Limit in the first 24 h: 8 mmol/l."},
      {numbers, 7, "By 24 h: no higher than 126 mmol/l. By 48 h: no higher than 134 mmol/l."},
      {relowering, 19, "Aim: back to 126 mmol/l or below. Sodium every 1-2 h while re-lowering."}}},
    {"check: within the limit",
     "2 Y 118⏎ 121⏎ 12⏎ N",
     {{check, 3, "sodium at the start:           118 mmol/l"},
      {check, 4, "sodium now:                    121 mmol/l"},
      {check, 5, "hours since the start value:    12 h"},
      {check, 7, ""},
      {check, 8, "Within the limit: 7 mmol/l left until hour 24."},
      {check, 11, "Ceiling: 128 mmol/l at 24 h from the start value (limit 10 mmol/l)."},
      {check, 12, "Over 48 h the total must stay within 18 (16 at high risk)."},
      {check, 17, "SAFETY"},
      {check, 19, "Stop all sodium-raising treatment if sodium reaches 128 before 24 h."},
      {check, 20, "Urine over about 100 ml/h, or near 128 early: stop 3%; desmopressin? (expert)"}},
     {"Enter the weight"}},
    {"check: fallen",
     "2 Y 125⏎ 123⏎ 6⏎ N",
     {{check, 7, "The sodium has fallen by 2 mmol/l. Review fluids and the cause."}, {check, 8, ""}},
     {"Enter the weight"}},
    {"check: too early",
     "2 Y 118⏎ 119⏎ 1⏎ N",
     {{check, 7, "Too early to judge the pace; re-check within 2 h."},
      {check, 8, "Within the limit: 9 mmol/l left until hour 24."}},
     {"Enter the weight"}},
    {"check: a pace of exactly the limit",
     "2 Y 120⏎ 125⏎ 12⏎ N",
     {{check, 8, "Within the limit: 5 mmol/l left until hour 24."}},
     {"Enter the weight", "WARNING"}},
    {"check: a warning",
     "2 Y 120⏎ 128⏎ 20⏎ N N",
     {{check, 7, "WARNING: rise 8 mmol/l in 20 h; limit 10."},
      {check, 8, "Near the limit or rising too fast: stop sodium-raising treatment."},
      {check, 9, "High urine output? Desmopressin can hold sodium (expert). Sodium in 1-2 h."}},
     {"Enter the weight"}},
    {"check: over the limit, a later day, to the re-lowering plan",
     "2 N 128⏎ 137⏎ 0.5⏎ N · 70⏎ M 50⏎",
     {{check, 5, "hours since the start value:   0.5 h", "Ceiling:"},
      {check, 7, "OVER THE LIMIT: rise 9 mmol/l in 0.5 h; limit 8.", "Ceiling:"},
      {check, 8, "STOP all sodium-raising treatment now; the re-lowering plan follows.", "Ceiling:"},
      {check, 11, "Ceiling: 136 mmol/l at 24 h from the start value (limit 8 mmol/l).", "Ceiling:"},
      {check, 22, continuePrompt, "Ceiling:"},
      {check, 3, "weight:                         70 kg"},
      {relowering, 17, "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.2 mmol/l by the formula."},
      {relowering, 19, "Aim: back to 136 mmol/l or below. Sodium every 1-2 h while re-lowering."}}},
    {"check: a start of 105 or less is high risk",
     "2 Y 104⏎ 110⏎ 12⏎ · N",
     {{"Hyponatremia - Demyelination Risk", 20, "Sodium 105 mmol/l or less: high risk."},
      {check, 7, "WARNING: rise 6 mmol/l in 12 h; limit 8."}}},
    {"check: a rise over 30 is confirmed",
     "2 Y 100⏎ 131⏎ N 100⏎ 131⏎ Y",
     {{check, 17, "Enter the hours since the start value and press RETURN"}},
     {},
     {},
     false},
    {"a chronic high sodium",
     "1 160⏎ 1 90⏎ N 2 N · · 70⏎ M 50⏎",
     {{waterDeficit, 3, "70 kg, man, 50 years: total body water 42 l (0.6 x weight)."},
      {waterDeficit, 5, "Free water deficit: 6 l (to reach 140), plus ongoing losses."},
      {waterDeficit, 6, "1 l of 5% glucose: -3.7 mmol/l.  1 l of 0.45% saline: -1.9 mmol/l."},
      {waterDeficit, 8, "By 24 h: no lower than 150 mmol/l (at most 10 in 24 h)."},
      {waterDeficit, 9, "By the formula 2680 ml of 5% glucose gives that fall, plus losses."},
      {waterDeficit, 11, "Re-check sodium every 4-6 h; more often in the first hours."},
      {waterDeficit, 12, "Watch glucose if 5% glucose is used in large volumes."},
      {"Hypernatremia - Causes", 18, ""}},
     {},
     {"Hypernatremia - Causes", "Hypernatremia - Therapy", waterDeficit}},
    {"an older woman's chronic high sodium",
     "1 155⏎ 1 90⏎ N 2 N · · 60⏎ F 80⏎",
     {{waterDeficit, 5, "Free water deficit: 2.9 l (to reach 140), plus ongoing losses."},
      {waterDeficit, 6, "1 l of 5% glucose: -5.5 mmol/l.  1 l of 0.45% saline: -2.8 mmol/l."},
      {waterDeficit, 8, "By 24 h: no lower than 145 mmol/l (at most 10 in 24 h)."},
      {waterDeficit, 9, "By the formula 1800 ml of 5% glucose gives that fall, plus losses."}}},
    {"a very high sodium",
     "1 180⏎ 1 90⏎ N 2 N · · 70⏎ M 50⏎",
     {{waterDeficit, 5, "Free water deficit: 12 l (to reach 140), plus ongoing losses."},
      {waterDeficit, 6, "1 l of 5% glucose: -4.2 mmol/l.  1 l of 0.45% saline: -2.4 mmol/l."},
      {waterDeficit, 8, "By 24 h: no lower than 170 mmol/l (at most 10 in 24 h)."},
      {waterDeficit, 9, "By the formula 2380 ml of 5% glucose gives that fall, plus losses."}}},
    {"an acute high sodium",
     "1 160⏎ 1 90⏎ N 1 N · · 70⏎ M 50⏎",
     {{waterDeficit, 8, "Documented under 48 h: may be lowered by up to 1 mmol/l per hour."}, {waterDeficit, 9, ""}},
     {"no lower than", "ml of 5% glucose"}},
    {"a high sodium with glucose, shock and concentrated urine",
     "1 150⏎ 1 200⏎ Y 2 Y 700⏎ · · 70⏎ M 50⏎",
     {{"Hypernatremia", 5, "sodium, glucose-corrected:   152.4 mmol/l"},
      {"Hypernatremia - Causes", 18, "Restore circulation with isotonic fluid first."},
      {"Hypernatremia - Causes", 19, "Kidneys conserve water: extrarenal loss, low intake or sodium gain."},
      {"Hypernatremia - Causes", 20, "The true water deficit is larger than the measured sodium shows."},
      {waterDeficit, 5, "Free water deficit: 3.7 l (to reach 140), plus ongoing losses."},
      {waterDeficit, 6, "1 l of 5% glucose: -3.5 mmol/l.  1 l of 0.45% saline: -1.8 mmol/l."},
      {waterDeficit, 8, "By 24 h: no lower than 142.4 mmol/l (at most 10 in 24 h)."},
      {waterDeficit, 9, "By the formula 2820 ml of 5% glucose gives that fall, plus losses."}},
     {"is that right?"}},
    {"a high sodium with partial concentration",
     "1 150⏎ 1 200⏎ Y 2 Y 600⏎",
     {{"Hypernatremia - Causes", 19, "Partial concentration: partial diabetes insipidus or osmotic diuresis."}},
     {},
     {},
     false},
    {"a high sodium with dilute urine",
     "1 150⏎ 1 200⏎ N 2 Y 299⏎",
     {{"Hypernatremia - Causes", 18, "Dilute urine: think of diabetes insipidus (AVP deficiency or resistance)."}},
     {},
     {},
     false},
    {"a high sodium only once corrected for glucose",
     "1 144⏎ 1 200⏎ Y",
     {{"Hypernatremia", 11, "Normal measured sodium, but high once corrected for glucose."}},
     {},
     {},
     false},
    {"a hyperglycemic crisis",
     "1 118⏎ 1 1000⏎ Y ·",
     {{"Sodium - Hyperglycemic Crisis", 3, "Measured sodium 118 mmol/l; glucose-corrected 139.6 mmol/l."},
      {"Sodium - Hyperglycemic Crisis", 5, "Sodium rises as glucose falls: expected, not overcorrection."},
      {"Sodium - Hyperglycemic Crisis", 6, "Follow the DKA/HHS protocol; watch the fall in osmolality."}},
     {"Free water deficit", "no lower than", "ml of 5% glucose"}},

    // A warning in the first 24 h asks whether severe symptoms persist: they
    // are treated on, to the emergency regimen's stop for this start.
    {"check: a warning in the first 24 h asks for severe symptoms",
     "2 Y 118⏎ 123⏎ 2⏎ N",
     {{check, 7, "WARNING: rise 5 mmol/l in 2 h; limit 10."},
      {check, 8, ""},
      {check, 9, ""},
      {check, 21, symptomsStill},
      {check, 23, ""}},
     {},
     {},
     false},
    {"check: severe symptoms still present go on with 3%",
     "2 Y 118⏎ 123⏎ 2⏎ N Y",
     {{check, 7, "WARNING: rise 5 mmol/l in 2 h; limit 10."},
      {check, 8, "Not better: 3% on, about +1 mmol/l per hour; stop at 128 at the latest,"},
      {check, 9, "or as soon as the symptoms improve; sodium every 4 h, with an expert."},
      {check, 21, ""}},
     {stopTreatment}},
    {"check: without severe symptoms a warning stops the treatment",
     "2 Y 118⏎ 123⏎ 2⏎ N N",
     {{check, 8, stopTreatment},
      {check, 9, "High urine output? Desmopressin can hold sodium (expert). Sodium in 1-2 h."},
      {check, 21, ""}},
     {"3% on"}},
    {"check: severe symptoms at high risk stop at its limit",
     "2 Y 118⏎ 123⏎ 2⏎ Y Y",
     {{check, 7, "WARNING: rise 5 mmol/l in 2 h; limit 8."},
      {check, 8, "Not better: 3% on, about +1 mmol/l per hour; stop at 126 at the latest,"}}},
    // Once the sodium now has reached that stop (the ceiling, or 130), 3%
    // stops even with severe symptoms; just below it, 3% goes on.
    {"check: severe symptoms with the sodium at the stop stop 3% now",
     "2 Y 118⏎ 128⏎ 20⏎ N Y",
     {{check, 7, "WARNING: rise 10 mmol/l in 20 h; limit 10."},
      {check, 8, "Stop 3% now: the sodium has reached its stop of 128 mmol/l."},
      {check, 9, "Sodium every 2-4 h, with an expert; look for another cause of the symptoms."},
      {check, 21, ""}},
     {"3% on", stopTreatment}},
    {"check: severe symptoms at high risk with the sodium at its stop",
     "2 Y 118⏎ 126⏎ 10⏎ Y Y",
     {{check, 7, "WARNING: rise 8 mmol/l in 10 h; limit 8."},
      {check, 8, "Stop 3% now: the sodium has reached its stop of 126 mmol/l."}},
     {"3% on"}},
    {"check: severe symptoms with the sodium past the stop of 130",
     "2 Y 125⏎ 133⏎ 20⏎ N Y",
     {{check, 7, "WARNING: rise 8 mmol/l in 20 h; limit 10."},
      {check, 8, "Stop 3% now: the sodium has reached its stop of 130 mmol/l."}},
     {"3% on"}},
    {"check: severe symptoms with the sodium just below the stop",
     "2 Y 118⏎ 127.9⏎ 20⏎ N Y",
     {{check, 8, "Not better: 3% on, about +1 mmol/l per hour; stop at 128 at the latest,"}},
     {"Stop 3% now"}},
    {"check: a warning on a later day asks nothing",
     "2 N 120⏎ 127⏎ 20⏎ N",
     {{check, 7, "WARNING: rise 7 mmol/l in 20 h; limit 8."}, {check, 8, stopTreatment}},
     {symptomsStill}},
    {"check: over the limit in the first 24 h",
     "2 Y 118⏎ 130⏎ 12⏎ N · 70⏎ M 50⏎",
     {{check, 7, "OVER THE LIMIT: rise 12 mmol/l in 12 h; limit 10.", "Ceiling:"},
      {check, 8, "STOP all sodium-raising treatment now; the re-lowering plan follows.", "Ceiling:"},
      {check, 9, "", "Ceiling:"},
      {relowering, 17, "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.1 mmol/l by the formula."},
      {relowering, 19, "Aim: back to 128 mmol/l or below. Sodium every 1-2 h while re-lowering."}},
     {symptomsStill}},

    // At usual risk, an edematous, diuretic or dilute-urine cause asks for
    // cirrhosis, alcohol or malnutrition; yes lowers the limits from there.
    riskOfTheCauseAsked("edematous state, risk raised", "450⏎ 25⏎ 3 Y", edematous, true),
    riskOfTheCauseAsked("edematous state, risk kept", "450⏎ 25⏎ 3 N", edematous, false),
    riskOfTheCauseAsked("diuretics, risk raised", "450⏎ 50⏎ Y Y", diuretics, true),
    riskOfTheCauseAsked("diuretics, risk kept", "450⏎ 50⏎ Y N", diuretics, false),
    riskOfTheCauseAsked("expanded volume and urine sodium above 30, risk raised", "450⏎ 50⏎ N 3 Y", diuretics, true),
    riskOfTheCauseAsked("dilute urine, risk raised", "100⏎ Y", diluteUrine, true),
    riskOfTheCauseAsked("dilute urine, risk kept", "100⏎ N", diluteUrine, false),
    {"high risk already: no question of the cause",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 Y 2 Y 450⏎ 25⏎ 3",
     {{edematous, 22, continuePrompt}},
     {riskOfTheCause},
     {},
     false},
    {"renal salt loss: no question of the cause",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 50⏎ N 1 · · 70⏎ M 50⏎ ·",
     {{numbers, 4, "Risk of osmotic demyelination: usual. Limit in the first 24 h: 10 mmol/l."}},
     {riskOfTheCause}},

    // From a glucose above 200 mg/dl (11.1 mmol/l) a low sodium that remains
    // after the correction also asks for ketones, pH and K+.
    {"glucose 800 mg/dl with a low corrected sodium",
     "1 110⏎ 1 800⏎",
     {{"Hyponatremia", 5, "sodium, glucose-corrected:   126.8 mmol/l"},
      {"Hyponatremia", 11, ketoacidosisLine},
      {"Hyponatremia", 17, "Is a measured serum osmolality available? (Y/N)"}},
     {"is that right?", "Hyperglycemic Crisis"},
     {},
     false},
    {"glucose 200 mg/dl is not above 200",
     "1 118⏎ 1 200⏎",
     {{"Hyponatremia", 11, "A low sodium remains after correction for glucose."}},
     {ketoacidosisLine},
     {},
     false},
    {"glucose 11.1 mmol/l is not above 200 mg/dl",
     "1 118⏎ 2 11.1⏎",
     {{"Hyponatremia", 11, "A low sodium remains after correction for glucose."}},
     {ketoacidosisLine},
     {},
     false},
    {"glucose 11.2 mmol/l is above 200 mg/dl",
     "1 118⏎ 2 11.2⏎",
     {{"Hyponatremia", 11, ketoacidosisLine}},
     {},
     {},
     false},

    // Below 50 kg the bolus still to come is 2 ml/kg; two boluses that pass
    // the limit by the formula wait for the 20-minute sodium between them.
    bolusFor("30 kg woman over 65 at high risk", "Y", "30⏎ F 70⏎",
             "Each bolus still to come: 2 ml/kg = 60 ml of 3%, about +1.6 mmol/l by formula.", true),
    bolusFor("30 kg woman over 65 at usual risk", "N", "30⏎ F 70⏎",
             "Each bolus still to come: 2 ml/kg = 60 ml of 3%, about +1.6 mmol/l by formula.", false),
    bolusFor("30 kg man at high risk", "Y", "30⏎ M 50⏎",
             "Each bolus still to come: 2 ml/kg = 60 ml of 3%, about +1.2 mmol/l by formula.", false),
    bolusFor("49.9 kg at high risk", "Y", "49.9⏎ F 70⏎",
             "Each bolus still to come: 2 ml/kg = 99 ml of 3%, about +1.7 mmol/l by formula.", false),
    bolusFor("50 kg at high risk", "Y", "50⏎ F 70⏎",
             "One 150 ml bolus of 3%: about +2.5 mmol/l by formula; real rises often larger.", false),
    bolusFor("70 kg at high risk", "Y", "70⏎ M 50⏎",
             "One 150 ml bolus of 3%: about +1.4 mmol/l by formula; real rises often larger.", false),
    bolusFor("120 kg at high risk", "Y", "120⏎ M 50⏎",
             "One 150 ml bolus of 3%: about +0.8 mmol/l by formula; real rises often larger.", false),
    {"30 kg without 3%: no bolus and no wait",
     "1 118⏎ 1 90⏎ Y 250⏎ 1 Y 2 N · · 30⏎ F 70⏎",
     {{numbers, 13, ""}, {numbers, 21, ""}, {numbers, 22, continuePrompt}},
     {},
     {},
     false},

    {"a high sodium at 250 kg",
     "1 200⏎ 1 90⏎ N 2 N · · 250⏎ M 50⏎",
     {{waterDeficit, 3, "250 kg, man, 50 years: total body water 150 l (0.6 x weight)."},
      {waterDeficit, 5, "Free water deficit: 64.3 l (to reach 140), plus ongoing losses."},
      {waterDeficit, 7, "In obesity the formula overstates body water and the deficit: falls are larger."}}},
};

class Passes : public testing::TestWithParam<Pass> {};

TEST_P(Passes, ShowTheirRows) {
  const Pass& pass = GetParam();
  const ScriptedRun result = runHypona(keyWords(pass.keys));
  for (const Shows& shows : pass.shows) {
    const Screen* screen = lastTitled(result, shows.title, shows.on);
    ASSERT_NE(screen, nullptr) << "no screen titled «" << shows.title << "»";
    EXPECT_EQ(trimmedRow(*screen, shows.row), shows.text) << shows.title << ", row " << shows.row << ":\n"
                                                          << screen->dump();
  }
  for (const std::string& text : pass.nowhere) EXPECT_FALSE(showsAnywhere(result, text)) << "shows «" << text << "»";
  const std::vector<std::string> titles = titlesOf(result);
  std::size_t from = 0;
  for (const std::string& title : pass.titlesInOrder) {
    const auto at = std::find(titles.begin() + static_cast<std::ptrdiff_t>(from), titles.end(), title);
    ASSERT_NE(at, titles.end()) << "«" << title << "» not shown in order";
    from = static_cast<std::size_t>(at - titles.begin());
  }
  if (pass.endsAtFinalPrompt) {
    EXPECT_TRUE(endsAtFinalPrompt(result));
  }
  EXPECT_EQ(result.screen.bells(), 0) << "a key of the pass was refused";
  for (const Screen& screen : screensOf(result)) ASSERT_TRUE(screenIsSound(screen));
}

INSTANTIATE_TEST_SUITE_P(Hypona, Passes, testing::ValuesIn(passes), [](const testing::TestParamInfo<Pass>& param) {
  std::string name;
  for (const char ch : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

}  // namespace
}  // namespace lytes::test
