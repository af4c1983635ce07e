#pragma once
// Where hypona prints on its screens.
namespace lytes::rows {

/// The value lines of the assessment (and of the correction check, rows 3-5).
inline constexpr int sodium = 3;
inline constexpr int glucose = 4;
inline constexpr int correctedSodium = 5;
inline constexpr int serumOsmolality = 6;
inline constexpr int urineOsmolality = 7;
inline constexpr int urineSodium = 8;
inline constexpr int startSodium = 3;
inline constexpr int sodiumNow = 4;
inline constexpr int hours = 5;
inline constexpr int weight = 3;
inline constexpr int age = 4;
/// Findings, newest last; the correction check's glucose note.
inline constexpr int firstFinding = 11;
inline constexpr int lastFinding = 13;
/// Blanked before each question or typed value of the value screen.
inline constexpr int firstEntry = 15;
inline constexpr int lastEntry = 23;
inline constexpr int normalRange = 15;
inline constexpr int prompt = 17;
/// A typed value is typed here on the prompt's row.
inline constexpr int entryColumn = 63;
/// Why a typed value was refused.
inline constexpr int firstReason = 21;
inline constexpr int secondReason = 22;
/// The short closing prompt of a sodium within the normal range.
inline constexpr int shortClosing = 20;
inline constexpr int continuePrompt = 22;
inline constexpr int finalPrompt = 23;
/// A question on a screen text file's last rows.
inline constexpr int screenQuestion = 22;
inline constexpr int screenChoice = 23;

}  // namespace lytes::rows
