#include "orla.h"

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
}  // namespace

void Orla::showMenu() {
  console_.setModuleTitle("Fluid and Electrolyte Disorders");
  console_.clearScreen();
  console_.showTitleBar();
  console_.locate(greetingAt);
  console_.print("Decision support for volume resuscitation and electrolyte disorders.");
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

void Orla::run() {
  showMenu();
  PromptKeys choices;
  for (const MenuEntry& entry : entries) choices.emplace_back(1, entry.key);
  choices.insert(choices.end(), {"Q", keys::escape});
  for (;;) {
    console_.offerKeys(choices);
    const std::string key = console_.readKey();
    for (const MenuEntry& entry : entries)
      if (key.size() == 1 && key[0] == entry.key) console_.runProgram(entry.program);
    if (isKey(key, 'Q') || key == keys::escape) {
      console_.clearScreen();
      return;
    }
    console_.bell();
  }
}

}  // namespace lytes
