#pragma once
// Where acidbase prints on its screens.
namespace lytes::acidbase::rows {

/// The value lines: the gas (pH, pCO2, HCO3) and the check line below them.
inline constexpr int pH = 3;
inline constexpr int pco2 = 4;
inline constexpr int bicarbonate = 5;
inline constexpr int checkLine = 6;
/// The lines of the primary disorder screen.
inline constexpr int phBand = 7;
inline constexpr int primary = 8;
inline constexpr int expected = 9;
inline constexpr int verdict = 10;
inline constexpr int note = 11;
inline constexpr int fitLine = 12;
inline constexpr int venousLine = 13;
/// Every question and typed value of a value screen.
inline constexpr int prompt = 17;
/// Why a typed value was refused.
inline constexpr int firstReason = 21;
inline constexpr int secondReason = 22;
inline constexpr int continuePrompt = 22;
/// The summary.
inline constexpr int firstDisorder = 5;
inline constexpr int gapLine = 10;
inline constexpr int safetyHeading = 13;
inline constexpr int firstSafetyLine = 14;
inline constexpr int handOverContext = 22;
inline constexpr int finalPrompt = 23;
/// The choice under the introduction.
inline constexpr int introChoice = 23;
/// The line a program prints on the severe screens.
inline constexpr int severeLine = 20;

}  // namespace lytes::acidbase::rows
