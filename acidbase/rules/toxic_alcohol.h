#pragma once
// The EXTRIP dialysis numbers of a suspected toxic alcohol for this
// patient: rows 18-21 of "AB-TOX.SCR". The gaps are the uncorrected AG and
// AGK, as EXTRIP defines them; each line names the edge it was judged by.
#include <optional>
#include <string>

namespace lytes::acidbase {

/// Methanol: pH 7.15 or less; anion gap (Na - Cl - HCO3) above 24.
/// Ethylene glycol: gap with K above 27 recommended, 23 to 27 suggested;
/// osmolar gap above 50 suggested (with fomepizole).
inline constexpr double highestMethanolDialysisPh = 7.15;
inline constexpr double methanolDialysisGap = 24;
inline constexpr double glycolSuggestedGapWithPotassium = 23;
inline constexpr double glycolRecommendedGapWithPotassium = 27;
inline constexpr double glycolDialysisOsmolarGap = 50;

/// Row 18, the typed pH (pHText):
/// «pH 7.15: 7.15 or less: a dialysis criterion in methanol poisoning.»
/// «pH 7.16: above 7.15 (methanol criterion: 7.15 or less).»
std::string extripPhLine(double pH);

/// Row 19, AG as shown:
/// «Anion gap 24.1: over 24: a dialysis criterion in methanol poisoning.»
/// «Anion gap 24: 24 or less (methanol criterion: over 24).»
std::string extripAnionGapLine(double anionGapShown);

/// Row 20, AGK as shown:
/// «Gap with K 27.1: over 27: dialysis recommended in ethylene glycol.»
/// «Gap with K 23: 23 to 27: dialysis suggested in ethylene glycol.» (23 and 27)
/// «Gap with K 22.9: under 23 (ethylene glycol: suggested 23 to 27, over 27).»
std::string extripGapWithPotassiumLine(double gapWithPotassiumShown);

/// Row 21, OG as shown, or nothing when no osmolality was measured (TOXQ):
/// «Osmolar gap 50.1: over 50: dialysis suggested in ethylene glycol.»
/// «Osmolar gap 50: 50 or less (ethylene glycol, with fomepizole: over 50).»
/// «Osmolar gap not measured: send osmolality, methanol and EG levels now.»
std::string extripOsmolarGapLine(std::optional<double> osmolarGapShown);

}  // namespace lytes::acidbase
