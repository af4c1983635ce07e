#pragma once
// The shared routines every program calls: the screen and its colours, the
// title bar, row blanking, single keys and the prompts that offer the menu,
// typed lines, the bell, printed numbers, screen text files and the start of
// another program by name.
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "pass_listener.h"
#include "screen.h"
#include "screen_files.h"
#include "terminal.h"
#include "units.h"

namespace lytes {

class RecordSink;  // of the record (record/): the console only carries it

/// The prompts that offer the menu ("M") against any other key.
inline constexpr std::string_view menuOrContinuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue.";
inline constexpr std::string_view menuOrRepeatPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat. ";

/// The menu program, by the exact name every program starts it with.
inline constexpr std::string_view menuProgram = "orla";

/// What Esc asks, at any prompt of a program that keeps a pass record, over
/// the terminal's bottom row.
inline constexpr std::string_view backToMenuQuestion = "Back to the menu? Esc or Y: yes; N: no.";

/// What the menu's Q or Esc asks, over the terminal's bottom row, where
/// quitting ends the session (Terminal::asksBeforeQuitting).
inline constexpr std::string_view quitQuestion = "Quit? Q or Y: yes; N: no.";

/// What a key asks for at a prompt that offers the menu.
enum class MenuOr {
  menu,         // the menu, at once
  leaveToMenu,  // the menu, the screen left below its text in normal colours
  again,        // the pass again
  goOn,         // the next step
};

/// The name of what a key asks for, as a key bar names the one key it shows
/// for the keys a prompt does not list: "Menu", "Repeat" or "Continue".
std::string_view otherKeysName(MenuOr meaning);

/// A key of such a prompt (either case) and what it asks for.
struct KeyMeaning {
  char key;
  MenuOr meaning;
};

class Console {
 public:
  Console(Screen& screen, Terminal& terminal, ScreenFileFolders folders);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  /// The title the title bar shows, and the width it is centred over.
  void setModuleTitle(std::string title) { moduleTitle_ = std::move(title); }
  const std::string& moduleTitle() const { return moduleTitle_; }
  void setTitleWidth(int width) { titleWidth_ = width; }

  void clearScreen() { screen_.clear(); }
  void locate(int row, int column) { screen_.locate(row, column); }
  void locate(ScreenPosition at) { screen_.locate(at.row, at.column); }
  void print(std::string_view text, bool endLine = false);
  void setColours(bool inverse) { screen_.setInverse(inverse); }
  /// Blanks the row from the cursor to column 80 and leaves the cursor where
  /// it was: a typed line asked again does not stand beside a refused one.
  void blankRestOfRow();
  /// Shows `text` on a whole row, from column 1, until the next key comes
  /// (before that key is handled), and leaves the cursor where it was: why a
  /// typed value was refused, shown under its prompt while it is typed again.
  void showUntilNextKey(int row, std::string_view text);
  /// Prints `text` in inverse colours, then returns to normal.
  void printInverse(std::string_view text, bool endLine = false);
  /// Prints `text` marked (bold), then returns to unmarked: a line that gives
  /// a dose, a volume or a rate to give now, a ceiling or limit for this
  /// patient, a verdict of WARNING or OVER THE LIMIT, or an emergency. A line
  /// is marked by printing it so in place of `print`.
  void printMarked(std::string_view text, bool endLine = false);

  /// The module title centred over the title width in an inverse bar on row 1.
  void showTitleBar();
  /// Each row from `first` to `last`: cursor to column 1, `width` blanks.
  void clearRows(int first, int last, int width = screenColumns, bool endLine = false);

