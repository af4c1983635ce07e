#include "record_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lytes::fuzzing {

namespace {
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) return {};  // not ended by a line end
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

void check(std::string_view program, const RecordFacts& facts) {
  const std::string block = recordBlock("2026-12-22T09:14:05+01:00", program, facts);
  std::string problem = blockProblem(block, facts.size());
  if (problem.empty()) problem = summaryProblem(block);
  if (!problem.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n%s", problem.c_str(), block.c_str());
    std::abort();
  }
}
}  // namespace

std::string blockProblem(std::string_view block, std::size_t factCount) {
  for (char ch : block)
    if (ch != '\n' && (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7e))
      return "a byte outside printable ASCII";
  const auto lines = linesOf(block);
  if (lines.size() != factCount + 4) return "not one line per fact with the header, version, note and end";
  if (lines.front().empty()) return "an empty header line";
  if (!lines[1].starts_with("lytes version: ")) return "no version line";
  for (std::size_t line = 2; line < lines.size() - 2; ++line)
    if (lines[line].find(": ") == std::string_view::npos) return "a fact line without \": \"";
  if (lines[lines.size() - 2] != decisionSupportNote) return "no closing note";
  if (!lines.back().empty()) return "no empty line at the end";
  return "";
}

std::string summaryProblem(std::string_view block) {
  const auto lines = linesOf(block);
  if (lines.size() < 3 || !lines[2].starts_with(std::string(summaryName) + ": ")) return "no summary after the header";
  if (lines[2].size() > summaryLineLimit) return "a summary line longer than " + std::to_string(summaryLineLimit);
  return "";
}

std::optional<std::string> CheckedRecord::append(std::string_view program, const RecordFacts& facts) {
  checkOnce(program, facts);
  return std::nullopt;
}

void CheckedRecord::prepare(std::string_view program, const RecordFacts& facts) { checkOnce(program, facts); }

void CheckedRecord::checkOnce(std::string_view program, const RecordFacts& facts) {
  // The block is made from the program and the facts alone.
  const auto same = [](const RecordFact& a, const RecordFact& b) { return a.name == b.name && a.value == b.value; };
  if (checked_ && program == checkedProgram_ &&
      std::equal(facts.begin(), facts.end(), checkedFacts_.begin(), checkedFacts_.end(), same))
    return;
  check(program, facts);
  checkedProgram_ = program;
  checkedFacts_ = facts;
  checked_ = true;
}

}  // namespace lytes::fuzzing
