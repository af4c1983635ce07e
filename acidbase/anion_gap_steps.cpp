// The electrolytes and the anion gap, then the path it leads to: a raised
// gap (the delta ratio, lactate and ketones, the osmolar gap, the toxic
// alcohol question and the screens that follow), a normal-gap acidosis (the
// ketones, then the urine), or a metabolic alkalosis (the urine chloride).
#include <string>

#include "acidbase.h"
#include "acidbase_numbers.h"
#include "screen_rows.h"
#include "thresholds.h"
#include "toxic_alcohol.h"

namespace lytes {

namespace ab = acidbase;

namespace {
std::string text(double x) { return ab::shownText(x); }
std::string inMmol(double x) { return "(= " + text(ab::round1(x)) + " mmol/l)"; }

// The rows of the anion gap screen.
constexpr int gapRow = 8;
constexpr int correctedRow = 9;
constexpr int normalRow = 10;
constexpr int lowGapRow = 11;
constexpr int gapVerdictRow = 12;
constexpr int highNormalRow = 13;
// The high anion gap screen.
constexpr int gapRiseRow = 3;
constexpr int fallRow = 4;
constexpr int ratioRow = 5;
constexpr int bandRow = 6;
constexpr int roughGuideRow = 8;
// The lines of the Gap Acid and Ketones screens.
constexpr int lactateRow = 10;
constexpr int ketoneRow = 11;
constexpr int explanationRow = 12;
constexpr int calculatedRow = 13;
constexpr int osmolarGapRow = 14;
constexpr int ketoacidosisRow = 15;
constexpr int hyperosmolarRow = 16;
// The free rows of "AB-TOX.SCR" and "AB-DKA.SCR".
constexpr int toxicHeadingRow = 16;
constexpr int dkaPotassiumRow = 20;
// The normal-gap urine lines.
constexpr int urineGapRow = 10;
constexpr int urineGapReadRow = 11;
constexpr int urineOsmolalRow = 12;
constexpr int urineOsmolalReadRow = 13;
constexpr int urinePhRow = 14;
constexpr int conclusionRow = 16;
constexpr int potassiumAdviceRow = 17;
// The metabolic alkalosis lines.
constexpr int chlorideRow = 11;
constexpr int alkalosisPotassiumRow = 12;
}  // namespace

void AcidBase::assessAnionGap() {
  startScreen("Acid-Base - Anion Gap");
  if (!askYesNo(ab::rows::prompt, "Are sodium and chloride results from the same time available? (Y/N)")) {
    updateRecord();
    return;
  }
  blankRows(ab::rows::prompt, ab::rows::prompt);
  p_.sodium = *enterValue(ab::Item::serumSodium);
  showValueLine(ab::Item::serumSodium, p_.sodium);
  p_.chloride = *enterValue(ab::Item::serumChloride);
  showValueLine(ab::Item::serumChloride, p_.chloride);
  p_.potassium = *enterValue(ab::Item::serumPotassium);
  showValueLine(ab::Item::serumPotassium, p_.potassium);
  p_.electrolytes = true;
  if (askYesNo(ab::rows::prompt, "Is an albumin result available? (Y/N)")) {
    for (;;) {
      const char unit = askChoiceOf(ab::rows::prompt, "Albumin in <1> g/l or <2> g/dl ?", "12");
      const ab::Item item = unit == '1' ? ab::Item::albuminGPerL : ab::Item::albuminGPerDl;
      const std::optional<double> albumin = enterValueWithUnit(item);
      if (!albumin) continue;
      p_.albumin = *albumin;
      p_.albuminUnit = unit == '1' ? ab::AlbuminUnit::gPerL : ab::AlbuminUnit::gPerDl;
      const std::string other = text(ab::albuminInOtherUnit(*albumin, p_.albuminUnit));
      showValueLine(item, *albumin, unit == '1' ? "(= " + other + " g/dl)" : "(= " + other + " g/l)");
      break;
    }
  }
  blankRows(ab::rows::prompt, ab::rows::prompt);
  p_.anionGap = ab::anionGap(p_.sodium, p_.chloride, p_.bicarbonate);
  p_.anionGapWithPotassium = ab::anionGapWithPotassium(p_.sodium, p_.potassium, p_.chloride, p_.bicarbonate);
  const std::optional<double> albuminGPerL =
      p_.albumin ? std::optional<double>(ab::albuminGPerL(*p_.albumin, p_.albuminUnit)) : std::nullopt;
  p_.correctedGap = ab::correctedAnionGap(p_.anionGap, albuminGPerL);
  printAt(gapRow, "Anion gap (Na - Cl - HCO3): " + text(p_.anionGap) +
                      " mmol/l. With potassium: " + text(p_.anionGapWithPotassium) + " mmol/l.");
  printAt(correctedRow, p_.albumin ? "Albumin-corrected (+0.25 per g/l below 40): " + text(p_.correctedGap) + " mmol/l."
                                   : "No albumin: a low albumin hides a raised gap (+2.5 per 10 g/l).");
  printAt(normalRow, "Normal here: up to 12 (16 with potassium); your laboratory's may be lower.");
  if (ab::lowGap(p_.anionGap)) printAt(lowGapRow, "A gap below 3: check the values; paraprotein, lithium, bromide?");
  if (raisedGap()) {
    printAt(gapVerdictRow, "Raised anion gap: a high anion gap acidosis.");
  } else if (metabolicAcidosis()) {
    printAt(gapVerdictRow, "Gap not raised: a normal anion gap acidosis.");
    if (ab::highNormalGap(p_.correctedGap))
      printAt(highNormalRow, "Gap " + text(p_.correctedGap) +
                                 ": high-normal; on current analysers it may be raised: lactate, ketones?");
  } else {
    printAt(gapVerdictRow, "Gap not raised.");
  }
  updateRecord();
  askContinueOrMenu();
}

void AcidBase::showDeltaScreen() {
  startScreen("Acid-Base - High Anion Gap");
  const double rise = ab::gapRise(p_.correctedGap);
  printAt(gapRiseRow, "Gap above normal: " + text(rise) + " mmol/l (" + text(p_.correctedGap) + " - 12).");
  p_.deltaRatio = ab::deltaRatio(p_.correctedGap, p_.bicarbonate);
  const bool highPco2 = respiratoryAcidosis();
  if (p_.deltaRatio) {
    printAt(fallRow, "HCO3 fall from 24: " + text(ab::bicarbonateFall(p_.bicarbonate)) + " mmol/l (24 - " +
                         text(p_.bicarbonate) + ").");
    printAt(ratioRow, "Delta ratio: " + text(*p_.deltaRatio) + " (gap rise / HCO3 fall).");
    const ab::DeltaBand band = ab::deltaBand(*p_.deltaRatio);
    p_.extraNormalGap = ab::normalGapAcidosisAsWell(band);
    p_.deltaAlkalosis = ab::deltaAlkalosis(band, highPco2);
    switch (band) {
      case ab::DeltaBand::underPoint4:
        printAt(bandRow, "Under 0.4: mostly a normal anion gap acidosis; the gap part is small.");
        break;
      case ab::DeltaBand::point4ToUnderPoint8:
        printAt(bandRow, "0.4 to under 0.8: a normal anion gap acidosis as well.");
        break;
      case ab::DeltaBand::point8To2:
        printAt(bandRow, "0.8 to 2: a high anion gap acidosis alone (lactic near 1.6).");
        break;
      case ab::DeltaBand::over2:
        printAt(bandRow, highPco2 ? "Over 2: the high pCO2 raises HCO3; or a metabolic alkalosis as well."
                                  : "Over 2: a metabolic alkalosis as well (or a high HCO3 before).");
        break;
    }
  } else {
    p_.deltaAlkalosis = ab::deltaAlkalosis(std::nullopt, highPco2);
    printAt(fallRow, "HCO3 " + text(p_.bicarbonate) + ": not below 24 despite the raised gap.");
    printAt(bandRow, highPco2 ? "The high pCO2 raises HCO3; or a metabolic alkalosis as well."
                              : "A metabolic alkalosis as well: it hides the fall in HCO3.");
  }
  printAt(roughGuideRow, "A rough guide: the ratio varies within one disorder (Kraut 2007).");
  updateRecord();
  askContinueOrMenu();
}

void AcidBase::askKetones() {
  p_.ketonesAsked = true;
  if (askYesNo(ab::rows::prompt, "Is a blood ketone (beta-hydroxybutyrate) result available? (Y/N)")) {
    p_.ketones.blood = *enterValue(ab::Item::ketones);
    showValueLine(ab::Item::ketones, *p_.ketones.blood);
  } else {
    const char strip = askChoiceOf(ab::rows::prompt,
                                   "Urine ketone strip: <1> 2+ or more  <2> under 2+  <3> not done ?", "123");
    p_.ketones.strip = strip == '1'   ? ab::UrineKetones::twoPlusOrMore
                       : strip == '2' ? ab::UrineKetones::underTwoPlus
                                      : ab::UrineKetones::notDone;
  }
  enterGlucose();
}

void AcidBase::enterGlucose() {
  for (;;) {
    const char unit = askChoiceOf(ab::rows::prompt, "Glucose in <1> mg/dl or <2> mmol/l ?", "12");
    const ab::Item item = unit == '1' ? ab::Item::glucoseMgPerDl : ab::Item::glucoseMmolPerL;
    const std::optional<double> glucose = enterValueWithUnit(item);
    if (!glucose) continue;
    p_.glucose = *glucose;
    p_.glucoseUnit = unit == '1' ? ab::GlucoseUnit::mgPerDl : ab::GlucoseUnit::mmolPerL;
    const std::string other = text(ab::glucoseInOtherUnit(*glucose, p_.glucoseUnit));
    showValueLine(item, *glucose, unit == '1' ? "(= " + other + " mmol/l)" : "(= " + other + " mg/dl)");
    return;
  }
}

void AcidBase::askDiabetes() {
  const bool atEdge = ab::glucoseAtDkaLevel(*p_.glucose, p_.glucoseUnit);
  if (ab::diabetesQuestionAsked(p_.ketones, atEdge))
    p_.knownDiabetes = askYesNo(ab::rows::prompt, "Known diabetes, or an SGLT2 drug (a -gliflozin)? (Y/N)");
  blankRows(ab::rows::prompt, ab::rows::prompt);
  p_.ketoacidosis = ab::ketoacidosis(p_.ketones, atEdge, p_.knownDiabetes);
}

void AcidBase::enterOsmolality() {
  if (!askYesNo(ab::rows::prompt, "Is a measured serum osmolality available? (Y/N)")) return;
  for (;;) {
    const double osmolality = *enterValue(ab::Item::serumOsmolality);
    if (const auto question = ab::osmolalityQuestion(osmolality, p_.sodium))
      if (!askYesNo(ab::rows::prompt, *question)) continue;
    p_.osmolality = osmolality;
    showValueLine(ab::Item::serumOsmolality, osmolality);
    break;
  }
  for (;;) {
    const char unit = askChoiceOf(ab::rows::prompt, "Urea as <1> urea mmol/l  <2> BUN mg/dl  <3> urea mg/dl ?", "123");
    const ab::Item item = unit == '1' ? ab::Item::ureaMmolPerL : unit == '2' ? ab::Item::bunMgPerDl : ab::Item::ureaMgPerDl;
    const std::optional<double> urea = enterValue(item);
    if (!urea) continue;
    p_.urea = *urea;
    p_.ureaUnit = unit == '1' ? ab::UreaUnit::ureaMmolPerL : unit == '2' ? ab::UreaUnit::bunMgPerDl : ab::UreaUnit::ureaMgPerDl;
    showValueLine(item, *urea, unit == '1' ? "" : inMmol(ab::ureaMmolPerL(*urea, p_.ureaUnit)));
    break;
  }
  for (;;) {
    const char unit = askChoiceOf(ab::rows::prompt, "Ethanol: <1> mmol/l  <2> mg/dl  <3> not measured or none ?", "123");
    if (unit == '3') {
      p_.ethanolUnit = ab::EthanolUnit::none;
      break;
    }
    const ab::Item item = unit == '1' ? ab::Item::ethanolMmolPerL : ab::Item::ethanolMgPerDl;
    const std::optional<double> ethanol = enterValue(item);
    if (!ethanol) continue;
    p_.ethanol = *ethanol;
    p_.ethanolUnit = unit == '1' ? ab::EthanolUnit::mmolPerL : ab::EthanolUnit::mgPerDl;
    showValueLine(item, *ethanol, unit == '1' ? "" : inMmol(ab::ethanolMmolPerL(*ethanol, p_.ethanolUnit)));
    break;
  }
  blankRows(ab::rows::prompt, ab::rows::prompt);
  p_.calculatedOsmolality = ab::calculatedOsmolality(
      p_.sodium, ab::glucoseMmolPerL(*p_.glucose, p_.glucoseUnit), ab::ureaMmolPerL(*p_.urea, p_.ureaUnit),
      ab::ethanolMmolPerL(p_.ethanol.value_or(0), p_.ethanolUnit));
  p_.osmolarGap = ab::osmolarGap(*p_.osmolality, *p_.calculatedOsmolality);
}

void AcidBase::showKetoneLines() {
  if (p_.ketones.blood) {
    const double ketones = *p_.ketones.blood;
    const ab::KetoneBand band = ab::ketoneBand(ketones);
    printAt(ketoneRow, "Ketones " + text(ketones) +
                           (band == ab::KetoneBand::ketoacidosis ? ": ketoacidosis (3 or more)."
                            : band == ab::KetoneBand::ketosis    ? ": raised, under 3: ketosis, not a ketoacidosis alone."
                                                                 : ": not raised (under 0.6)."));
  } else if (p_.ketones.strip == ab::UrineKetones::twoPlusOrMore) {
    printAt(ketoneRow, "Urine ketones 2+ or more: ketoacidosis level (ADA/EASD/JBDS 2024).");
  } else if (p_.ketones.strip == ab::UrineKetones::underTwoPlus) {
    printAt(ketoneRow, "Urine ketones under 2+: DKA unlikely; measure blood ketones if in doubt.");
  } else {
    printAt(ketoneRow, "No blood ketones (a urine strip misses beta-hydroxybutyrate): measure them.");
  }
  switch (p_.ketoacidosis) {
    case ab::Ketoacidosis::diabetic:
      printMarkedAt(ketoacidosisRow, ab::glucoseAtDkaLevel(*p_.glucose, p_.glucoseUnit)
                                         ? "Ketones with glucose 11.1 mmol/l or more: diabetic ketoacidosis."
                                         : "Ketones with known diabetes or an SGLT2 drug: diabetic ketoacidosis.");
      break;
    case ab::Ketoacidosis::possibleDiabetic:
      printMarkedAt(ketoacidosisRow, "Possible DKA: no ketone result: measure blood ketones now; potassium first.");
      break;
    case ab::Ketoacidosis::other:
      printAt(ketoacidosisRow, "Ketoacidosis without diabetes: alcohol or starvation.");
      break;
    case ab::Ketoacidosis::none:
      break;
  }
}

void AcidBase::assessGapAcid() {
  showDeltaScreen();
  startScreen("Acid-Base - Gap Acid");
  if (askYesNo(ab::rows::prompt, "Is a lactate result available? (Y/N)")) {
    p_.lactate = *enterValue(ab::Item::lactate);
    showValueLine(ab::Item::lactate, *p_.lactate);
  }
  askKetones();
  enterOsmolality();
  askDiabetes();
  if (p_.lactate) {
    const ab::LactateBand band = ab::lactateBand(*p_.lactate);
    printAt(lactateRow, "Lactate " + text(*p_.lactate) +
                            (band == ab::LactateBand::lacticAcidosis ? ": lactic acidosis (4 or more)."
                             : band == ab::LactateBand::raised       ? ": raised (2 to under 4)."
                                                                     : ": not raised (under 2)."));
  }
  showKetoneLines();
  switch (ab::gapExplanation(p_.lactate, p_.ketones, ab::gapRise(p_.correctedGap))) {
    case ab::GapExplanation::explained:
      break;
    case ab::GapExplanation::measureLactateAndKetones:
      printAt(explanationRow, "Measure lactate and ketones: the commonest causes of a raised gap.");
      break;
    case ab::GapExplanation::lactateExplainsPart:
      printAt(explanationRow, "Lactate explains only part of the gap: kidney failure? a toxin?");
      break;
    case ab::GapExplanation::notExplained:
      printAt(explanationRow, "Not explained by lactate or ketones: kidney failure? a toxin?");
      break;
  }
  if (p_.osmolality) {
    printAt(calculatedRow, "Calculated osmolality (2 Na + glucose + urea + ethanol): " +
                               text(*p_.calculatedOsmolality) + " mOsm/kg.");
    const std::string gap = "Osmolar gap: " + text(*p_.osmolarGap) + " mOsm/kg: ";
    switch (ab::osmolarGapBand(*p_.osmolarGap)) {
      case ab::OsmolarGapBand::raised:
        printMarkedAt(osmolarGapRow, gap + "over 10: a toxic alcohol until shown otherwise.");
        break;
      case ab::OsmolarGapBand::belowMinus10:
        printAt(osmolarGapRow, gap + "below -10: check the values and the method.");
        break;
      case ab::OsmolarGapBand::notRaised:
        printAt(osmolarGapRow, gap + "10 or less: a late toxic alcohol is not excluded.");
        break;
    }
  } else {
    printAt(osmolarGapRow, "No measured osmolality: a toxic alcohol is not excluded.");
  }
  if (hyperosmolar()) printMarkedAt(hyperosmolarRow, "HHS, or mixed DKA and HHS: follow the protocol.");
  updateRecord();
  if (toxicByGap()) {
    askContinueOrMenu();
  } else {
    p_.toxicAlcoholSuspected =
        askYesNo(ab::rows::prompt, "Could this be methanol or ethylene glycol (history, vision, no cause)? (Y/N)");
    updateRecord();
  }
  if (toxicAlcohol()) showToxicAlcoholScreen();
  if (diabeticKetoacidosis() || possibleDiabeticKetoacidosis())
    showDkaScreen();
  else if (ketoacidosisLevel())
    showScreenAndContinue("AB-KET.SCR");
  showScreenAndContinue("AB-HAG.SCR");
  if (p_.extraNormalGap) showScreenAndContinue("AB-NAG.SCR");
}

void AcidBase::showToxicAlcoholScreen() {
  console_.showScreenFile("AB-TOX.SCR");
  printAt(toxicHeadingRow, "BY THE NUMBERS NOW (EXTRIP); coma, seizures, vision loss, AKI count too:");
  printAt(toxicHeadingRow + 1, "EG osmolar gap limits: 50 with fomepizole, 20 with ethanol, 10 with neither.");
  // A line that meets a dialysis criterion is a limit for this patient.
  const auto criterion = [this](int row, const std::string& line, bool met) {
    if (met)
      printMarkedAt(row, line);
    else
      printAt(row, line);
  };
  criterion(toxicHeadingRow + 2, ab::extripPhLine(p_.pH), ab::atMost(p_.pH, ab::highestMethanolDialysisPh));
  criterion(toxicHeadingRow + 3, ab::extripAnionGapLine(p_.anionGap), ab::above(p_.anionGap, ab::methanolDialysisGap));
  criterion(toxicHeadingRow + 4, ab::extripGapWithPotassiumLine(p_.anionGapWithPotassium),
            ab::atLeast(p_.anionGapWithPotassium, ab::glycolSuggestedGapWithPotassium));
  criterion(toxicHeadingRow + 5, ab::extripOsmolarGapLine(p_.osmolarGap),
            p_.osmolarGap && ab::above(*p_.osmolarGap, ab::glycolDialysisOsmolarGap));
  askContinueOrMenu();
}

void AcidBase::showDkaScreen() {
  console_.showScreenFile("AB-DKA.SCR");
  printMarkedAt(dkaPotassiumRow, ab::dkaPotassiumLine(p_.potassium));
  printAt(dkaPotassiumRow + 1, ab::dkaBicarbonateLine(p_.pH));
  askContinueOrMenu();
}

void AcidBase::assessNormalGap() {
  showScreenAndContinue("AB-NAG.SCR");
  startScreen("Acid-Base - Ketones");
  askKetones();
  askDiabetes();
  showKetoneLines();
  updateRecord();
  askContinueOrMenu();
  if (diabeticKetoacidosis() || possibleDiabeticKetoacidosis())
    showDkaScreen();
  else if (ketoacidosisLevel())
    showScreenAndContinue("AB-KET.SCR");
  startScreen("Acid-Base - Normal Anion Gap");
  if (ketoacidosisLevel() || possibleDiabeticKetoacidosis()) {
    // Ketoanions make the urine anion gap unreadable: no urine is asked.
    printAt(urineGapReadRow, "Ketoanions in the urine: the urine anion gap cannot be read.");
    printAt(conclusionRow, diabeticKetoacidosis()           ? "Normal-gap DKA: ketoanions lost in the urine, or saline."
                           : possibleDiabeticKetoacidosis() ? "Possible DKA: measure blood ketones, then repeat for the urine tests."
                                                            : "Normal-gap ketoacidosis: ketoanions lost in the urine, or saline.");
    askContinueOrMenu();
    return;
  }
  enterUrine();
  showUrineLines();
  updateRecord();
  askContinueOrMenu();
}

void AcidBase::enterUrine() {
  if (!askYesNo(ab::rows::prompt, "Are urine sodium, potassium and chloride results available? (Y/N)")) {
    blankRows(ab::rows::prompt, ab::rows::prompt);
    return;
  }
  p_.urineSodium = *enterValue(ab::Item::urineSodium);
  showValueLine(ab::Item::urineSodium, *p_.urineSodium);
  p_.urinePotassium = *enterValue(ab::Item::urinePotassium);
  showValueLine(ab::Item::urinePotassium, *p_.urinePotassium);
  p_.urineChloride = *enterValue(ab::Item::urineChloride);
  showValueLine(ab::Item::urineChloride, *p_.urineChloride);
  if (askYesNo(ab::rows::prompt, "Is a urine pH available (fresh sample)? (Y/N)")) {
    p_.urinePh = *enterValue(ab::Item::urinePh);
    showValueLine(ab::Item::urinePh, *p_.urinePh);
  }
  if (askYesNo(ab::rows::prompt, "Are urine osmolality and urine urea available? (Y/N)")) {
    p_.urineOsmolality = *enterValue(ab::Item::urineOsmolality);
    showValueLine(ab::Item::urineOsmolality, *p_.urineOsmolality);
    for (;;) {
      const char unit =
          askChoiceOf(ab::rows::prompt, "Urine urea in <1> mmol/l or <2> urea nitrogen mg/dl ?", "12");
      const ab::Item item = unit == '1' ? ab::Item::urineUreaMmolPerL : ab::Item::urineUreaNitrogenMgPerDl;
      const std::optional<double> urea = enterValue(item);
      if (!urea) continue;
      p_.urineUrea = *urea;
      p_.urineUreaUnit = unit == '1' ? ab::UrineUreaUnit::mmolPerL : ab::UrineUreaUnit::ureaNitrogenMgPerDl;
      showValueLine(item, *urea,
                    unit == '1' ? "" : "(= " + text(ab::urineUreaShown(*urea, p_.urineUreaUnit)) + " mmol/l)");
      break;
    }
    p_.urineGlucose = askYesNo(ab::rows::prompt, "Glucose in the urine (high blood glucose, or an SGLT2 drug)? (Y/N)");
  }
  blankRows(ab::rows::prompt, ab::rows::prompt);
}

void AcidBase::showUrineLines() {
  if (p_.urineSodium) {
    p_.urineAnionGap = ab::urineAnionGap(*p_.urineSodium, *p_.urinePotassium, *p_.urineChloride);
    printAt(urineGapRow, "Urine anion gap (Na + K - Cl): " + text(*p_.urineAnionGap) + " mmol/l.");
    printAt(urineGapReadRow, !ab::urineAnionGapReadable(*p_.urineSodium)
                                 ? "Urine sodium under 20: this gap cannot be read (low distal delivery)."
                             : ab::urineAnionGapNegative(*p_.urineAnionGap) ? "Negative: ammonium is excreted."
                                                                            : "Zero or positive: little ammonium is excreted.");
  }
  if (p_.urineOsmolality) {
    if (*p_.urineGlucose) {
      printAt(urineOsmolalRow, "Glucose in the urine: the urine osmolal gap is not computed.");
    } else {
      p_.urineOsmolalGap = ab::urineOsmolalGap(*p_.urineOsmolality, *p_.urineSodium, *p_.urinePotassium,
                                               ab::urineUreaMmolPerL(*p_.urineUrea, p_.urineUreaUnit));
      printAt(urineOsmolalRow, "Urine osmolal gap: " + text(*p_.urineOsmolalGap) + " mOsm/kg (ammonium about " +
                                   text(ab::urineAmmonium(*p_.urineOsmolalGap)) + " mmol/l).");
      printAt(urineOsmolalReadRow, ab::urineOsmolalGapLow(*p_.urineOsmolalGap) ? "Under 150: little ammonium is excreted."
                                                                               : "150 or more: ammonium is excreted.");
    }
  }
  if (p_.urinePh)
    printAt(urinePhRow, "Urine pH " + text(*p_.urinePh) +
                            (ab::urinePhAbove5_5(*p_.urinePh) ? ": above 5.5." : ": 5.5 or less."));
  const ab::Ammonium ammonium = ab::ammoniumStatus(p_.urineAnionGap, p_.urineSodium, p_.urineOsmolalGap);
  printAt(conclusionRow, ab::normalGapConclusionLine(ab::normalGapConclusion(ammonium, p_.potassium, p_.urinePh)));
  switch (ab::potassiumBand(p_.potassium)) {
    case ab::PotassiumBand::low:
      printAt(potassiumAdviceRow, "Potassium " + text(p_.potassium) + ": give potassium before or with any alkali.");
      break;
    case ab::PotassiumBand::high:
      printAt(potassiumAdviceRow, "Potassium " + text(p_.potassium) + ": high; no potassium citrate (see hyperk).");
      break;
    case ab::PotassiumBand::normal:
      break;
  }
}

void AcidBase::assessAlkalosis() {
  showScreenAndContinue("AB-MAL.SCR");
  startScreen("Acid-Base - Metabolic Alkalosis");
  const char* next = nullptr;
  if (askYesNo(ab::rows::prompt, "Is a urine chloride result available? (Y/N)")) {
    const double chloride = *enterValue(ab::Item::urineChlorideAlone);
    p_.alkalosisUrineChloride = chloride;
    showValueLine(ab::Item::urineChlorideAlone, chloride);
    switch (ab::urineChlorideBand(chloride)) {
      case ab::UrineChlorideBand::responsive:
        printAt(chlorideRow, "Urine chloride under 10: chloride-responsive.");
        next = "AB-CLR.SCR";
        break;
      case ab::UrineChlorideBand::greyZone:
        printAt(chlorideRow, "Urine chloride 10 to under 20: a grey zone (hypok counts it as 10 or more).");
        next = "AB-CLR.SCR";
        break;
      case ab::UrineChlorideBand::notResponsive:
        p_.bloodPressureHigh =
            askYesNo(ab::rows::prompt, "Is the blood pressure high, or is there a history of hypertension? (Y/N)");
        printAt(chlorideRow, *p_.bloodPressureHigh
                                 ? "Urine chloride 20 or more, high blood pressure: mineralocorticoid excess?"
                                 : "Urine chloride 20 or more, blood pressure not high: chloride-resistant.");
        next = *p_.bloodPressureHigh ? "AB-MCE.SCR" : "AB-CLX.SCR";
        break;
    }
  } else {
    printAt(chlorideRow, "No urine chloride: send it (before saline or diuretics).");
  }
  blankRows(ab::rows::prompt, ab::rows::prompt);
  if (p_.electrolytes && ab::potassiumBand(p_.potassium) == ab::PotassiumBand::low)
    printAt(alkalosisPotassiumRow,
            "Potassium " + text(p_.potassium) + ": low; it keeps the alkalosis going: replace it as KCl.");
  updateRecord();
  askContinueOrMenu();
  if (next) showScreenAndContinue(next);
}

}  // namespace lytes
