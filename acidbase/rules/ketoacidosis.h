#pragma once
// Ketoacidosis, diabetic or not, from the ketone block (blood ketones or
// the urine strip, the glucose, and the diabetes question), and the two
// rows of the DKA screen for this patient (potassium, bicarbonate).
#include <optional>
#include <string>

#include "delta_ratio.h"
#include "osmolar_gap.h"

namespace lytes::acidbase {

/// Whether «Known diabetes, or an SGLT2 drug (a -gliflozin)? (Y/N)» is
/// asked: KET3, or no blood ketone and the strip not done, with the glucose
/// below the DKA edge (glucoseAtDkaLevel false). Never after a strip under
/// 2+, whose answer it could not change.
bool diabetesQuestionAsked(const KetoneResult& ketones, bool glucoseAtDkaEdge);

enum class Ketoacidosis {
  none,
  diabetic,          // `DKA`: KET3 with the glucose at the edge, or diabetes Y
  possibleDiabetic,  // `DKAQ`: no blood ketone, strip not done, with the same
  other,             // `KET3` without `DKA`: alcohol or starvation
};

/// The verdict of the ketone block. `knownDiabetes` is the answer to the
/// diabetes question, nothing when it was not asked. pH and HCO3 are not
/// re-tested.
Ketoacidosis ketoacidosis(const KetoneResult& ketones, bool glucoseAtDkaEdge, std::optional<bool> knownDiabetes);

/// The potassium and pH edges of the DKA screen: K < 3.5 potassium first;
/// 3.5 to 5.0 in the fluids; > 5.0 none yet. pH 7.0 or less: bicarbonate
/// may be considered.
inline constexpr double lowestDkaPotassium = 3.5;
inline constexpr double highestDkaPotassium = 5.0;
inline constexpr double highestDkaBicarbonatePh = 7.0;

/// Row 20 of "AB-DKA.SCR" (DKA or DKAQ), the potassium as typed:
/// «Potassium 3.4: under 3.5: potassium first; no insulin until 3.5 or more.»
/// «Potassium 3.5: 3.5 to 5.0: potassium in the fluids, by protocol.»
/// «Potassium 5.1: over 5.0: no potassium in the fluids yet; re-check within 1 h.»
std::string dkaPotassiumLine(double potassium);

/// Row 21 of "AB-DKA.SCR", the typed pH (pHText):
/// «pH 7.00: 7.0 or less: bicarbonate may be considered, by protocol.»
/// «pH 7.01: over 7.0: bicarbonate not advised in DKA.»
std::string dkaBicarbonateLine(double pH);

}  // namespace lytes::acidbase
