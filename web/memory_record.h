#pragma once
// The record kept in memory, for a page that writes no files: the blocks of
// the session's concluded passes, in the form of the terminal's record file,
// and which pass, if any, is in progress and not in it yet.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes {

class MemoryRecord : public RecordSink {
 public:
  /// Told the whole text and the number of passes in it after each block.
  using Changed = std::function<void(const std::string& text, int passes)>;
  /// Told the program whose pass is in progress ("" for none) each time it
  /// changes.
  using InProgress = std::function<void(const std::string& program)>;

  explicit MemoryRecord(Changed changed = {}, InProgress inProgress = {}, RecordClock clock = localNow)
      : changed_(std::move(changed)), inProgress_(std::move(inProgress)), clock_(std::move(clock)) {}

  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  void passInProgress(std::string_view program) override;
  const std::string& text() const { return text_; }
  int passes() const { return passes_; }

 private:
  Changed changed_;
  InProgress inProgress_;
  RecordClock clock_;
  std::string text_;
  int passes_ = 0;
  std::string inProgressProgram_;
};

}  // namespace lytes
