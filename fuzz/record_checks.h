#pragma once
// The shape every record block must have, whatever the facts: one header
// line, the version line, one "name: value" line per fact, the closing note
// and the empty line that ends it, with no control character anywhere.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes::fuzzing {

/// What is wrong with `block`, formatted from `factCount` facts; empty when
/// nothing is.
std::string blockProblem(std::string_view block, std::size_t factCount);

/// What is wrong with the summary line of a pass's block (the first after
/// its header, at most summaryLineLimit characters); empty when nothing is.
std::string summaryProblem(std::string_view block);

/// A record that checks each block the pass record hands it, summary included,
/// and aborts, naming the problem, on the first block out of shape. A block
/// prepared again at each wait with the same facts is checked once.
class CheckedRecord : public RecordSink {
 public:
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  void prepare(std::string_view program, const RecordFacts& facts) override;

 private:
  void checkOnce(std::string_view program, const RecordFacts& facts);

  std::string checkedProgram_;
  RecordFacts checkedFacts_;
  bool checked_ = false;
};

}  // namespace lytes::fuzzing
