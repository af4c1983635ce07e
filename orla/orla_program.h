#pragma once
// orla as the package starts it: its name, its help and its run.
#include "orla.h"
#include "program.h"

namespace lytes {

inline constexpr Program orlaProgram{
    {Orla::programName,
     "orla is the menu of lytes, decision support for fluid and electrolyte disorders. It offers volres "
     "(volume resuscitation), hypok (hypokalemia), hyperk (hyperkalemia) and hypona (sodium disorders), and "
     "starts the one chosen by its key; each returns to the menu when the user leaves it. Q or Esc quits. It needs a terminal of "
     "at least 80x24. It supports and does not replace clinical judgement."},
    [](Console& console) { Orla(console).run(); }};

}  // namespace lytes
