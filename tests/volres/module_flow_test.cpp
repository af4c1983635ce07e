// The order of a pass, the two ways to start again, the two ways out to the
// menu program, and runs of many passes.
#include <pthread.h>

#include <gtest/gtest.h>

#include <functional>

#include "endings.h"
#include "screen_files.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

const ScreenLines& introduction() {
  static const ScreenLines lines = loadScreenFile("VOLINTRO.SCR", packageScreens());
  return lines;
}

bool showsIntroduction(const Screen& screen) {
  for (int row = 1; row <= 22; ++row)
    if (screen.text(row, 1, static_cast<int>(introduction()[row - 1].size())) != introduction()[row - 1]) return false;
  return true;
}

int introductionsShown(const ScriptedRun& result) {
  int shown = 0;
  for (const Screen& screen : result.atKeys) shown += showsIntroduction(screen) ? 1 : 0;
  return shown;
}

TEST(ModuleStart, ShowsTheIntroductionThenTheMeasurementScreen) {
  const auto result = runScripted(volres, Script(" "));
  ASSERT_EQ(result.atKeys.size(), 2u);
  EXPECT_TRUE(showsIntroduction(result.atKeys[0]));
  EXPECT_EQ(trimmedRow(result.atKeys[0], 23), "");
  EXPECT_EQ(trimmedRow(result.screen, 1), std::string(30, ' ') + "Volume Resuscitation");
  EXPECT_EQ(trimmedRow(result.screen, 6), "To determine the estimated blood volume, enter the following :");
  EXPECT_EQ(result.screen.text(20, 65, 5), "     ");
}

TEST(HelpDeclined, AnyKeyButRLeavesForTheMenu) {
  for (const std::string key : {"N", "n", "M", "\r", "x", " "}) {
    const auto result = runScripted(volres, toHelpQuestion(manInInchesAndPounds(), "3").type("n").type(key));
    const Screen& prompt = result.atKeys.back();
    EXPECT_EQ(trimmedRow(prompt, 12), " Press <R> to repeat or ANY KEY for Main Menu") << key;
    EXPECT_EQ(trimmedRow(prompt, 13), "") << "the rest of the help question is erased";
    EXPECT_EQ(prompt.cursorRow(), 12);
    EXPECT_EQ(prompt.cursorColumn(), 47) << "one blank past the prompt's text";
    EXPECT_TRUE(result.handedOverTo("orla")) << key;
    EXPECT_EQ(result.screen.cursorRow(), 21);
    EXPECT_EQ(result.screen.cursorColumn(), 1);
    EXPECT_FALSE(result.screen.inverseColours());
    EXPECT_EQ(firstWaitShowing(result, 18, "Is the low intravascular volume"), -1) << "no hemorrhage question";
    EXPECT_EQ(result.screen.bells(), 0);
  }
  const auto arrow = runScripted(volres, toHelpQuestion(manInInchesAndPounds(), "3").type("n").left());
  EXPECT_TRUE(arrow.handedOverTo("orla"));
}

TEST(HelpDeclined, RStartsANewPassWithEmptyFields) {
  for (const char* restart : {"R", "r"}) {
    // Second pass: 65 inches typed into the emptied field, then the key after it.
    const Script keys = toHelpQuestion(manInInchesAndPounds(), "3").type("n").type(restart).type(" 65\r1");
    const auto result = runScripted(volres, keys);
    const std::size_t intro = toHelpQuestion(manInInchesAndPounds(), "3").keys().size() + 2;
    EXPECT_TRUE(showsIntroduction(result.atKeys[intro])) << restart;
    const Screen& fresh = result.atKeys[intro + 1];
    EXPECT_EQ(fresh.text(20, 65, 5), "     ") << restart;
    for (int row = 8; row <= 12; ++row) EXPECT_EQ(trimmedRow(fresh, row), "") << restart << " row " << row;
    EXPECT_EQ(trimmedRow(result.screen, 8), "Height :                         165 cm") << restart;
    EXPECT_EQ(result.screen.text(18, 65, 5), "    1") << "the weight field starts empty again";
    EXPECT_EQ(introductionsShown(result), 2);
    EXPECT_TRUE(result.ranOut());
  }
}

