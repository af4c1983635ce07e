#pragma once
// The record of the pass in progress: the facts it found, the screen text
// files it showed, whether it has concluded, and its block, appended once. A
// program owns one for as long as it lives; it registers with the console as
// its PassListener, and the console tells it of every screen text file shown
// and of every wait for the user. Each wait tells the record whether a pass is in progress. The record
// holds ready, at every moment, the block that close() would append then, or
// nothing when it would append nothing (before the conclusion, after it is
// withdrawn or appended), so that a run cut short (a hang-up, an ending
// signal, the end of input) records the pass as it stood and never a
// conclusion the pass has taken back. While it is registered, Esc at any
// prompt asks to go back to the menu, which closes the pass first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pass_listener.h"
#include "record.h"

namespace lytes {

class Console;

class PassRecord final : public PassListener {
 public:
  /// The record of `program`'s passes on `console`, registered with it until
  /// destroyed; `menu` is the name the program starts the menu by. The
  /// console must outlive it.
  PassRecord(Console& console, std::string_view program, std::string_view menu);
  ~PassRecord();
  PassRecord(const PassRecord&) = delete;
  PassRecord& operator=(const PassRecord&) = delete;

  /// A new pass: no screen shown, nothing concluded.
  void begin();
  /// The pass has shown its conclusion; `facts` are the lines of its block,
  /// after the line of its `summary`.
  void conclude(RecordFacts facts, PassSummary summary);
  /// Gives the fact `name` of the concluded pass a new value, on every line
  /// of that name: what the pass showed after its conclusion.
  void setFact(std::string_view name, std::string value);
  /// The summary as what the pass showed after its conclusion leaves it.
  void setSummary(PassSummary summary);
  /// The conclusion shown no longer holds (an answer after it has taken the
  /// pass another way): the pass goes on unconcluded, its screens kept.
  void withdraw();
  /// Appends the block of a concluded pass to the record, once: nothing for
  /// a pass not concluded or already appended. A block that cannot be
  /// written is said on the terminal until the next key.
  void close() override;

  /// The block close() would append now, with `time` in its header: that of
  /// a concluded pass not yet appended, else nothing.
  std::optional<std::string> closingBlock(std::string_view time) const;

  /// A fact for `conclude` whose value the block gives as the titles of the
  /// screen text files shown in the pass so far, "; " between them ("none"
  /// when there are none).
  static RecordFact screensShown();

  /// Changes whenever the block close() would append changes (a begin, a
  /// conclusion, a fact or summary set, a withdrawal, an append, a screen
  /// shown), and is never the same for two pass records: while it stays the
  /// same, so does closingBlock (for the same time).
  std::uint64_t version() const { return version_; }

 private:
  // What the console tells it, and where Esc's yes goes.
  void noteScreen(std::string title, std::string localFolder) override;
  /// At a wait: tells the record whether the pass is in progress, and keeps
  /// it ready.
  void noteWait() override;
  std::string_view menu() const override { return menu_; }
  /// What the block is made from has changed: a new version, kept ready.
  void changed();
  /// Hands the record the block of a concluded pass as it stands (its time
  /// now), or tells it to hold nothing.
  void keepReady() const;
  /// The summary, then the facts with the screens shown filled in, and the
  /// LYTES_SCREENS folder named when a screen shown came from it: made again
  /// only when the version has changed since they were last made.
  const RecordFacts& blockFacts() const;

  enum class State { inProgress, concluded, appended };

  Console& console_;
  std::string program_;
  std::string menu_;
  State state_ = State::inProgress;
  RecordFacts facts_;
  PassSummary summary_;
  std::vector<std::string> screenTitles_;  // in the order shown
  std::string localFolder_;                // of the first local screen shown
  std::uint64_t version_;
  // The block's facts as of version blockFactsVersion_.
  mutable RecordFacts blockFacts_;
  mutable std::uint64_t blockFactsVersion_ = 0;
};

}  // namespace lytes
