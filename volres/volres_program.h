#pragma once
// volres as the package starts it: its name, its help and its run.
#include "program.h"
#include "volres.h"

namespace lytes {

inline constexpr Program volresProgram{
    {Volres::programName,
     "volres plans a volume resuscitation for an adult (30 kg or more; below that it shows no volume). From "
     "the patient's height, usual weight, sex and obesity it estimates the normal blood volume (Nadler's "
     "formula), then from the clinical class of volume loss (1 to 5, each named with its ATLS class) the "
     "volume lost and the volume to replace, and on request a suggested replacement: fluid in boluses guided "
     "by the deficit, and blood first for a major hemorrhage. It is driven by the keyboard "
     "in a terminal of at least 80x24 and returns to the menu orla. It supports and does not replace "
     "clinical judgement."},
    [](Console& console) { Volres(console).run(); }};

}  // namespace lytes
