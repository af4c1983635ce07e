#include "console.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "endings.h"
#include "names.h"
#include "numbers.h"

namespace lytes {

namespace {
// A typed line is echoed up to this column of the row it starts on, never
// onto the next row; column 80 stays free.
constexpr int lastTypedColumn = screenColumns - 1;
constexpr ScreenPosition titleBarAt{1, 1};
// Where a program leaves the screen for the menu by MenuOr::leaveToMenu.
constexpr ScreenPosition leftToMenuAt{21, 1};
// A screen text file fills rows 1 to 22.
constexpr int lastScreenFileRow = 22;

// Where an answer to a question is awaited: one blank past the question's
// last character, on its row.
ScreenPosition pastText(ScreenPosition lastCharacter) {
  return {lastCharacter.row, std::min(lastCharacter.column + 2, screenColumns)};
}

// The keys of a typed line: every line the programs read is a number.
const PromptKeys& typedNumberKeys() {
  static const PromptKeys numberKeys = [] {
    PromptKeys keys;
    for (char ch : std::string_view("0123456789.-+")) keys.emplace_back(ch);
    keys.push_back(keys::backspace);
    keys.push_back(keys::enter);
    return keys;
  }();
  return numberKeys;
}

// A letter as the key it is offered as: in upper case.
Key letterKey(char letter) { return Key(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))); }

// An Esc answers Esc's question only when nothing follows it this soon: the
// bytes of a key that came apart follow their Esc within it.
constexpr std::chrono::milliseconds loneEscapeWait{500};

// The final byte of a control sequence (ECMA-48: 0x40-0x7E).
bool isFinalByte(Key key) {
  const std::optional<char> character = key.character();
  return character && *character >= 0x40 && *character <= 0x7e;
}
}  // namespace

