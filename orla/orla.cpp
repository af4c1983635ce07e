#include "orla.h"

#include "message_text.h"
#include "record.h"
#include "sources.h"
#include "terminal.h"

namespace lytes {

namespace {
constexpr ScreenPosition greetingAt{4, 5};
// Under the entries, whose number may grow: the review and the way back.
constexpr ScreenPosition reviewAt{21, 5};
constexpr ScreenPosition wayBackAt{22, 5};
// Whether a record is kept, and where, from there to the end of column 79.
constexpr ScreenPosition recordAt{23, 5};
constexpr std::size_t recordRowWidth = 79 - recordAt.column + 1;

// The entries stand in a column from row 8, <Q> under the last and the
// question under it, two blank rows below, above a blank row over the review.
// A blank row stands between the entries while that fits (up to four), none
// when there are more.
constexpr int firstEntryRow = 8;
constexpr int entryColumn = 10;
constexpr int questionBelowQuit = 3;
constexpr int lastQuestionRow = reviewAt.row - 2;

int entryRowStep(std::size_t entries) {
  const int spaced = firstEntryRow + 2 * static_cast<int>(entries) + questionBelowQuit;
  return spaced <= lastQuestionRow ? 2 : 1;
}

// The key of the entry at index: 1, 2, ...
char entryKey(std::size_t index) { return static_cast<char>('1' + index); }

// The sources, a page at a time between the title bar and the prompt.
constexpr ScreenPosition firstSourcesAt{3, 1};
constexpr ScreenPosition sourcesPromptAt{23, 1};

std::string recordRow(const RecordSink* record) {
  if (!record || !record->keepsBlocks()) return "No record is kept (see --record).";
  const std::optional<std::string> file = record->fileName();
  if (!file) return "Record: kept in this page until it is reloaded (Record, Copy, Save).";
  // The name as the programs' messages show outside text, cut with "..." to
  // fit the row (the shown form of a byte may be longer than the byte).
  const std::string lead = "Record: ";
  const std::size_t room = recordRowWidth - lead.size();
  std::string shown = shownInMessage(*file, file->size());
  for (std::size_t limit = room - 3; shown.size() > room; --limit) shown = shownInMessage(*file, limit);
  return lead + shown;
}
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
  console_.locate(recordAt);
  console_.print(recordRow(console_.record()));
  const int step = entryRowStep(entries_.size());
  int row = firstEntryRow;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    console_.locate(row, entryColumn);
    console_.print(std::string("<") + entryKey(index) + ">  " + std::string(entries_[index].text));
    row += step;
  }
  console_.locate(row, entryColumn);
  console_.print("<Q>  Quit");
  console_.locate(row + questionBelowQuit, entryColumn);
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
    if (last)
      console_.offerKeys({}, otherKeysName(MenuOr::menu));
    else
      console_.offerKeys({Key('M'), keys::escape}, otherKeysName(MenuOr::goOn));
    const Key key = console_.readKey();
    if (key == keys::escape || key.isLetter('M')) return;
  }
}

void Orla::run() {
  showMenu();
  PromptKeys choices;
  for (std::size_t index = 0; index < entries_.size(); ++index) choices.emplace_back(entryKey(index));
  choices.insert(choices.end(), {Key('S'), Key('Q'), keys::escape});
  for (;;) {
    console_.offerKeys(choices);
    const Key key = console_.readKey();
    for (std::size_t index = 0; index < entries_.size(); ++index)
      if (key == Key(entryKey(index))) console_.runProgram(entries_[index].program);
    if (key.isLetter('Q') || key == keys::escape) {
      if (!console_.confirmQuit()) continue;
      console_.clearScreen();
      return;
    }
    if (key.isLetter('S')) {
      showSources();
      showMenu();
      continue;
    }
    console_.bell();
  }
}

}  // namespace lytes