TEST(ClosingPrompt, RefusesOtherKeysWithTheBellAndLeavesTheScreen) {
  const Script keys = toClosingPrompt(womanInMetricUnits(), "3", 'y');
  const auto result = runScripted(volres, Script(keys).type("x5").left());
  const std::size_t first = keys.keys().size();
  const Screen& before = result.atKeys[first];
  for (std::size_t k = 1; k <= 3; ++k) {
    const Screen& after = result.atKeys[first + k];
    EXPECT_EQ(after.bells(), before.bells() + static_cast<int>(k));
    EXPECT_EQ(after.dump(), before.dump()) << "refused key " << k;
    EXPECT_EQ(after.cursorRow(), 23);
    EXPECT_EQ(after.cursorColumn(), 56);
  }
}

TEST(ClosingPrompt, MLeavesForTheMenuAndRStartsAgain) {
  const Script keys = toClosingPrompt(womanInMetricUnits(), "3", 'y');
  for (const char* leave : {"M", "m"}) EXPECT_TRUE(runScripted(volres, Script(keys).type(leave)).handedOverTo("orla")) << leave;
  for (const char* restart : {"R", "r"}) {
    const auto result = runScripted(volres, Script(keys).type(restart));
    EXPECT_TRUE(result.ranOut());
    EXPECT_TRUE(showsIntroduction(result.screen)) << restart;
    EXPECT_EQ(result.screen.bells(), 0);
  }
}

TEST(Restart, TwoHundredPassesLeaveNothingBehind) {
  // Each round: one pass declined and restarted, one to the protocol and restarted.
  const Script declined = toHelpQuestion(manInInchesAndPounds(), "5").type("nr");
  const Script protocol = toClosingPrompt(womanInMetricUnits(), "5", 'y').type("r");
  Script keys;
  for (int round = 0; round < 100; ++round) keys.then(declined).then(protocol);
  const auto result = runScripted(volres, Script(keys).then(toClosingPrompt(womanInMetricUnits(), "5", 'y')).type("M"));

  EXPECT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(introductionsShown(result), 201);
  EXPECT_EQ(result.screen.bells(), 0);
  // The last protocol screen is the first one, to the character.
  const std::size_t firstProtocol = declined.keys().size() + protocol.keys().size() - 1;
  const Screen& last = result.atKeys.back();
  EXPECT_EQ(last.dump(), result.atKeys[firstProtocol].dump());
  EXPECT_EQ(trimmedRow(last, 17), "early. The deficit's blood share (70%): 1750 ml, about 5 units; not an order.");
}

// A keyboard that plays one pass to its closing prompt over and over,
// answering "R" there and "M" after the last pass, without keeping screens.
class RepeatingTerminal : public Terminal {
 public:
  RepeatingTerminal(Script pass, int passes) : pass_(std::move(pass)), passesLeft_(passes) {}
  Key waitKey(const Screen&) override {
    if (next_ < pass_.keys().size()) return pass_.keys()[next_++];
    next_ = 0;
    if (--passesLeft_ > 0) return Key('R');
    if (passesLeft_ == 0) return Key('M');
    throw InputEnded{};
  }
  void pause(const Screen&, std::chrono::milliseconds) override {}

 private:
  Script pass_;
  std::size_t next_ = 0;
  int passesLeft_;
};

// Runs `body` on a thread with a small stack, so that a stack growing with
// every pass would overflow it.
void onSmallStack(const std::function<void()>& body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  const auto start = [](void* b) -> void* {
    (*static_cast<const std::function<void()>*>(b))();
    return nullptr;
  };
  const int created = pthread_create(&thread, &attributes, start, const_cast<std::function<void()>*>(&body));
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

TEST(Restart, ThreeThousandPassesRunInASmallStack) {
  std::string startedProgram;
  onSmallStack([&] {
    const Script pass = toClosingPrompt(manInInchesAndPounds(), "2", 'n');
    Screen screen;
    RepeatingTerminal terminal(pass, 3000);
    Console console(screen, terminal, packageScreens());
    try {
      volresProgram.run(console);
    } catch (const StartProgram& start) {
      startedProgram = start.name;
    } catch (const InputEnded&) {
    }
  });
  EXPECT_EQ(startedProgram, "orla");
}

}  // namespace
}  // namespace lytes::test
