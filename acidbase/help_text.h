#pragma once
// The paragraph that acidbase --help shows under its usage line.

namespace lytes {

inline constexpr const char* acidbaseHelp =
    "acidbase reads one blood gas of an adult, arterial or venous, to its cause. It checks that the pH, the "
    "pCO2 (in mmHg or kPa) and the bicarbonate fit together, names the primary disorder, checks its "
    "compensation, computes the anion gap corrected for albumin, the delta ratio and the osmolar gap, reads "
    "lactate and ketones, sorts a normal-gap acidosis by the urine anion and osmolal gaps and a metabolic "
    "alkalosis by the urine chloride, and shows the safety lines the values call for: a severe pH, a toxic "
    "alcohol, a ketoacidosis, salicylate. A potassium below 3.5 or above 5.0 mmol/l is handed on to hypok or "
    "hyperk by one key. It interprets and never gives a dose, an infusion rate or a ventilator setting. It "
    "is driven by the keyboard in a terminal of at least 80x24 and returns to the menu orla. It supports and "
    "does not replace clinical judgement.";

}  // namespace lytes
