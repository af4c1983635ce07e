#pragma once
// hypok as the package starts it: its name, its help and its run.
#include "hypok.h"
#include "program.h"

namespace lytes {

inline constexpr Program hypokProgram{
    {Hypokalemia::programName,
     "hypok walks through the differential diagnosis of a low serum potassium: transcellular redistribution "
     "first (with a potassium corrected for alkalosis up to pH 7.55), then renal against extrarenal loss from the urine "
     "potassium and sodium, and for renal loss the blood pressure, serum bicarbonate and urine chloride. "
     "Each diagnosis is explained on a full screen; every loss, and a redistribution below 3.0 meq/l, is "
     "followed by a therapy screen. It is driven by the "
     "keyboard in a terminal of at least 80x24 and returns to the menu orla. It supports and does not "
     "replace clinical judgement."},
    [](Console& console) { Hypokalemia(console).run(); }};

}  // namespace lytes
