#pragma once
// The block a record sink holds ready for a run cut short, against the block
// the pass record would append if it were closed now: the same block, or
// nothing on both sides. The runner of scripted runs and the key fuzz targets check
// it at every wait.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "record.h"

namespace lytes::checks {

/// A sink that keeps the block it is told to hold ready (until the next
/// prepare, holdNothing or append) and passes every call on to `next`, when
/// there is one.
class ReadyBlock : public RecordSink {
 public:
  explicit ReadyBlock(RecordSink* next = nullptr) : next_(next) {}

  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  void prepare(std::string_view program, const RecordFacts& facts) override;
  void holdNothing() override;
  void passInProgress(std::string_view program) override;
  std::optional<std::string> fileName() const override { return next_ ? next_->fileName() : std::nullopt; }
  bool keepsBlocks() const override { return next_ && next_->keepsBlocks(); }

  /// What is wrong with the block held ready, given the pass record of the
  /// program running on `console`; empty when nothing is (or when no pass
  /// record is registered). The blocks are compared again only when the
  /// block held or the pass record's version has changed since they were
  /// last found the same.
  std::string problem(const Console& console) const;

 private:
  /// Holds `block` (or nothing) in place of what is held.
  void hold(std::optional<std::string> block);

  RecordSink* next_;
  std::optional<std::string> held_;
  // What held_ was made from, so that a block prepared again with the same
  // facts is not made again.
  std::string heldProgram_;
  RecordFacts heldFacts_;
  std::uint64_t heldChanges_ = 0;  // counts the changes of held_
  // The last comparison that found the blocks the same.
  mutable std::uint64_t sameAtChanges_ = 0;
  mutable std::uint64_t sameAtVersion_ = 0;  // of the pass record (0: none yet)
};

}  // namespace lytes::checks
