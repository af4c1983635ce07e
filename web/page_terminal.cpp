#include "page_terminal.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>

#include "key_names.h"
#include "screen.h"

// The page's side (lytes-page.js) of each call.
EM_JS(void, pageShow, (const char* cells, const char* inverse, int cursorRow, int cursorColumn, const char* bold),
      { lytesPage.show(UTF8ToString(cells), UTF8ToString(inverse), cursorRow, cursorColumn, UTF8ToString(bold)); });
EM_JS(void, pageBell, (), { lytesPage.bell(); });
EM_JS(void, pageOffers, (const char* names, const char* otherKeys), {
  lytesKeys.offers(UTF8ToString(names), UTF8ToString(otherKeys));
});
EM_ASYNC_JS(int, pageNextKey, (), { return await lytesPage.nextKey(); });
EM_JS(void, pageDiscardKeys, (), { lytesPage.discardKeys(); });
EM_ASYNC_JS(void, pagePause, (int milliseconds), { await lytesPage.pause(milliseconds); });

namespace lytes {

namespace {
// The rows a page shows: 80x24, as the smallest terminal the programs need.
constexpr int pageRows = 24;

// The page's key codes: a character code for a key that has one, a small
// negative number for a key that has none.
Key keyOf(int code) {
  switch (code) {
    case 13:
      return keys::enter;
    case 8:
      return keys::backspace;
    case 27:
      return keys::escape;
    case -1:
      return keys::leftArrow;
    case -2:
      return keys::rightArrow;
    case -3:
      return keys::upArrow;
    case -4:
      return keys::downArrow;
    default:
      if (code > 0 && code < 128) return Key(static_cast<char>(code));
      return keys::otherKey;
  }
}
}  // namespace

void PageTerminal::present(const Screen& screen) {
  std::string cells;
  std::string inverse;
  std::string bold;
  cells.reserve(pageRows * screenColumns);
  inverse.reserve(pageRows * screenColumns);
  bold.reserve(pageRows * screenColumns);
  for (int row = 1; row <= pageRows; ++row) {
    const bool noticeRow = row == pageRows && !notice_.empty();
    for (int column = 1; column <= screenColumns; ++column) {
      if (noticeRow) {
        cells += column <= static_cast<int>(notice_.size()) ? notice_[column - 1] : ' ';
        inverse += '1';
        bold += '0';
      } else {
        cells += screen.at(row, column);
        inverse += screen.inverse(row, column) ? '1' : '0';
        bold += screen.bold(row, column) ? '1' : '0';
      }
    }
  }
  pageShow(cells.c_str(), inverse.c_str(), std::min(screen.cursorRow(), pageRows), screen.cursorColumn(), bold.c_str());
  for (; bellsSounded_ < screen.bells(); ++bellsSounded_) pageBell();
}

Key PageTerminal::waitKey(const Screen& screen) {
  present(screen);
  const int code = pageNextKey();
  if (!notice_.empty()) notice_.clear();  // the next presentation puts the bottom row back
  return keyOf(code);
}

void PageTerminal::pause(const Screen& screen, std::chrono::milliseconds length) {
  present(screen);
  // The page drops the keys typed meanwhile: the user retypes at a prompt that is ready.
  pagePause(static_cast<int>(length.count()));
}

void PageTerminal::discardTypedAhead() { pageDiscardKeys(); }

void PageTerminal::offerKeys(const PromptKeys& keys, const std::string& otherKeys) {
  // The key bar's names, separated by blanks; none for any key. A letter is
  // named in lower case, as its key on the bar sends it.
  std::string names;
  for (const Key& key : keys) {
    std::string name = keyEventName(key);
    if (name.size() == 1) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    names += (names.empty() ? "" : " ") + name;
  }
  pageOffers(names.c_str(), otherKeys.c_str());
}

void PageTerminal::showNotice(const std::string& notice) {
  showQuestion(notice);
  pageBell();
}

void PageTerminal::showQuestion(const std::string& question) {
  // Screen cells are printable ASCII; so is the row as shown.
  notice_.clear();
  for (char ch : question.substr(0, screenColumns)) notice_ += ch >= ' ' && ch <= '~' ? ch : ' ';
  if (notice_.empty()) notice_ = " ";
}

}  // namespace lytes
