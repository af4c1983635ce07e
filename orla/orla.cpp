#include "orla.h"

#include "sources.h"
#include "terminal.h"

namespace lytes {

namespace {
struct MenuEntry {
  char key;
  const char* description;
  const char* program;
};

constexpr ScreenPosition greetingAt{4, 5};
// The entries stand in a column, a blank row between them; the question
// stands under the last, two blank rows below it.
constexpr int firstEntryRow = 8;
constexpr int entryColumn = 10;

constexpr MenuEntry entries[] = {
    {'1', "Volume resuscitation", "volres"},
    {'2', "Hypokalemia (low serum potassium)", "hypok"},
    {'3', "Hyperkalemia (high serum potassium)", "hyperk"},
    {'4', "Sodium disorders (low or high serum sodium)", "hypona"},
};

// Under the entries, whose number may grow: the review and the way back.
constexpr ScreenPosition reviewAt{21, 5};
constexpr ScreenPosition wayBackAt{22, 5};

// The sources, a page at a time between the title bar and the prompt.
constexpr ScreenPosition firstSourcesAt{3, 1};
constexpr ScreenPosition sourcesPromptAt{23, 1};
}  // namespace

void Orla::showMenu() {
  console_.setModuleTitle("Fluid and Electrolyte Disorders");
  console_.clearScreen();
  console_.showTitleBar();
  console_.locate(greetingAt);
  console_.print("Decision support for volume resuscitation and electrolyte disorders.");
  console_.locate(reviewAt);
  console_.print("Clinical content reviewed " + std::string(contentReviewed()) + "; press <S> for the sources.");
  console_.locate(wayBackAt);
  console_.print("Inside a program, Esc at any prompt asks to go back to this menu.");
  int row = firstEntryRow;
  for (const MenuEntry& entry : entries) {
    console_.locate(row, entryColumn);
    console_.print(std::string("<") + entry.key + ">  " + entry.description);
    row += 2;
  }
  console_.locate(row, entryColumn);
  console_.print("<Q>  Quit");
  console_.locate(row + 3, entryColumn);
  console_.print("Press the key of your choice: ");
}

void Orla::showSources() {
  // The list is built in: its pages are made once.
  static const auto pages = pagesOf(sourcesLines(), sourcesPromptAt.row - 1 - firstSourcesAt.row);
  console_.setModuleTitle("Sources");
  for (std::size_t page = 0; page < pages.size(); ++page) {
    console_.clearScreen();
    console_.showTitleBar();
    console_.locate(firstSourcesAt);
    for (const std::string& line : pages[page]) console_.print(line, true);
    const bool last = page + 1 == pages.size();
    console_.locate(sourcesPromptAt);
    const std::string offered =
        last ? ". Press any key for the menu. " : ". Press any key for the next page, Esc or <M> for the menu. ";
    console_.print("Page " + std::to_string(page + 1) + " of " + std::to_string(pages.size()) + offered);
    const std::string key = console_.readKey();
    if (key == keys::escape || isKey(key, 'M')) return;
  }
}

void Orla::run() {
  showMenu();
  PromptKeys choices;
  for (const MenuEntry& entry : entries) choices.emplace_back(1, entry.key);
  choices.insert(choices.end(), {"S", "Q", keys::escape});
  for (;;) {
    console_.offerKeys(choices);
    const std::string key = console_.readKey();
    for (const MenuEntry& entry : entries)
      if (key.size() == 1 && key[0] == entry.key) console_.runProgram(entry.program);
    if (isKey(key, 'Q') || key == keys::escape) {
      console_.clearScreen();
      return;
    }
    if (isKey(key, 'S')) {
      showSources();
      showMenu();
      continue;
    }
    console_.bell();
  }
}

}  // namespace lytes
