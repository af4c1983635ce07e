#pragma once
// The record: an opt-in plain-text log to which each concluded assessment is
// appended as one block, for the patient's notes. This unit owns how the
// record is chosen (the --record option, which the command line reads, or
// the LYTES_RECORD variable), the block format, and the RecordSink port
// through which the pass record (pass_record.h) hands over a pass. Where
// blocks go (a file in a terminal, memory in a browser page) is the sink's
// business.
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lytes {

/// One line of a block: a name and its value as the screen shows it.
struct RecordFact {
  std::string name;
  std::string value;
};
using RecordFacts = std::vector<RecordFact>;

/// The variable that names the record file; it also carries the choice on to
/// a program started in this one's place, out of sight of the process list.
inline constexpr const char* recordVariable = "LYTES_RECORD";

/// The last line of every block.
inline constexpr const char* decisionSupportNote = "decision support: not a prescription";

/// The local date and time in ISO 8601 with its offset from UTC, for
/// example 2026-12-22T09:14:05+01:00.
std::string isoLocalTime(std::chrono::system_clock::time_point when);

/// Gives the date and time of the first line of each block.
using RecordClock = std::function<std::string()>;
/// The local date and time now, as isoLocalTime writes it.
std::string localNow();

/// A block: "<time> <program>", the package version, one "name: value" line
/// per fact, the decision-support note, an empty line. Line ends and runs of
/// blanks inside a text become one blank, and every other byte outside
/// printable ASCII becomes "?", so each fact stays on its line and nothing
/// in the file speaks to a terminal that shows it.
std::string recordBlock(std::string_view time, std::string_view program, const RecordFacts& facts);

/// The name of the line that sums a block up, the first after its header,
/// and the most characters that line has, "summary: " included.
inline constexpr std::string_view summaryName = "summary";
inline constexpr std::size_t summaryLineLimit = 100;

/// A pass in one line for the notes: `lead` and `tail` whole, and between
/// them the `finding` (a diagnosis, a cause), which gives way when the line
/// would be too long.
struct PassSummary {
  std::string lead{};
  std::string finding{};
  std::string tail{};
};

/// The value of the summary line: the three parts, the finding on one line;
/// when the line would pass summaryLineLimit, the finding is cut after its
/// last word that fits, before a bracket it would leave open, and ends with
/// "..." (a first word too long is cut where the room ends).
std::string summaryText(const PassSummary& summary);

/// A yes-or-no answer as a fact gives it: "yes" or "no".
std::string yesOrNo(bool answer);

/// Names joined by `separator`, or "none" when there are none.
std::string namesOrNone(const std::vector<std::string>& names, std::string_view separator = ", ");

/// The record file of a run: the one given with --record (read with the
/// command line), else the one LYTES_RECORD names; empty for no record. An
/// empty variable is no choice.
std::string chooseRecord(const std::optional<std::string>& option, const char* environmentValue);

/// The record file cannot be used; the message names it and says why.
struct RecordRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where the blocks of concluded passes go: a file in a terminal, memory in
/// a browser page.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  /// Appends the block of one concluded pass. Returns the notice to show
  /// when it was not kept as asked ("record not written: ..."), or nothing.
  virtual std::optional<std::string> append(std::string_view program, const RecordFacts& facts) = 0;
  /// The block of a pass that has shown its conclusion but is not yet
  /// appended, as it stands now. A sink that can lose a pass when the run is
  /// cut short (the terminal hangs up) keeps it ready to write on the way
  /// out; the next prepare, holdNothing or append replaces it. Others ignore
  /// it.
  virtual void prepare(std::string_view program, const RecordFacts& facts) {
    (void)program;
    (void)facts;
  }
  /// No block is ready: the pass has not concluded, its conclusion was
  /// withdrawn, or its block is appended. A run cut short now writes nothing.
  virtual void holdNothing() {}
  /// The program whose pass is under way and not yet appended, or "" when
  /// none is: told before each wait of a program that keeps a pass record,
  /// and when that program ends. A sink that shows the record says so
  /// beside it; others ignore it.
  virtual void passInProgress(std::string_view program) { (void)program; }
  /// The file the blocks go to, as it was named, for the menu to say where
  /// the record is kept; none for a sink that keeps them in the page that
  /// shows the programs.
  virtual std::optional<std::string> fileName() const { return std::nullopt; }
  /// Whether the blocks are kept anywhere: false for a sink that only
  /// watches them pass (a test's or a fuzz target's check).
  virtual bool keepsBlocks() const { return true; }
};

}  // namespace lytes
