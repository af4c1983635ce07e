#include "ready_block.h"

#include <algorithm>

#include "pass_record.h"

namespace lytes::checks {

namespace {
// Both sides are written with the same time, so that only the pass differs.
constexpr std::string_view sameTime = "2026-12-22T09:14:05+01:00";

std::string shown(const std::optional<std::string>& block) { return block ? "\n" + *block : "nothing\n"; }
}  // namespace

std::optional<std::string> ReadyBlock::append(std::string_view program, const RecordFacts& facts) {
  hold(std::nullopt);
  return next_ ? next_->append(program, facts) : std::nullopt;
}

void ReadyBlock::prepare(std::string_view program, const RecordFacts& facts) {
  const auto same = [](const RecordFact& a, const RecordFact& b) { return a.name == b.name && a.value == b.value; };
  const bool held = held_ && program == heldProgram_ &&
                    std::equal(facts.begin(), facts.end(), heldFacts_.begin(), heldFacts_.end(), same);
  if (!held) {
    hold(recordBlock(sameTime, program, facts));
    heldProgram_ = program;
    heldFacts_ = facts;
  }
  if (next_) next_->prepare(program, facts);
}

void ReadyBlock::holdNothing() {
  hold(std::nullopt);
  if (next_) next_->holdNothing();
}

void ReadyBlock::hold(std::optional<std::string> block) {
  if (!block && !held_) return;
  held_ = std::move(block);
  ++heldChanges_;
}

void ReadyBlock::passInProgress(std::string_view program) {
  if (next_) next_->passInProgress(program);
}

std::string ReadyBlock::problem(const Console& console) const {
  // The console knows the pass record only as its listener.
  const auto* const pass = dynamic_cast<const PassRecord*>(console.passListener());
  if (!pass) return {};
  // Neither side has changed since they were found the same.
  if (pass->version() == sameAtVersion_ && heldChanges_ == sameAtChanges_) return {};
  const std::optional<std::string> closing = pass->closingBlock(sameTime);
  if (closing == held_) {
    sameAtVersion_ = pass->version();
    sameAtChanges_ = heldChanges_;
    return {};
  }
  return "the block held ready for a run cut short is " + shown(held_) + "but closing the pass now appends " +
         shown(closing);
}

}  // namespace lytes::checks
