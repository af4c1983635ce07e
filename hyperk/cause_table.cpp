#include "cause_table.h"

#include <array>

namespace lytes {

namespace {
constexpr std::string_view present = " is present.";

// Indexed by cause code - 1. An empty suffix means the finding is whole.
struct CauseRow {
  std::string_view finding;
  std::string_view suffix;
};
constexpr std::array<CauseRow, 9> causeRows{{
    {"Leukocytosis", present},
    {"Thrombocytosis", present},
    {"Sample hemolysis", present},
    {"Ischemic blood drawing", present},
    {"Acidemia (pH < 7.38)", present},
    {"Insulin deficiency", present},
    {"Tissue necrosis", present},
    {"Drug effect may be present.", ""},
    {"Hyper K+ periodic paralysis", present},
}};

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
}  // namespace

std::optional<Cause> causeForChoice(std::string_view typed) {
  const std::string_view choice = trimBlanks(typed);
  if (choice.size() != 1 || choice[0] < '1' || choice[0] > '9') return std::nullopt;
  const int code = choice[0] - '0';
  const CauseRow& row = causeRows[code - 1];
  return Cause{code, std::string(row.finding) + std::string(row.suffix)};
}

std::string mechanismWordFor(int causeCode) {
  return isRedistributionCause(causeCode) ? "redistribution.    " : "pseudohyperkalemia.";
}

}  // namespace lytes
