// Writes the table of marked lines for the real-terminal test, one item a
// line: "case NAME" and the menu's first screen; then for each key "key K"
// (a tmux key name, or one character to type) and the screen after it; then
// "row N marked" or "row N plain" for each row the table names; then "end".
// A screen is its 24 rows, each as "|" and the row without its trailing
// blanks.
#include <iostream>
#include <string>

#include "marked_lines.h"
#include "program_chain.h"
#include "terminal.h"

namespace lytes::test {
namespace {

std::string tmuxKey(Key key) {
  if (key == keys::enter) return "Enter";
  if (key == keys::leftArrow) return "Left";
  if (key == keys::rightArrow) return "Right";
  if (key == keys::backspace) return "BSpace";
  if (key == keys::escape) return "Escape";
  if (key == Key(' ')) return "Space";
  return std::string(1, key.character().value_or(' '));
}

void writeCase(const MarkedLinesCase& markedCase) {
  ScriptedTerminal terminal(markedCase.keys);
  try {
    runChain("orla", terminal, packageScreens(), nullptr);
  } catch (const ScriptRanOut&) {
  }
  const auto writeScreen = [](const Screen& screen) {
    for (int row = 1; row <= scrollBottomRow; ++row) std::cout << "|" << trimmedRow(screen, row) << "\n";
  };
  std::cout << "case " << markedCase.name << "\n";
  writeScreen(terminal.atKeys.front());
  const auto& keys = markedCase.keys.keys();
  for (std::size_t k = 0; k < keys.size() && k + 1 < terminal.atKeys.size(); ++k) {
    std::cout << "key " << tmuxKey(keys[k]) << "\n";
    writeScreen(terminal.atKeys[k + 1]);
  }
  const Screen& screen = terminal.atKeys.back();
  for (const auto* texts : {&markedCase.marked, &markedCase.plain})
    for (const std::string& text : *texts)
      if (const auto row = rowBeginning(screen, text))
        std::cout << "row " << *row << (texts == &markedCase.marked ? " marked" : " plain") << "\n";
  std::cout << "end\n";
}

}  // namespace
}  // namespace lytes::test

int main() {
  for (const lytes::test::MarkedLinesCase& markedCase : lytes::test::markedLinesCases())
    lytes::test::writeCase(markedCase);
  return 0;
}
