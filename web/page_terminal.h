#pragma once
// The browser page as a terminal: before each wait it hands the page the
// screen model's rows 1-24, their inverse and marked cells and the cursor,
// and the keys the prompt takes; a wait for a key suspends the program
// (Asyncify) until the page has a key for it.
#include <chrono>
#include <string>

#include "terminal.h"

namespace lytes {

class PageTerminal : public Terminal {
 public:
  Key waitKey(const Screen& screen) override;
  void pause(const Screen& screen, std::chrono::milliseconds length) override;
  void showNotice(const std::string& notice) override;
  void showQuestion(const std::string& question) override;
  void discardTypedAhead() override;
  /// Marks on the page's key bar the keys the prompt takes, and names its
  /// one key for the others where the prompt takes any key.
  void offerKeys(const PromptKeys& keys, const std::string& otherKeys) override;
  /// The menu's Q ends the page's session, and its record with the page.
  bool asksBeforeQuitting() const override { return true; }
  /// A new program starts with a new screen model and no bells rung.
  void startProgram() { bellsSounded_ = 0; }
  /// Shows the screen and sounds its new bells, without waiting.
  void present(const Screen& screen);

 private:

  int bellsSounded_ = 0;
  std::string notice_;  // shown over the bottom row until the next key
};

}  // namespace lytes
