#include "marked_lines.h"

#include <string_view>

#include "program_chain.h"

namespace lytes::test {

namespace {
// From the menu: 1 volres, 2 hypok, 3 hyperk, 4 hypona, 5 acidbase.

// volres for a woman of 175 cm and 88 kg, not obese, to the class typed
// `lossClass`, help asked for, with the hemorrhage answer.
Script volresProtocol(std::string_view lossClass, char hemorrhage) {
  return Script("1 ").left().type("175\r88\rfny ").type(lossClass).type("\ry").type(std::string(1, hemorrhage));
}

// hypona: a low sodium of 118 with a glucose of 90 mg/dl, hypotonic (250),
// with the symptom class `symptoms` typed.
Script hyponaLowSodium(std::string_view symptoms) { return Script("41118\r190\rY250\r").type(symptoms); }
// The SIAD pass of severe symptoms to the numbers for a man of 70 kg, 50 years.
Script hyponaSevereToNumbers() { return hyponaLowSodium("3N Y450\r60\rN2   70\rM50\r"); }
// hypona's check of a correction in the first 24 h, from 118.
Script hyponaCheck(std::string_view now) { return Script("42Y118\r").type(now); }

// acidbase: a DKA with a high potassium (pH 7.16, pCO2 18 mmHg, HCO3 6.3),
// up to its toxic alcohol question; and a toxic alcohol by its osmolar gap
// (pH 7.05, pCO2 24 mmHg, HCO3 6.5) up to the Gap Acid screen's lines.
Script acidbaseKetoacidosis() {
  return Script("517.16\r118\r6.3\r Y132\r98\r5.8\rY140\r  Y1.8\rY5.2\r1450\rY305\r228\r3");
}
Script acidbaseToxicAlcohol() { return Script("517.05\r124\r6.5\r  Y138\r96\r4.6\rY138\r  Y2.1\rY0.3\r25.5\rY328\r15\r110\r"); }
}  // namespace

const std::vector<MarkedLinesCase>& markedLinesCases() {
  static const std::vector<MarkedLinesCase> cases = {
      {"volres: no hemorrhage, the boluses",
       volresProtocol("3", 'n'),
       {"Crystalloid, a balanced solution", "reassess; repeat while the patient responds"},
       {"Estimated Normal Blood Volume", "Estimated Volume Replacement", "1) The deficit guides the total",
        "Deficit to guide the total", "Albumin 5% only", "never in brain injury", "SUGGESTED REPLACEMENT"}},
      {"volres: a bleeding of class 2, boluses and tranexamic acid",
       volresProtocol("2", 'y'),
       {"Bleeding: find and stop it", "blood if bleeding goes on", "Trauma: tranexamic acid 1 g"},
       {"Volume loss is due to hemorrhage", "Deficit to guide the total", "(CRASH-2)."}},
      {"volres: a major hemorrhage",
       volresProtocol("4", 'y'),
       {"Bleeding: stop it; call the major hemorrhage protocol", "Crystalloid at most 1000 ml",
        "Trauma: tranexamic acid 1 g", "The protocol gives plasma to red cells", "1.5 g/l, ionised calcium"},
       {"early. The deficit's blood share", "(CRASH-2). No Ringer's lactate", "Estimated Volume Loss"}},
      {"volres: a child's weight refused",
       Script("1 60\r65\rmny"),
       {"volres is for adults", "protocol (NICE NG29"},
       {"Height :", "Weight :", "Press <M> for main menu"}},
      {"hypok: a loss assessment without a urine potassium, what to send",
       Script("23\rY4Y N"),
       {"Cause not yet known: send a spot urine K+"},
       {"measured serum potassium:"}},
      {"hypok: the values of a loss assessment are not marked",
       Script("23\rY4Y Y15\r"),
       {},
       {"measured serum potassium:", "urine potassium:"}},
      {"hyperk: ECG changes",
       Script("36.8\ry y7\r"),
       {"ECG changes of hyperkalemia are an emergency"},
       {"measured serum potassium:", "Tissue necrosis is present.", "The observed hyperkalemia may be due to",
        "Do you want a differential diagnosis"}},
      {"hyperk: 6.5 or more with a normal ECG",
       Script("36.6\rn y7\r"),
       {"K+ >= 6.5 is an emergency, normal ECG or not"},
       {"measured serum potassium:"}},
      {"hyperk: no ECG yet, the reminder on the first therapy screen",
       Script("36.6\re"),
       {"No ECG yet: do a 12-lead ECG now."},
       {}},
      {"hyperk: 6.5 or more with no ECG yet",
       Script("36.6\re y7\r"),
       {"K+ >= 6.5 is an emergency: ECG now"},
       {"The observed hyperkalemia may be due to"}},
      {"hyperk: 6.0 or more",
       Script("36.2\rny3\r"),
       {"K+ >= 6.0: a repeat K+"},
       {"Sample hemolysis is present."}},
      {"hyperk: 6.0 or more with no ECG yet",
       Script("36.2\rey3\r"),
       {"K+ >= 6.0: ECG and a repeat K+"},
       {"Sample hemolysis is present."}},
      {"hyperk: a shift explains, nothing to mark",
       Script("36.2\rny7\r"),
       {},
       {"A shift is still the patient's own high K+"}},
      {"hyperk: a severe low potassium",
       Script("31.2\ry"),
       {"Below 2.5 or with ECG change: IV K+"},
       {"The serum potassium concentration is below", "The patient is hypokalemic", "A value this low is rarely real",
        "Press <M> for Main Menu"}},
      {"hypona: the emergency treatment of severe symptoms",
       hyponaLowSodium("3N"),
       {"150 ml 3% over 20 min", "Not better: 3% on, about +1 mmol/l per hour"},
       {"Symptoms better at +5"}},
      {"hypona: the limits and the bolus of severe symptoms",
       hyponaSevereToNumbers(),
       {"Risk of osmotic demyelination:", "By 24 h: no higher than", "One 150 ml bolus of 3%",
        "Stop all sodium-raising treatment if"},
       {"70 kg, man, 50 years", "LIMITS", "Limits, not targets", "ESTIMATES", "In most patients below 120",
        "In obesity the formula", "SAFETY", "Re-check sodium every 2-4 h", "Urine over about 100 ml/h"}},
      {"hypona: the re-lowering plan",
       hyponaSevereToNumbers().type(" "),
       {"5% glucose 10 ml/kg =", "Desmopressin 2 micrograms IV"},
       {"Aim: back to", "Keep a fluid balance", "FOR THIS PATIENT:"}},
      {"hypona: the 2 ml/kg bolus below 50 kg, and the wait between boluses",
       hyponaLowSodium("3Y N  30\rF70\r"),
       {"Each bolus still to come: 2 ml/kg", "After one bolus, wait for the 20-minute sodium"},
       {"30 kg, woman, 70 years"}},
      {"hypona: moderately severe symptoms",
       hyponaLowSodium("2N"),
       {"Limit: no higher than"},
       {"24-h aim: a rise of about 5 mmol/l"}},
      {"hypona: a check over the limit",
       hyponaCheck("130\r12\rN"),
       {"OVER THE LIMIT:", "STOP all sodium-raising treatment now", "Ceiling:", "Stop all sodium-raising treatment if"},
       {"sodium at the start:", "sodium now:", "hours since the start value:", "Over 48 h the total"}},
      {"hypona: a warning with severe symptoms still present",
       hyponaCheck("123\r2\rNY"),
       {"WARNING:", "Not better: 3% on, about +1 mmol/l per hour", "or as soon as the symptoms improve"},
       {"sodium now:"}},
      {"hypona: severe symptoms with the sodium at the stop",
       hyponaCheck("128\r20\rNY"),
       {"WARNING:", "Stop 3% now"},
       {"sodium now:", "Sodium every 2-4 h"}},
      {"hypona: a warning without severe symptoms",
       hyponaCheck("123\r2\rNN"),
       {"WARNING:"},
       {"Near the limit or rising too fast", "High urine output?"}},
      {"hypona: a check within the limit", hyponaCheck("121\r12\rN"), {"Ceiling:"}, {"Within the limit:"}},
      {"hypona: a chronic high sodium",
       Script("41160\r190\rN2N  70\rM50\r"),
       {"By 24 h: no lower than"},
       {"Free water deficit:", "1 l of 5% glucose:", "By the formula", "Re-check sodium every 4-6 h"}},
      {"hypona: an acute high sodium",
       Script("41160\r190\rN1N  70\rM50\r"),
       {"Documented under 48 h: may be lowered"},
       {"Free water deficit:"}},
      {"acidbase: a severe acidemia",
       Script("517.05\r124\r6.5\r"),
       {"pH 7.05 = H+ 89.1 nmol/l (normal 40): severe acidemia."},
       {"Acid-Base - Severe Acidemia"}},
      {"acidbase: a toxic alcohol by the osmolar gap",
       acidbaseToxicAlcohol(),
       {"Osmolar gap: 31.5 mOsm/kg: over 10"},
       {"Lactate 2.1:", "Ketones 0.3:", "Not explained by lactate", "Calculated osmolality", "glucose:"}},
      {"acidbase: the dialysis criteria this patient meets",
       acidbaseToxicAlcohol().type(" "),
       {"pH 7.05: 7.15 or less", "Anion gap 35.5: over 24", "Gap with K 40.1: over 27"},
       {"BY THE NUMBERS NOW", "EG osmolar gap limits", "Osmolar gap 31.5: 50 or less"}},
      {"acidbase: a diabetic ketoacidosis",
       acidbaseKetoacidosis(),
       {"Ketones with glucose 11.1 mmol/l or more"},
       {"Ketones 5.2:", "Osmolar gap: 6 mOsm/kg: 10 or less", "Could this be methanol"}},
      {"acidbase: the potassium of a DKA",
       acidbaseKetoacidosis().type("N"),
       {"Potassium 5.8: over 5.0"},
       {"pH 7.16: over 7.0"}},
      {"acidbase: the summary of a DKA",
       acidbaseKetoacidosis().type("N   "),
       {"Diabetic ketoacidosis: follow the local DKA protocol now.", "Potassium 5.8: DKA:"},
       {"Arterial sample:", "1. Metabolic acidosis", "Anion gap 27.7 mmol/l", "Bicarbonate: not routine",
        "Treat the cause", "In hyperk: DKA"}},
      {"acidbase: a low potassium without a ketoacidosis is not marked",
       Script("517.29\r130\r14\r Y139\r115\r3.1\rY24.1\r  Y0.2\r190\r Y45\r30\r110\rY5.2\rY420\r1200\rN  "),
       {},
       {"Potassium 3.1 is low", "1. Metabolic acidosis, normal anion gap.", "Bicarbonate: not routine"}},
  };
  return cases;
}

Screen screenOfCase(const MarkedLinesCase& markedCase) {
  ScriptedTerminal terminal(markedCase.keys);
  try {
    const ChainEnding ending = runChain("orla", terminal, packageScreens(), nullptr);
    return ending.screen;
  } catch (const ScriptRanOut&) {
  }
  return terminal.atKeys.back();
}

std::optional<int> rowBeginning(const Screen& screen, const std::string& text) {
  std::optional<int> found;
  for (int row = 1; row <= scrollBottomRow; ++row) {
    if (!screen.row(row).starts_with(text)) continue;
    if (found) return std::nullopt;
    found = row;
  }
  return found;
}

bool rowIsMarked(const Screen& screen, int row) {
  bool shown = false;
  for (int column = 1; column <= screenColumns; ++column) {
    if (screen.at(row, column) == ' ') continue;
    shown = true;
    if (!screen.bold(row, column)) return false;
  }
  return shown;
}

bool rowIsPlain(const Screen& screen, int row) {
  bool shown = false;
  for (int column = 1; column <= screenColumns; ++column) {
    if (screen.bold(row, column)) return false;
    shown = shown || screen.at(row, column) != ' ';
  }
  return shown;
}

}  // namespace lytes::test
