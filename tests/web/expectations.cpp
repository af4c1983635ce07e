// Writes, as JSON on standard output, what the programs show for each key
// script of the browser test: the screen after every key (rows 1-24, their
// inverse and marked cells, the cursor, whether a bell rang, the keys its
// prompt offers and what the others do there, and a notice or question of
// the terminal over row 24; the terminal asks before the menu quits, as the
// page's does), how the session ended and the record as the terminal's record
// file holds it; the sources as the page's Sources control must show them; and
// the table of marked lines, each case's keys and the rows it names, by
// number. The screens come from the
// programs themselves, run on the screen model by the harness of scripted runs, through
// the same chain of hand-overs as the page.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_names.h"
#include "marked_lines.h"
#include "program_chain.h"
#include "record_file.h"
#include "scripted_run.h"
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
      {"hypok pass to the therapy screen", Script("23\rY4Y Y15\rY41\r  ")},
      {"hyperk pass with no ECG yet and acidemia through the therapy screens", Script("36\rey5\r7.2\ry    ")},
      {"hyperk emergency: ECG changes, the first therapy screen before the causes",
       Script("36.8\ry y7\rnm")},
      {"hypona pass of a low sodium to the re-lowering plan, then the menu",
       Script("41118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r m")},
      {"hypona correction check, again, a high sodium, then the menu",
       Script("42Y118\r121\r12\rN 1160\r190\rN2N  70\rM50\rM")},
      {"acidbase pass of a DKA with a high potassium, handed over to hyperk",
       Script("517.16\r118\r6.3\r Y132\r98\r5.8\rY140\r  Y1.8\rY5.2\r1450\rY305\r228\r3N   K")},
      {"acidbase venous: a refused check, no electrolytes, again, then the menu",
       Script("527.4\r140\r34\r7.4\r140\r24\r N M")},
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
  for (const Key& key : *offered) names += (names.empty() ? "" : ",") + json(keyEventName(key));
  return "[" + names + "]";
}

// A screen as the page shows it: rows 1-24, with a notice or question of
// the terminal over row 24 in inverse.
std::string screenJson(const Screen& screen, bool bell, const PromptKeys* offered, const std::string& otherKeys,
                       const std::string& bottomRow) {
  std::string rows;
  std::string inverse;
  std::string bold;
  for (int row = 1; row <= scrollBottomRow; ++row) {
    const bool over = row == scrollBottomRow && !bottomRow.empty();
    std::string mask;
    std::string marked;
    for (int column = 1; column <= screenColumns; ++column) {
      mask += over || screen.inverse(row, column) ? '1' : '0';
      marked += !over && screen.bold(row, column) ? '1' : '0';
    }
    std::string text = screen.row(row);
    if (over) text = bottomRow + std::string(screenColumns - bottomRow.size(), ' ');
    rows += (row > 1 ? "," : "") + json(text);
    inverse += (row > 1 ? "," : "") + json(mask);
    bold += (row > 1 ? "," : "") + json(marked);
  }
  return "{\"rows\":[" + rows + "],\"inverse\":[" + inverse + "],\"bold\":[" + bold + "],\"cursor\":[" +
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

// The terminal's record file under the page's name for where the record is
// kept: the blocks are written as the file writes them, and the menu says
// what the page's menu says.
class RecordAsThePageKeepsIt : public RecordSink {
 public:
  explicit RecordAsThePageKeepsIt(const std::filesystem::path& path) : file_(path.string(), recordTime) {}
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    return file_.append(program, facts);
  }
  void prepare(std::string_view program, const RecordFacts& facts) override { file_.prepare(program, facts); }
  void passInProgress(std::string_view program) override { file_.passInProgress(program); }

 private:
  RecordFile file_;
};

std::string scriptJson(const KeyScript& script, const std::filesystem::path& recordPath) {
  std::filesystem::remove(recordPath);
  RecordAsThePageKeepsIt record(recordPath);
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

// A case of the marked lines: its keys and, by number, the rows it names on
// the screen it ends on.
std::string markedCaseJson(const MarkedLinesCase& markedCase) {
  std::string keys;
  for (const Key& key : markedCase.keys.keys()) keys += (keys.empty() ? "" : ",") + json(keyEventName(key));
  const Screen screen = screenOfCase(markedCase);
  std::string rows;
  for (const auto* texts : {&markedCase.marked, &markedCase.plain})
    for (const std::string& text : *texts) {
      const auto row = rowBeginning(screen, text);
      if (!row) continue;  // the in-process test reports it
      rows += (rows.empty() ? "" : ",") + std::string("{\"row\":") + std::to_string(*row) +
              ",\"text\":" + json(screen.row(*row)) +
              ",\"marked\":" + (texts == &markedCase.marked ? "true" : "false") + "}";
    }
  return "{\"name\":" + json(markedCase.name) + ",\"keys\":[" + keys + "],\"rows\":[" + rows + "]}";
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
  std::string marked;
  for (const lytes::test::MarkedLinesCase& markedCase : lytes::test::markedLinesCases())
    marked += (marked.empty() ? "" : ",\n") + lytes::test::markedCaseJson(markedCase);
  std::cout << out << "],\n\"sources\":" << lytes::test::json(sources) << ",\n\"marked\":[" << marked << "]}\n";
  return 0;
}
