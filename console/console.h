#pragma once
// The shared routines every program calls: the screen and its colours, the
// title bar, row blanking, single keys, typed lines, the bell, printed
// numbers, screen text files and the start of another program by name.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record.h"
#include "screen.h"
#include "screen_files.h"
#include "terminal.h"

namespace lytes {

/// True when `key` is the one-character key `letter`, in either case.
bool isKey(const std::string& key, char letter);

/// The prompts that offer the menu ("M") against any other key.
inline constexpr std::string_view menuOrContinuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue.";
inline constexpr std::string_view menuOrRepeatPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat. ";

/// The menu program, by the name each program starts it with. Its letter
/// case is as the programs have always started it: volres "ORLA", hypok and
/// hyperk "orla"; programs are found without regard to case, so both start
/// the same menu.
inline constexpr std::string_view menuProgram = "orla";
inline constexpr std::string_view menuProgramOfVolres = "ORLA";

/// A screen text file shown in a pass.
struct ShownScreen {
  std::string name;   // the file name asked for
  std::string title;  // its first line, trimmed (the name when that is blank)
  bool local = false; // found in the LYTES_SCREENS folder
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
  /// Forgets the screen text files shown so far: where a program's passes begin.
  void forgetScreensShown() { screensShown_.clear(); }
  /// The titles of the screen text files shown, in order, as the record lists them.
  std::vector<std::string> screenTitlesShown() const;
  /// True when a screen of that file name was shown.
  bool screenShown(std::string_view name) const;

  void clearScreen() { screen_.clear(); }
  void locate(int row, int column) { screen_.locate(row, column); }
  void print(std::string_view text, bool endLine = false);
  void setColours(bool inverse) { screen_.setInverse(inverse); }
  /// Blanks the row from the cursor to column 80 and leaves the cursor where
  /// it was: a typed line asked again does not stand beside a refused one.
  void blankRestOfRow();
  /// Prints `text` in inverse colours, then returns to normal.
  void printInverse(std::string_view text, bool endLine = false);

  /// The module title centred over the title width in an inverse bar on row 1.
  void showTitleBar();
  /// Each row from `first` to `last`: cursor to column 1, `width` blanks.
  void clearRows(int first, int last, int width = screenColumns, bool endLine = false);

  /// Waits for one key, not echoed, and returns it (an arrow as keys::leftArrow...).
  std::string readKey();
  /// Prints a prompt at a row and column and returns the next key: the
  /// step of every single-key question, the closing prompts included.
  std::string askKey(int row, int column, std::string_view prompt, bool endLine = false);
  /// Prints a single-key prompt at a row and column and reads keys until one
  /// of the `accepted` letters (either case) comes; returns it in upper case.
  /// A refused key rings the bell when `bellOnRefusal`, and the prompt is
  /// printed again.
  char askChoice(int row, int column, std::string_view prompt, bool endLine,
                 std::string_view accepted, bool bellOnRefusal = true);
  /// Reads a typed line echoed at the cursor: Backspace edits it, Enter ends
  /// it and ends the screen line. The echo stays on its row up to column 79;
  /// a printable key beyond that is not taken and rings the bell.
  std::string readLine();

  void bell();
  /// Drops the keys typed ahead (before the next question is shown): for
  /// questions that bear on safety.
  void discardTypedAhead() { terminal_.discardTypedAhead(); }
  /// The number text followed by one blank.
  void printNumber(float x);
  /// Shows the screen as it is and waits without using the processor.
  void pause(std::chrono::milliseconds length);

  /// Shows a screen text file: rows 1-22, the cursor left at row 23, column 1.
  void showScreenFile(std::string_view name);

  /// Ends this program and starts the named one in its place.
  [[noreturn]] void runProgram(std::string_view name);
  /// Cursor to row 21, column 1, normal colours, then runProgram.
  [[noreturn]] void leaveToMenu(std::string_view menuName);

  /// Keeps the record of this run's passes there (no record without it).
  void useRecord(RecordSink& record) { record_ = &record; }
  /// Appends the block of a concluded pass to the record, if there is one.
  /// When it cannot be written, the terminal shows why until the next key.
  /// The block also names the LYTES_SCREENS folder when a screen shown in
  /// the pass came from it.
  void recordPass(std::string_view program, const RecordFacts& facts);

  /// The facts of the pass in progress from the moment it has shown its
  /// conclusion until its block is appended; nothing before and after.
  using ConcludedPass = std::function<std::optional<RecordFacts>()>;
  /// Before each wait for the user, the console asks `concluded` for the
  /// facts and, when there are some, hands the record the block as it
  /// stands, so that a run cut short there still records the pass.
  void keepConcludedPassReady(std::string_view program, ConcludedPass concluded);

 private:
  Screen& screen_;
  Terminal& terminal_;
  ScreenFileFolders folders_;
  std::string moduleTitle_;
  int titleWidth_ = 78;
  std::vector<ShownScreen> screensShown_;  // in the order shown
  /// The pass's facts with those the console adds.
  RecordFacts withConsoleFacts(const RecordFacts& facts) const;
  /// Hands the record the block of a concluded pass as it stands.
  void prepareConcludedPass();
  /// Prepares a concluded pass, then waits for a key.
  std::string waitKey();

  RecordSink* record_ = nullptr;
  bool noticeShown_ = false;  // a record notice waits for its key
  std::string concludedProgram_;
  ConcludedPass concludedPass_;
};

/// What a program is to the code that runs it: a body run on a console.
using ProgramBody = std::function<void(Console&)>;

}  // namespace lytes
