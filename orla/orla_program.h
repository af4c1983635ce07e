#pragma once
// orla as the package starts it: its name, its help (menu_programs.h) and its run.
#include "orla.h"
#include "program.h"

namespace lytes {

inline constexpr Program orlaProgram{{Orla::programName, menuHelp}, [](Console& console) { Orla(console).run(); }};

}  // namespace lytes
