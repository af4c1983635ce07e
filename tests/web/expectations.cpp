// Writes, as JSON on standard output, what the programs show for each key
// script of the browser test: the screen after every key (rows 1-24, their
// inverse cells, the cursor, whether a bell rang, the keys its prompt offers
// and what the others do there, and a notice or question of the terminal over
// row 24; the terminal asks before the menu quits, as the page's does), how the session ended
// and the record as the terminal's record file holds it; and the sources as
// the page's Sources control must show them. The screens come from the
// programs themselves, run on the screen model by the session harness, through
// the same chain of hand-overs as the page.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "key_names.h"
#include "program_chain.h"
#include "record_file.h"
#include "session.h"
#include "sources.h"
#include "temporary_folder.h"

namespace lytes::test {
namespace {

struct KeyScript {
  const char* name;
  Script keys;
  // What the page's address adds (index.html?units=metric), and the units
  // the programs then start in.
  const char* query = "";
  Units units = Units::us;
};

// Every script starts at the menu, as the page does.
std::vector<KeyScript> keyScripts() {
  return {
      {"volres pass in metric units with the protocol, then the menu",
       Script("1 ").left().type("175\r88\rfny 3\ryym")},
      {"volres in metric units from the address: a refused height, a Backspace",
       Script("1 250").key(keys::backspace).type("175\r71\b0\rmny 3\rnm"), "?units=metric",
       Units::metric},
      {"the sources from the menu, page by page", Script("s  ").key(lytes::keys::escape).type("s").type("m")},
      {"hypok pass to the therapy screen", Script("23\rY4Y 15\r41\r  ")},
      {"hyperk pass with no ECG yet and acidemia through the therapy screens", Script("36\rey5\r7.2\ry    ")},
      {"hyperk emergency: ECG changes, the first therapy screen before the causes",
       Script("36.8\ry y7\rnm")},
      {"hypona pass of a low sodium to the re-lowering plan, then the menu",
       Script("41118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r m")},
      {"hypona correction check, again, a high sodium, then the menu",
       Script("42Y118\r121\r12\rN 1160\r190\rN2N  70\rM50\rM")},
      {"menu round trip; the menu's quit question answered no, then yes",
       Script("23\rNMqn").key(keys::escape).type("q")},
      {"Esc asks to go back to the menu: no, then yes with the pass recorded",
       Script("3").key(keys::escape).type("x4.5\ry").key(keys::escape).type("Yqy")},
      {"refused entries ring the bell", Script("x3").type("3,2\r").key(keys::backspace).type("7\r").key(keys::escape)},
  };
}

// The fixed time of the expected record; the test masks the page's own.
std::string recordTime() { return "TIME"; }

std::string json(const std::string& text) {
  std::string out = "\"";
  for (unsigned char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
      out += escaped;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

// The keys the wait's prompt offers, by their page names; null where the
// session has ended and nothing waits.
std::string offersJson(const PromptKeys* offered) {
  if (!offered) return "null";
  std::string names;
  for (const std::string& key : *offered) names += (names.empty() ? "" : ",") + json(keyEventName(key));
  return "[" + names + "]";
}

// A screen as the page shows it: rows 1-24, with a notice or question of
// the terminal over row 24 in inverse.
std::string screenJson(const Screen& screen, bool bell, const PromptKeys* offered, const std::string& otherKeys,
                       const std::string& bottomRow) {
  std::string rows;
  std::string inverse;
  for (int row = 1; row <= scrollBottomRow; ++row) {
    const bool over = row == scrollBottomRow && !bottomRow.empty();
    std::string mask;
    for (int column = 1; column <= screenColumns; ++column) mask += over || screen.inverse(row, column) ? '1' : '0';
    std::string text = screen.row(row);
    if (over) text = bottomRow + std::string(screenColumns - bottomRow.size(), ' ');
    rows += (row > 1 ? "," : "") + json(text);
    inverse += (row > 1 ? "," : "") + json(mask);
  }
  return "{\"rows\":[" + rows + "],\"inverse\":[" + inverse + "],\"cursor\":[" +
         std::to_string(std::min(screen.cursorRow(), scrollBottomRow)) + "," + std::to_string(screen.cursorColumn()) +
         "],\"bell\":" + (bell ? "true" : "false") + ",\"offers\":" + offersJson(offered) +
         ",\"otherKeys\":" + json(otherKeys) + "}";
}

// What the terminal showed over its bottom row at a wait, or "".
std::string bottomRowAt(const ScriptedTerminal& terminal, std::size_t wait) {
  for (const auto* shown : {&terminal.notices, &terminal.questions})
    for (const TerminalNotice& notice : *shown)
      if (notice.atKey == wait) return notice.text.substr(0, screenColumns);
  return "";
}

std::string scriptJson(const KeyScript& script, const std::filesystem::path& recordPath) {
  std::filesystem::remove(recordPath);
  RecordFile record(recordPath.string(), recordTime);
  ScriptedTerminal terminal(script.keys);
  terminal.askBeforeQuitting();
  std::vector<std::size_t> programStarts;
  bool ended = false;
  std::string endLine;
  Screen finalScreen;
  try {
    const ChainEnding ending =
        runChain("orla", terminal, packageScreens(), &record,
                 [&](const std::string&) { programStarts.push_back(terminal.atKeys.size()); }, script.units);
    ended = true;
    endLine = ending.message;
    finalScreen = ending.screen;
  } catch (const ScriptRanOut&) {
  }
  // The screen after key i is the one the next wait shows, or the final one.
  std::vector<Screen> after(terminal.atKeys.begin() + 1, terminal.atKeys.end());
  if (ended) after.push_back(finalScreen);
  const auto startsProgram = [&](std::size_t wait) {
    return std::find(programStarts.begin(), programStarts.end(), wait) != programStarts.end();
  };
  std::string keys;
  std::string screens;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const int before = startsProgram(i + 1) ? 0 : terminal.atKeys[i].bells();
    keys += (i ? "," : "") + json(keyEventName(script.keys.keys()[i]));
    const bool waits = i + 1 < terminal.offeredAtKeys.size();
    screens += (i ? "," : "") + screenJson(after[i], after[i].bells() > before,
                                           waits ? &terminal.offeredAtKeys[i + 1] : nullptr,
                                           waits ? terminal.otherKeysAtKeys[i + 1] : "", bottomRowAt(terminal, i + 1));
  }
  return "{\"name\":" + json(script.name) + ",\"query\":" + json(script.query) + ",\"first\":" +
         screenJson(terminal.atKeys.front(), false, &terminal.offeredAtKeys.front(), terminal.otherKeysAtKeys.front(),
                    bottomRowAt(terminal, 0)) +
         ",\"keys\":[" + keys + "],\"screens\":[" + screens + "],\"ended\":" + (ended ? "true" : "false") +
         ",\"failure\":" + json(endLine) + ",\"record\":" + json(fileText(recordPath)) + "}";
}

}  // namespace
}  // namespace lytes::test

int main() {
  const lytes::test::TemporaryFolder folder;
  std::string out = "{\"scripts\":[";
  bool first = true;
  for (const lytes::test::KeyScript& script : lytes::test::keyScripts()) {
    out += (first ? "" : ",\n") + lytes::test::scriptJson(script, folder / "record.txt");
    first = false;
  }
  std::string sources;
  for (const std::string& line : lytes::sourcesLines()) sources += line + "\n";
  std::cout << out << "],\n\"sources\":" << lytes::test::json(sources) << "}\n";
  return 0;
}
