#include "pass_record.h"

#include "console.h"

namespace lytes {

namespace {
constexpr std::string_view screensShownName = "screens shown";
}  // namespace

PassRecord::PassRecord(Console& console, std::string_view program, std::string_view menu)
    : console_(console), program_(program), menu_(menu) {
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
  keepReady();
}

void PassRecord::conclude(RecordFacts facts, PassSummary summary) {
  facts_ = std::move(facts);
  summary_ = std::move(summary);
  state_ = State::concluded;
  keepReady();
}

void PassRecord::setFact(std::string_view name, std::string value) {
  for (RecordFact& fact : facts_)
    if (fact.name == name) fact.value = value;
  keepReady();
}

void PassRecord::setSummary(PassSummary summary) {
  summary_ = std::move(summary);
  keepReady();
}

void PassRecord::withdraw() {
  if (state_ != State::concluded) return;
  state_ = State::inProgress;
  facts_.clear();
  summary_ = {};
  keepReady();
}

void PassRecord::close() {
  if (state_ != State::concluded) return;
  state_ = State::appended;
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
  keepReady();
}

void PassRecord::noteWait() {
  RecordSink* const record = console_.record();
  if (!record) return;
  record->passInProgress(state_ == State::appended ? "" : program_);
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

RecordFacts PassRecord::blockFacts() const {
  RecordFacts facts{{std::string(summaryName), summaryText(summary_)}};
  facts.insert(facts.end(), facts_.begin(), facts_.end());
  for (RecordFact& fact : facts)
    if (fact.name == screensShownName) fact.value = namesOrNone(screenTitles_, "; ");
  if (!localFolder_.empty()) facts.push_back({"local screens", localFolder_});
  return facts;
}

}  // namespace lytes
