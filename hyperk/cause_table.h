#pragma once
// The nine causes of a high measured potassium that the user can pick on the
// pseudohyperkalemia and redistribution screen.
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

inline constexpr int acidemiaCause = 5;

/// Causes 1 to 4 are a high value on the sample alone (pseudohyperkalemia);
/// 5 to 9 move the patient's own potassium out of the cells.
inline constexpr bool isRedistributionCause(int causeCode) { return causeCode > 4; }

struct Cause {
  int code;             // 1 to 9
  std::string finding;  // the sentence shown as the finding
};

/// The cause a typed choice names: "1" to "9", blanks around it ignored.
/// Anything else ("", "0", "10", a letter) names none.
std::optional<Cause> causeForChoice(std::string_view typed);

/// "pseudohyperkalemia." for causes 1 to 4, "redistribution." and four
/// blanks for the others: both 19 characters, so either fills the sentence.
std::string mechanismWordFor(int causeCode);

}  // namespace lytes
