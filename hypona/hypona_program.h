/*
 * Binds the program's name, its help text and a starter function into one constant that describes
 * hypona to whatever launches it.
 */
#pragma once
// hypona as the package starts it: its name, its help and its run.
#include "hypona.h"
#include "program.h"

namespace lytes {

// The starter captures nothing and builds a new Hyponatremia at each call, so no value of an
// earlier pass carries over. The temporary object lives as long as the pass, because run does not
// return.
inline constexpr Program hyponaProgram{
    {Hyponatremia::programName,
     "hypona leads through disorders of the serum sodium in adults. For a low sodium it corrects for glucose, "
     "settles the tonicity, classes the symptoms and the risk of osmotic demyelination, gives the emergency "
     "treatment of severe symptoms, finds the cause from the urine osmolality and sodium, and sets the "
     "correction limits with the plan to re-lower a sodium that rises too fast; for a high sodium it gives "
     "the free water deficit and the floor of the first 24 h; and it checks a correction under way against "
     "its limit. The figures are limits and estimates, not orders, and no infusion rate of 3% saline is "
     "given. It is driven by the keyboard in a terminal of at least 80x24 and returns to the menu orla. It "
     "supports and does not replace clinical judgement."},
    [](Console& console) { Hyponatremia(console).run(); }};

}  // namespace lytes
