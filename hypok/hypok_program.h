#pragma once
// hypok as the package starts it: its name, its help and its run.
#include "hypok.h"
#include "program.h"

namespace lytes {

inline constexpr Program hypokProgram{
    {Hypokalemia::programName,
     "hypok walks through the differential diagnosis of a low serum potassium: transcellular redistribution "
     "first (for alkalosis with a potassium corrected up to pH 7.55, an upper estimate, and always followed by the "
     "loss assessment), then renal against extrarenal loss from the urine potassium and sodium, and for renal loss "
     "the blood pressure, serum bicarbonate and urine chloride, each asked only once its result is said to be "
     "available. Each diagnosis is explained on a full screen; every loss, a result not yet available, and a "
     "redistribution below 3.0 meq/l are followed by a therapy screen. It is driven by the keyboard in a terminal "
     "of at least 80x24 and returns to the menu orla. It supports and does not replace clinical judgement."},
    [](Console& console) { Hypokalemia(console).run(); }};

}  // namespace lytes
