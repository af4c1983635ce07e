#include "record.h"

#include <ctime>

#include "version.h"

namespace lytes {

namespace {
bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
// Printable ASCII but the blank: copied as it is.
bool isShownAsItIs(char ch) { return ch > ' ' && ch <= '~'; }

// Appends `text` to `line` on one line: blanks, tabs and line ends in a row
// become one blank, none at either end; any other control character or byte
// outside ASCII becomes "?". Runs of characters kept as they are go in at
// once.
void appendOneLine(std::string& line, std::string_view text) {
  const std::size_t start = line.size();
  bool blank = false;
  for (std::size_t at = 0; at < text.size();) {
    if (isBlank(text[at])) {
      blank = true;
      ++at;
      continue;
    }
    if (blank && line.size() > start) line += ' ';
    blank = false;
    std::size_t end = at;
    while (end < text.size() && isShownAsItIs(text[end])) ++end;
    if (end == at) {
      line += '?';
      ++at;
    } else {
      line.append(text, at, end - at);
      at = end;
    }
  }
}

std::string oneLine(std::string_view text) {
  std::string line;
  appendOneLine(line, text);
  return line;
}
}  // namespace

std::string isoLocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  // strftime's %z has no colon ("+0100"); ISO 8601's extended form has one.
  const long offset = local.tm_gmtoff;
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  const auto twoDigits = [](long value) {
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
  };
  return std::string(text) + (offset < 0 ? "-" : "+") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::string localNow() { return isoLocalTime(std::chrono::system_clock::now()); }

std::string recordBlock(std::string_view time, std::string_view program, const RecordFacts& facts) {
  constexpr std::string_view versionName = "lytes version: ";
  const std::string_view version = packageVersion();
  const std::string_view note = decisionSupportNote;
  std::size_t size = time.size() + program.size() + versionName.size() + version.size() + note.size() + 5;
  for (const RecordFact& fact : facts) size += fact.name.size() + fact.value.size() + 3;
  std::string block;
  block.reserve(size);
  appendOneLine(block, time);
  block += ' ';
  appendOneLine(block, program);
  block += '\n';
  block += versionName;
  appendOneLine(block, version);
  block += '\n';
  for (const RecordFact& fact : facts) {
    appendOneLine(block, fact.name);
    block += ": ";
    appendOneLine(block, fact.value);
    block += '\n';
  }
  block += note;
  block += "\n\n";
  return block;
}

std::string summaryText(const PassSummary& summary) {
  const std::string finding = oneLine(summary.finding);
  const std::size_t room = summaryLineLimit - summaryName.size() - 2;  // after "summary: "
  const std::string whole = summary.lead + finding + summary.tail;
  if (whole.size() <= room) return whole;
  const std::string ellipsis = "...";
  const std::size_t fixed = summary.lead.size() + summary.tail.size() + ellipsis.size();
  const std::size_t left = room > fixed ? room - fixed : 0;
  // The words that fit whole, without a bracket left open, the blank or the
  // comma after the last; a first word too long for the room is cut where
  // the room ends.
  std::size_t cut = left;
  if (finding[left] != ' ')
    if (const std::size_t blank = finding.rfind(' ', left); blank != std::string::npos) cut = blank;
  if (const std::size_t open = finding.rfind('(', cut); open != std::string::npos && open > 0)
    if (finding.find(')', open) >= cut) cut = open;
  while (cut > 0 && (finding[cut - 1] == ' ' || finding[cut - 1] == ',' || finding[cut - 1] == ';')) --cut;
  return (summary.lead + finding.substr(0, cut) + ellipsis + summary.tail).substr(0, room);
}

std::string yesOrNo(bool answer) { return answer ? "yes" : "no"; }

std::string namesOrNone(const std::vector<std::string>& names, std::string_view separator) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : std::string(separator)) + name;
  return text.empty() ? "none" : text;
}

std::string chooseRecord(const std::optional<std::string>& option, const char* environmentValue) {
  if (option) return *option;
  return environmentValue ? environmentValue : "";
}

}  // namespace lytes
