#include "console.h"

#include <cctype>
#include <utility>

#include "endings.h"
#include "numbers.h"

namespace lytes {

namespace {
// A typed line is echoed up to this column of the row it starts on, never
// onto the next row; column 80 stays free.
constexpr int lastTypedColumn = screenColumns - 1;

// The keys of a typed line: every line the programs read is a number.
const PromptKeys& typedNumberKeys() {
  static const PromptKeys numberKeys = [] {
    PromptKeys keys;
    for (char ch : std::string_view("0123456789.-+")) keys.emplace_back(1, ch);
    keys.push_back(keys::backspace);
    keys.push_back(keys::enter);
    return keys;
  }();
  return numberKeys;
}
}  // namespace

bool isKey(const std::string& key, char letter) {
  return key.size() == 1 &&
         std::toupper(static_cast<unsigned char>(key[0])) == std::toupper(static_cast<unsigned char>(letter));
}

Console::Console(Screen& screen, Terminal& terminal, ScreenFileFolders folders)
    : screen_(screen), terminal_(terminal), folders_(std::move(folders)) {}

void Console::print(std::string_view text, bool endLine) {
  screen_.print(text);
  if (endLine) screen_.endLine();
}

void Console::blankRestOfRow() {
  const int row = screen_.cursorRow();
  const int column = screen_.cursorColumn();
  print(std::string(screenColumns - column + 1, ' '));
  locate(row, column);
}

void Console::printInverse(std::string_view text, bool endLine) {
  setColours(true);
  print(text);
  setColours(false);
  if (endLine) screen_.endLine();
}

void Console::showTitleBar() {
  locate(1, 1);
  const int blanks = (titleWidth_ - static_cast<int>(moduleTitle_.size())) / 2;
  print(std::string(blanks > 0 ? blanks : 0, ' '));
  printInverse(" " + moduleTitle_ + " ", true);
}

void Console::clearRows(int first, int last, int width, bool endLine) {
  for (int row = first; row <= last; ++row) {
    locate(row, 1);
    print(std::string(width, ' '), endLine);
  }
}

std::vector<std::string> Console::screenTitlesShown() const {
  std::vector<std::string> titles;
  for (const ShownScreen& shown : screensShown_) titles.push_back(shown.title);
  return titles;
}

bool Console::screenShown(std::string_view name) const {
  for (const ShownScreen& shown : screensShown_)
    if (shown.name == name) return true;
  return false;
}

void Console::prepareConcludedPass() {
  if (record_ && concludedPass_)
    if (const auto facts = concludedPass_()) record_->prepare(concludedProgram_, withConsoleFacts(*facts));
}

std::string Console::waitKey() {
  prepareConcludedPass();
  terminal_.offerKeys(std::exchange(offeredKeys_, {}));
  return terminal_.waitKey(screen_);
}

std::string Console::readKey() {
  std::string key = waitKey();
  noticeShown_ = false;
  return key;
}

std::string Console::askKey(int row, int column, std::string_view prompt, bool endLine) {
  locate(row, column);
  print(prompt, endLine);
  return readKey();
}

char Console::askChoice(int row, int column, std::string_view prompt, bool endLine,
                        std::string_view accepted, bool bellOnRefusal) {
  PromptKeys answers;
  for (char letter : accepted) answers.emplace_back(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  for (;;) {
    offerKeys(answers);
    const std::string key = askKey(row, column, prompt, endLine);
    for (char letter : accepted)
      if (isKey(key, letter)) return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (bellOnRefusal) bell();
  }
}

std::string Console::readLine() {
  const int room = lastTypedColumn - screen_.cursorColumn() + 1;
  const std::size_t maxLength = room > 0 ? static_cast<std::size_t>(room) : 0;
  std::string line;
  for (;;) {
    offerKeys(typedNumberKeys());
    const std::string key = waitKey();
    if (key == keys::enter) {
      screen_.endLine();
      return line;
    }
    if (key == keys::backspace) {
      if (!line.empty()) {
        line.pop_back();
        screen_.backspace();
      }
    } else if (key.size() == 1 && key[0] >= 0x20 && key[0] <= 0x7e) {
      if (line.size() < maxLength) {
        line += key;
        screen_.print(key);
      } else {
        bell();
      }
    }
  }
}

void Console::bell() { screen_.print("\a"); }

void Console::printNumber(float x) { print(numberText(x) + " "); }

void Console::pause(std::chrono::milliseconds length) {
  prepareConcludedPass();
  terminal_.pause(screen_, length);
}

void Console::showScreenFile(std::string_view name) {
  clearScreen();
  const ScreenLines screenLines = loadScreenFile(name, folders_);
  std::string title = screenLines.front();
  title.erase(0, title.find_first_not_of(' '));
  title.erase(title.find_last_not_of(' ') + 1);
  const bool local = !findNoCase(folders_.local, name).empty();
  screensShown_.push_back({std::string(name), title.empty() ? std::string(name) : title, local});
  clearScreen();
  for (const auto& line : screenLines) print(line, true);
}

void Console::runProgram(std::string_view name) {
  // A record notice is seen before the program ends: it waits for its key.
  if (noticeShown_) waitKey();
  throw StartProgram{std::string(name)};
}

void Console::leaveToMenu(std::string_view menuName) {
  locate(21, 1);
  setColours(false);
  runProgram(menuName);
}

RecordFacts Console::withConsoleFacts(const RecordFacts& facts) const {
  RecordFacts all = facts;
  for (const ShownScreen& shown : screensShown_)
    if (shown.local) {
      all.push_back({"local screens", folders_.local.string()});
      break;
    }
  return all;
}

void Console::keepConcludedPassReady(std::string_view program, ConcludedPass concluded) {
  concludedProgram_ = program;
  concludedPass_ = std::move(concluded);
}

void Console::recordPass(std::string_view program, const RecordFacts& facts) {
  if (!record_) return;
  if (const auto failure = record_->append(program, withConsoleFacts(facts))) {
    terminal_.showNotice("record not written: " + *failure);
    noticeShown_ = true;
  }
}

}  // namespace lytes
