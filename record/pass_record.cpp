#include "pass_record.h"

#include <atomic>

#include "console.h"

namespace lytes {

namespace {
constexpr std::string_view screensShownName = "screens shown";

// Versions are drawn from one count for every pass record, from 1 up, so
// that no two pass records ever share one (0 is no version).
std::uint64_t nextVersion() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

PassRecord::PassRecord(Console& console, std::string_view program, std::string_view menu)
    : console_(console), program_(program), menu_(menu), version_(nextVersion()) {
  console_.setPassListener(this);
}

PassRecord::~PassRecord() {
  if (console_.passListener() != this) return;
  console_.setPassListener(nullptr);
  if (RecordSink* const record = console_.record()) record->passInProgress("");
}

void PassRecord::begin() {
  state_ = State::inProgress;
  facts_.clear();
  summary_ = {};
  screenTitles_.clear();
  localFolder_.clear();
  changed();
}

void PassRecord::conclude(RecordFacts facts, PassSummary summary) {
  facts_ = std::move(facts);
  summary_ = std::move(summary);
  state_ = State::concluded;
  changed();
}

void PassRecord::setFact(std::string_view name, std::string value) {
  for (RecordFact& fact : facts_)
    if (fact.name == name) fact.value = value;
  changed();
}

void PassRecord::setSummary(PassSummary summary) {
  summary_ = std::move(summary);
  changed();
}

void PassRecord::withdraw() {
  if (state_ != State::concluded) return;
  state_ = State::inProgress;
  facts_.clear();
  summary_ = {};
  changed();
}

void PassRecord::close() {
  if (state_ != State::concluded) return;
  state_ = State::appended;
  version_ = nextVersion();
  RecordSink* const record = console_.record();
  if (!record) return;
  const auto notice = record->append(program_, blockFacts());
  keepReady();
  if (notice) console_.showNotice(*notice);
}

std::optional<std::string> PassRecord::closingBlock(std::string_view time) const {
  if (state_ != State::concluded) return std::nullopt;
  return recordBlock(time, program_, blockFacts());
}

RecordFact PassRecord::screensShown() { return {std::string(screensShownName), ""}; }

void PassRecord::noteScreen(std::string title, std::string localFolder) {
  screenTitles_.push_back(std::move(title));
  if (localFolder_.empty()) localFolder_ = std::move(localFolder);
  changed();
}

void PassRecord::noteWait() {
  RecordSink* const record = console_.record();
  if (!record) return;
  record->passInProgress(state_ == State::appended ? "" : program_);
  // Again at every wait, so that the block a run cut short writes carries
  // the time of its last wait; the facts are made again only if they changed.
  keepReady();
}

void PassRecord::changed() {
  version_ = nextVersion();
  keepReady();
}

void PassRecord::keepReady() const {
  RecordSink* const record = console_.record();
  if (!record) return;
  if (state_ == State::concluded)
    record->prepare(program_, blockFacts());
  else
    record->holdNothing();
}

const RecordFacts& PassRecord::blockFacts() const {
  if (blockFactsVersion_ == version_) return blockFacts_;
  blockFacts_.clear();
  blockFacts_.reserve(facts_.size() + 2);
  blockFacts_.push_back({std::string(summaryName), summaryText(summary_)});
  blockFacts_.insert(blockFacts_.end(), facts_.begin(), facts_.end());
  for (RecordFact& fact : blockFacts_)
    if (fact.name == screensShownName) fact.value = namesOrNone(screenTitles_, "; ");
  if (!localFolder_.empty()) blockFacts_.push_back({"local screens", localFolder_});
  blockFactsVersion_ = version_;
  return blockFacts_;
}

}  // namespace lytes
