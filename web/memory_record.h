#pragma once
// The record of a page that writes no files: the block of each concluded
// pass, in the form of the terminal's record file, handed to the page, whose
// script keeps the session's record; and the program whose pass is in
// progress and not in it yet. Nothing is kept here, so the module's memory
// does not grow with the passes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes {

class MemoryRecord : public RecordSink {
 public:
  /// Told each block.
  using Appended = std::function<void(const std::string& block)>;
  /// Told the program whose pass is in progress ("" for none) each time it
  /// changes.
  using InProgress = std::function<void(const std::string& program)>;

  explicit MemoryRecord(Appended appended, InProgress inProgress = {}, RecordClock clock = localNow)
      : appended_(std::move(appended)), inProgress_(std::move(inProgress)), clock_(std::move(clock)) {}

  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  void passInProgress(std::string_view program) override;

 private:
  Appended appended_;
  InProgress inProgress_;
  RecordClock clock_;
  std::string inProgressProgram_;
};

}  // namespace lytes