std::string_view otherKeysName(MenuOr meaning) {
  switch (meaning) {
    case MenuOr::menu:
    case MenuOr::leaveToMenu:
      return "Menu";
    case MenuOr::again:
      return "Repeat";
    case MenuOr::goOn:
      break;
  }
  return "Continue";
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

void Console::showUntilNextKey(int row, std::string_view text) {
  blankRowUntilNextKey();
  const int cursorRow = screen_.cursorRow();
  const int cursorColumn = screen_.cursorColumn();
  const bool inverse = screen_.inverseColours();
  setColours(false);
  // Column 80 stays free, so that the row never wraps.
  const std::string shown(text.substr(0, screenColumns - 1));
  locate(row, 1);
  print(shown);
  blankRestOfRow();
  untilNextKey_ = {row, shown};
  setColours(inverse);
  locate(cursorRow, cursorColumn);
}

void Console::blankRowUntilNextKey() {
  const RowUntilNextKey shown = std::exchange(untilNextKey_, {});
  // Whatever has since been printed over the row stays.
  if (shown.row == 0 || screen_.row(shown.row).substr(0, shown.text.size()) != shown.text) return;
  const int cursorRow = screen_.cursorRow();
  const int cursorColumn = screen_.cursorColumn();
  const bool inverse = screen_.inverseColours();
  setColours(false);
  locate(shown.row, 1);
  print(std::string(shown.text.size(), ' '));
  setColours(inverse);
  locate(cursorRow, cursorColumn);
}

void Console::printInverse(std::string_view text, bool endLine) {
  setColours(true);
  print(text);
  setColours(false);
  if (endLine) screen_.endLine();
}

void Console::printMarked(std::string_view text, bool endLine) {
  screen_.setBold(true);
  print(text);
  screen_.setBold(false);
  if (endLine) screen_.endLine();
}

void Console::showTitleBar() {
  locate(titleBarAt);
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

Key Console::waitKey() {
  if (pass_) pass_->noteWait();
  terminal_.offerKeys(std::exchange(offeredKeys_, {}), std::exchange(offeredOtherKeys_, {}));
  return terminal_.waitKey(screen_);
}

Key Console::readKey() { return readKey(TypedAhead::dropped); }

Key Console::readKey(TypedAhead typedAhead) {
  const PromptKeys offered = offeredKeys_;
  const std::string offeredOther = offeredOtherKeys_;
  for (;;) {
    // The prompt is drawn at this wait: a key typed before it was meant for
    // what was on the screen then.
    if (typedAhead == TypedAhead::dropped) discardTypedAhead();
    const Key key = waitKey();
    noticeShown_ = false;
    blankRowUntilNextKey();
    if (key != keys::escape || !pass_) return key;
    askBackToMenu();
    offerKeys(offered, offeredOther);  // the prompt waits again, for the keys it takes
  }
}

Key Console::waitForAnswerToBackToMenu() {
  terminal_.showQuestion(std::string(backToMenuQuestion));
  offerKeys({keys::escape, letterKey('Y'), letterKey('N')});
  return waitKey();
}

void Console::askBackToMenu() {
  discardTypedAhead();
  for (;;) {
    const Key answer = waitForAnswerToBackToMenu();
    if (answer.isLetter('N')) return;
    if (answer.isLetter('Y') || (answer == keys::escape && !terminal_.keyComesWithin(loneEscapeWait))) {
      pass_->close();
      startMenu(pass_->menu());
    }
    // The rest of a key whose bytes came apart from its Esc is dropped
    // whole, so that none of it answers: after "[", the bytes up to the
    // sequence's final byte; after "O", one byte. Any other key (an Esc
    // with bytes after it too) is dropped without the bell.
    if (answer == Key('[')) {
      while (!isFinalByte(waitForAnswerToBackToMenu())) {
      }
    } else if (answer == Key('O')) {
      waitForAnswerToBackToMenu();
    }
  }
}

Key Console::readKeyAt(ScreenPosition waitAt) { return readKeyAt(waitAt, TypedAhead::dropped); }

Key Console::readTypedKeyAt(ScreenPosition waitAt) { return readKeyAt(waitAt, TypedAhead::kept); }

bool Console::confirmQuit() {
  if (!terminal_.asksBeforeQuitting()) return true;
  terminal_.showQuestion(std::string(quitQuestion));
  offerKeys({letterKey('Q'), letterKey('Y'), letterKey('N')});
  const Key answer = waitKey();
  return answer.isLetter('Q') || answer.isLetter('Y');
}

Key Console::readKeyAt(ScreenPosition waitAt, TypedAhead typedAhead) {
  const int row = screen_.cursorRow();
  const int column = screen_.cursorColumn();
  locate(waitAt);
  const Key key = readKey(typedAhead);
  locate(row, column);
  return key;
}

Key Console::askKey(ScreenPosition at, std::string_view prompt, bool endLine) {
  locate(at);
  print(prompt, endLine);
  const std::size_t lastShown = prompt.find_last_not_of(' ');
  if (lastShown == std::string_view::npos) return readKey();
  const int cell = (at.row - 1) * screenColumns + at.column - 1 + static_cast<int>(lastShown);
  return readKeyAt(pastText({cell / screenColumns + 1, cell % screenColumns + 1}));
}

Key Console::readKeyAfterScreenText() {
  for (int row = lastScreenFileRow; row >= 1; --row) {
    const std::size_t lastShown = screen_.row(row).find_last_not_of(' ');
    if (lastShown != std::string::npos) return readKeyAt(pastText({row, static_cast<int>(lastShown) + 1}));
  }
  return readKey();
}

char Console::askChoice(ScreenPosition at, std::string_view prompt, bool endLine, std::string_view accepted,
                        bool bellOnRefusal) {
  PromptKeys answers;
  for (char letter : accepted) answers.push_back(letterKey(letter));
  for (;;) {
    offerKeys(answers);
    const Key key = askKey(at, prompt, endLine);
    for (char letter : accepted)
      if (key.isLetter(letter)) return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (bellOnRefusal) bell();
  }
}

MenuOr Console::askMenuOr(ScreenPosition at, std::string_view prompt, bool endLine,
                          std::initializer_list<KeyMeaning> keys, std::optional<MenuOr> otherKeys) {
  // A prompt where other keys have a meaning takes any key, and names it.
  PromptKeys taken;
  for (const KeyMeaning& meaning : keys) taken.push_back(letterKey(meaning.key));
  const std::string_view other = otherKeys ? otherKeysName(*otherKeys) : std::string_view();
  for (;;) {
    offerKeys(taken, other);
    const Key key = askKey(at, prompt, endLine);
    for (const KeyMeaning& meaning : keys)
      if (key.isLetter(meaning.key)) return meaning.meaning;
    if (otherKeys) return *otherKeys;
    bell();
  }
}

std::string Console::readLine() {
  const int room = lastTypedColumn - screen_.cursorColumn() + 1;
  const std::size_t maxLength = room > 0 ? static_cast<std::size_t>(room) : 0;
  std::string line;
  for (;;) {
    offerKeys(typedNumberKeys());
    const Key key = readKey(TypedAhead::kept);
    if (key == keys::enter) {
      screen_.endLine();
      return line;
    }
    if (key == keys::backspace) {
      if (!line.empty()) {
        line.pop_back();
        screen_.backspace();
      }
    } else if (const std::optional<char> typed = key.printable()) {
      if (line.size() < maxLength) {
        line += *typed;
        screen_.print(std::string(1, *typed));
      } else {
        bell();
      }
    }
  }
}

void Console::bell() { screen_.print("\a"); }

void Console::printNumber(float x) { print(numberText(x) + " "); }

void Console::pause(std::chrono::milliseconds length) {
  if (pass_) pass_->noteWait();
  terminal_.pause(screen_, length);
}

void Console::showScreenFile(std::string_view name) {
  clearScreen();
  const ScreenLines screenLines = loadScreenFile(name, folders_);
  if (pass_) {
    std::string title = screenLines.front();
    title.erase(0, title.find_first_not_of(' '));
    title.erase(title.find_last_not_of(' ') + 1);
    const bool local = !findNoCase(folders_.local, name).empty();
    // The record names the folder as the folders do, by its path unless they give it a name.
    const std::string folderName = folders_.localName.empty() ? folders_.local.string() : folders_.localName;
    pass_->noteScreen(title.empty() ? std::string(name) : title, local ? folderName : "");
  }
  clearScreen();
  for (const auto& line : screenLines) print(line, true);
}

void Console::runProgram(std::string_view name) {
  // A record notice is seen before the program ends: it waits for its key.
  if (noticeShown_) waitKey();
  throw StartProgram{std::string(name)};
}

void Console::startMenu(std::string_view name, MenuOr way) {
  if (way == MenuOr::leaveToMenu) {
    locate(leftToMenuAt);
    setColours(false);
  }
  runProgram(name);
}

void Console::showNotice(const std::string& notice) {
  terminal_.showNotice(notice);
  noticeShown_ = true;
}

}  // namespace lytes
