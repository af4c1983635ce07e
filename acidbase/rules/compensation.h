#pragma once
// The expected compensation of a primary disorder and the verdict on it:
// the expected pCO2 of a metabolic disorder (Winter's formula; the 0.7 rule
// with its 55 mmHg cap) and the expected HCO3 of a respiratory one (acute,
// chronic, or duration not known). The bands are shown and judged as shown;
// arterial only (a venous pass shows the expected pCO2 band, labelled
// arterial, and judges nothing).
#include "henderson.h"
#include "primary_disorder.h"

namespace lytes::acidbase {

/// A band as shown: its ends already rounded for display.
struct ExpectedBand {
  double lowest;   // `lo`
  double highest;  // `hi`
};

/// Where the typed value lies against the shown band: below `lo`, above
/// `hi`, or within (both ends included, within the tolerance).
enum class BandVerdict { within, below, above };
BandVerdict judged(double typed, const ExpectedBand& shown);

/// The highest expected pCO2 of a metabolic alkalosis (mmHg): a pCO2 above
/// it is never "within".
inline constexpr double highestExpectedPco2 = 55;

/// The expected pCO2 of a metabolic primary, in the unit the pCO2 was typed
/// in. MA (Winter): e = 1.5 x HCO3 + 8, lo = e - 2, hi = e + 2. MALK: e =
/// 40 + 0.7 x (HCO3 - 24), hi = min(e + 5, 55), lo = min(e - 5, hi). Shown as
/// round1 in mmHg or round2(x / 7.5) in kPa (55 mmHg is 7.33 kPa). HCO3 6.3:
/// 15.5 to 19.5 mmHg; HCO3 40: 46.2 to 55 mmHg, 6.16 to 7.33 kPa. Judge it
/// with the typed pCO2 (judged): below is `ralk`, above `racid`.
/// `primary` is MA or MALK (for any other code: MA).
ExpectedBand expectedPco2(Primary primary, double bicarbonate, Pco2Unit unit);

/// How long the pCO2 has been abnormal (asked for RA and RALK, arterial).
enum class Duration { acute, chronic, notKnown };

/// The expected HCO3 (mmol/l) of a respiratory primary. RA: ea = 24 + 1 x
/// (P - 40) / 10, ec = 24 + 3.5 x (P - 40) / 10; RALK: the factors 2 and 4
/// with the same signed difference (negative). Acute [round1(ea - 2),
/// round1(ea + 2)], chronic the same with ec, not known [round1(min - 2),
/// round1(max + 2)]. RA acute at 60 mmHg: 24 to 28; RALK not known at 20:
/// 14 to 22. Judge it with the typed HCO3: below is `macid`, above `malk`.
/// `primary` is RA or RALK (for any other code: RA); P in mmHg (pco2MmHg).
ExpectedBand expectedBicarbonate(Primary primary, Duration duration, double pco2InMmHg);

/// The second disorder a verdict names for the primary's kind: a metabolic
/// primary (MA, MALK) below `ralk`, above `racid`; a respiratory primary
/// (RA, RALK) below `macid`, above `malk`; within, or any other code, none.
SecondDisorder secondDisorder(Primary primary, BandVerdict verdict);

}  // namespace lytes::acidbase
