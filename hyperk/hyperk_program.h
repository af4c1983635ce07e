#pragma once
// hyperk as the package starts it: its name, its help and its run.
#include "hyperk.h"
#include "program.h"

namespace lytes {

inline constexpr Program hyperkProgram{
    {Hyperkalemia::programName,
     "hyperk walks through the differential diagnosis of a high serum potassium: the ECG, the emergency "
     "treatment first from 6.5 meq/l or with ECG changes, nine causes of pseudohyperkalemia or "
     "redistribution (with a potassium corrected for acidemia), or else the diagnosis and therapy screens "
     "of true hyperkalemia. It is driven by the keyboard in a terminal of "
     "at least 80x24 and returns to the menu orla. It supports and does not replace clinical judgement."},
    [](Console& console) { Hyperkalemia(console).run(); }};

}  // namespace lytes
