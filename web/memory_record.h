#pragma once
// The record of a page that writes no files: the block of each concluded
// pass, in the form of the terminal's record file, handed to the page, whose
// script keeps the session's record. Nothing is kept here, so the module's
// memory does not grow with the passes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes {

class MemoryRecord : public RecordSink {
 public:
  /// `appended` is told each block.
  explicit MemoryRecord(std::function<void(const std::string& block)> appended, RecordClock clock = localNow)
      : appended_(std::move(appended)), clock_(std::move(clock)) {}

  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;

 private:
  std::function<void(const std::string&)> appended_;
  RecordClock clock_;
};

}  // namespace lytes
