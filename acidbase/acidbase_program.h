#pragma once
// acidbase as the package starts it: its name, its help and its run.
#include "acidbase.h"
#include "help_text.h"
#include "program.h"

namespace lytes {

inline constexpr Program acidbaseProgram{{AcidBase::programName, acidbaseHelp},
                                         [](Console& console) { AcidBase(console).run(); }};

}  // namespace lytes