  /// Names the keys the prompt of the next wait takes, for a terminal that
  /// shows them; without it a wait takes any key. A program that reads a
  /// question in its own loop names its answers before each read; askChoice,
  /// askMenuOr and readLine name theirs. A prompt that takes any key names
  /// what the keys it does not list do (`otherKeys`, otherKeysName).
  void offerKeys(PromptKeys keys, std::string_view otherKeys = {}) {
    offeredKeys_ = std::move(keys);
    offeredOtherKeys_ = std::string(otherKeys);
  }
  /// Waits for the key of a single-key prompt, not echoed, and returns it
  /// (an arrow as keys::leftArrow...; a letter compared by Key::isLetter). The keys typed before the prompt was
  /// drawn are dropped first: a key meant for an earlier screen answers
  /// nothing. While a pass record is registered (inside a program the menu
  /// starts), Esc asks backToMenuQuestion, answered only by Y, N or an
  /// Esc that no key follows within half a second; Esc or "Y" closes the
  /// pass and starts its menu, "N" goes back to the prompt as it was. While
  /// the question is shown, the rest of an escape sequence whose Esc came
  /// apart from it (after "[", up to its final byte; after "O", one byte) is
  /// dropped whole, and so is any other key, without the bell. Every prompt
  /// and typed line reads its keys so.
  Key readKey();
  /// Waits for a key of a single-key prompt, as readKey, with the cursor at
  /// `waitAt`, then puts the cursor back where it was.
  Key readKeyAt(ScreenPosition waitAt);
  /// Waits for a key of a typed value with the cursor at `waitAt`, as
  /// readKeyAt, but keeps the keys typed ahead: they are typed into it.
  Key readTypedKeyAt(ScreenPosition waitAt);
  /// Prints a prompt at a place and returns the next key: the step of every
  /// single-key question. The cursor waits one blank past the prompt's last
  /// character; then it stands where the prompt left it (below it, when the
  /// line was ended).
  Key askKey(ScreenPosition at, std::string_view prompt, bool endLine = false);
  /// Waits for a key with the cursor one blank past the last character of a
  /// screen text file, where the file's own prompt ends.
  Key readKeyAfterScreenText();
  /// Prints a single-key prompt at a place and reads keys until one of the
  /// `accepted` letters (either case) comes; returns it in upper case. A
  /// refused key rings the bell when `bellOnRefusal`, and the prompt is
  /// printed again.
  char askChoice(ScreenPosition at, std::string_view prompt, bool endLine, std::string_view accepted,
                 bool bellOnRefusal = true);
  /// The closing and continue prompts: prints `prompt` at a place and reads
  /// a key. A key of `keys` asks for its meaning; any other key asks for
  /// `otherKeys`, or, when there is none, rings the bell and the prompt is
  /// printed again.
  MenuOr askMenuOr(ScreenPosition at, std::string_view prompt, bool endLine, std::initializer_list<KeyMeaning> keys,
                   std::optional<MenuOr> otherKeys);
  /// Reads a typed line echoed at the cursor: Backspace edits it, Enter ends
  /// it and ends the screen line. The echo stays on its row up to column 79;
  /// a printable key beyond that is not taken and rings the bell. The keys
  /// typed ahead are typed into it. Every line the programs read is a
  /// number: it offers the keys of one.
  std::string readLine();

  void bell();
  /// Drops the keys typed ahead. Every single-key prompt does so before it
  /// waits (readKey).
  void discardTypedAhead() { terminal_.discardTypedAhead(); }
  /// The menu's Q or Esc: true when the menu may end. Where the terminal
  /// asks before quitting, quitQuestion is asked over its bottom row: Q or
  /// "Y" is yes; any other key is no, and an answer only. Elsewhere true at
  /// once.
  bool confirmQuit();
  /// The number text followed by one blank.
  void printNumber(float x);
  /// Shows the screen as it is and waits without using the processor.
  void pause(std::chrono::milliseconds length);

  /// Shows a screen text file: rows 1-22, the cursor left at row 23, column 1.
  void showScreenFile(std::string_view name);

  /// Ends this program and starts the named one in its place.
  [[noreturn]] void runProgram(std::string_view name);
  /// Starts the menu program `name` in answer to a prompt: with
  /// MenuOr::leaveToMenu, the cursor first goes to the start of row 21, in
  /// normal colours.
  [[noreturn]] void startMenu(std::string_view name, MenuOr way = MenuOr::menu);

  /// The units the typed measurements start in, as the user chose them.
  void setStartingUnits(Units units) { startingUnits_ = units; }
  Units startingUnits() const { return startingUnits_; }

  /// Keeps the record of this run's passes there (no record without it):
  /// carried for the pass record of the program running.
  void useRecord(RecordSink& record) { record_ = &record; }
  RecordSink* record() const { return record_; }
  /// The record of the pass in progress, told of every screen text file
  /// shown and of every wait, registered by the program that keeps it for as
  /// long as it lives (nullptr when it is gone); none when it keeps none.
  void setPassListener(PassListener* pass) { pass_ = pass; }
  const PassListener* passListener() const { return pass_; }
  /// Rings the bell and shows a notice over the bottom row until the next
  /// key; a program that ends before that key waits for it.
  void showNotice(const std::string& notice);

 private:
  /// What a wait does with the keys typed before it: dropped at a
  /// single-key prompt, typed into a typed value.
  enum class TypedAhead { dropped, kept };

  /// Hands a concluded pass's block to the record, then waits for a key.
  Key waitKey();
  Key readKey(TypedAhead typedAhead);
  Key readKeyAt(ScreenPosition waitAt, TypedAhead typedAhead);
  /// Asks backToMenuQuestion and starts the menu when the answer is yes.
  void askBackToMenu();
  /// Blanks the row of showUntilNextKey if it still shows its text.
  void blankRowUntilNextKey();
  /// Shows backToMenuQuestion over the bottom row and waits for a key.
  Key waitForAnswerToBackToMenu();

  Screen& screen_;
  Terminal& terminal_;
  ScreenFileFolders folders_;
  std::string moduleTitle_;
  int titleWidth_ = 78;
  Units startingUnits_ = Units::us;
  RecordSink* record_ = nullptr;
  PassListener* pass_ = nullptr;  // the pass record of the program running, if it keeps one
  bool noticeShown_ = false;      // a notice waits for its key
  PromptKeys offeredKeys_;        // for the next wait only
  std::string offeredOtherKeys_;  // what the keys not offered do, for the next wait only
  struct RowUntilNextKey {
    int row = 0;  // none while 0
    std::string text;
  } untilNextKey_;
};

}  // namespace lytes
