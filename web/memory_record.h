#pragma once
// The record kept in memory, for a page that writes no files: the blocks of
// the session's concluded passes, in the form of the terminal's record file.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes {

class MemoryRecord : public RecordSink {
 public:
  /// `changed` is told the whole text after each block.
  explicit MemoryRecord(std::function<void(const std::string&)> changed = {}, RecordClock clock = localNow)
      : changed_(std::move(changed)), clock_(std::move(clock)) {}

  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  const std::string& text() const { return text_; }

 private:
  std::function<void(const std::string&)> changed_;
  RecordClock clock_;
  std::string text_;
};

}  // namespace lytes
