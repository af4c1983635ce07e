// The keys each prompt offers the page's key bar, from the menu through
// each program: a question's answers, a typed value's keys, and at the
// prompts that take any key the keys with a meaning of their own and what
// the others do there; and the menu's question before it quits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_programs.h"
#include "program_chain.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

struct OfferedCase {
  Script keys;         // from the menu
  std::string prompt;  // on the screen at the wait after them
  PromptKeys offered;
  std::string otherKeys = "";  // what the keys not offered do, at a prompt that takes any
};

PromptKeys with(PromptKeys keys, const PromptKeys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

const PromptKeys digits = {Key('0'), Key('1'), Key('2'), Key('3'), Key('4'),
                           Key('5'), Key('6'), Key('7'), Key('8'), Key('9')};
const PromptKeys typedNumber = with(digits, {Key('.'), Key('-'), Key('+'), keys::backspace, keys::enter});

// The menu's keys: a digit for each program it offers, then its own.
PromptKeys menuKeys() {
  const PromptKeys offered(digits.begin() + 1, digits.begin() + 1 + static_cast<std::ptrdiff_t>(menuEntries.size()));
  return with(offered, {Key('S'), Key('Q'), keys::escape});
}

TEST(PromptKeys, EachPromptOffersTheKeysItTakes) {
  const Script volresPatient = Script("1 70\r150\r");
  const OfferedCase cases[] = {
      {Script(), "Press the key of your choice:", menuKeys()},
      {Script("1"), "VOLUME RESUSCITATION", {}, "Continue"},  // the introduction's any key
      {Script("1 "), "Press <- to enter centimeters", with(digits, {keys::backspace, keys::enter, keys::leftArrow})},
      {Script("1 ").left(), "Press -> to enter inches", with(digits, {keys::backspace, keys::enter, keys::rightArrow})},
      // Esc's question takes Esc and Y for yes, N for no; answered no, the prompt's keys again.
      {Script("1 ").key(keys::escape), "Press <- to enter centimeters", {keys::escape, Key('Y'), Key('N')}},
      {Script("1 ").key(keys::escape).type("n"), "Press <- to enter centimeters",
       with(digits, {keys::backspace, keys::enter, keys::leftArrow})},
      {volresPatient, "Is the patient male or female (Press <M> or <F>)", {Key('M'), Key('F')}},
      {Script(volresPatient).type("mn"), "Are these data correct? (Y/N)", {Key('Y'), Key('N')}},
      {Script(volresPatient).type("mnn"), "Press the key corresponding", {Key('H'), Key('W'), Key('S'), Key('O')}},
      {Script(volresPatient).type("mny"), "clinical criteria.    Press ANY KEY to continue.", {}, "Continue"},
      {Script(volresPatient).type("mny "), "CLASS", typedNumber},
      {Script(volresPatient).type("mny 3\ry"), "the result of hemorrhage? (Y/N)", {Key('Y'), Key('N')}},
      {Script(volresPatient).type("mny 3\ryn"), "Press <M> for main menu or <R>", {Key('M'), Key('R')}},
      {Script(volresPatient).type("mny 3\rn"), " Press <R> to repeat or ANY KEY", {Key('R')}, "Menu"},
      {Script("2"), "Enter the measured serum potassium", typedNumber},
      {Script("23\rY"), "Press <1-5> to enter your choice :", {Key('1'), Key('2'), Key('3'), Key('4'), Key('5')}},
      {Script("23\rY2"), "Do you wish to continue? (Y/N)", {Key('Y'), Key('N')}},
      {Script("23\rN "), "Is a urine potassium result available? (Y/N)", {Key('Y'), Key('N')}},
      {Script("23\rN Y30\r"), "Is hypertension present", {Key('Y'), Key('N')}},
      {Script("36\r"),
       "12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet",
       {Key('Y'), Key('N'), Key('E')}},
      {Script("36\rey5\r7.2\r"), "Do you want a differential diagnosis", {Key('Y'), Key('N')}},
      {Script("36\rey5\r7.2\ry"), "      Press <M> for Main Menu or <ANY KEY>", {Key('M')}, "Continue"},
      {Script("4"), "Press <1> new assessment, <2> check a correction", {Key('1'), Key('2'), Key('M')}},
      {Script("41"), "Enter the serum sodium in mmol/l", typedNumber},
      {Script("41118\r"), "Glucose in <1> mg/dl or <2> mmol/l ?", {Key('1'), Key('2')}},
      {Script("41118\r190\r"), "Is a measured serum osmolality available? (Y/N)", {Key('Y'), Key('N')}},
      {Script("41118\r190\rY250\r"), "Press <1>, <2> or <3> for the symptom class :", {Key('1'), Key('2'), Key('3')}},
      {Script("41118\r190\rY250\r3N"), "Press <M> for Main Menu or <ANY KEY> to continue.", {Key('M')}, "Continue"},
      {Script("36\rey5\r7.2\ry  "), "Press <M> for Main Menu or <ANY KEY> to repeat.", {Key('M')}, "Repeat"},
      {Script("s"), "Page 1 of", {Key('M'), keys::escape}, "Continue"},
  };
  for (const OfferedCase& c : cases) {
    ScriptedTerminal terminal(c.keys);
    EXPECT_THROW(runChain("orla", terminal, packageScreens(), nullptr), ScriptRanOut);
    const Screen& screen = terminal.atKeys.back();
    const std::string where = "after " + std::to_string(c.keys.keys().size()) + " keys, at \"" + c.prompt + "\"";
    EXPECT_NE(screen.dump().find(c.prompt), std::string::npos) << where << "\n" << screen.dump();
    EXPECT_EQ(terminal.offeredAtKeys.back(), c.offered) << where;
    EXPECT_EQ(terminal.otherKeysAtKeys.back(), c.otherKeys) << where;
  }
}

TEST(PromptKeys, TheLastSourcesPageTakesAnyKeyForTheMenu) {
  ScriptedTerminal terminal(Script("s").type(std::string(100, ' ')));  // the menu again after the last page
  EXPECT_THROW(runChain("orla", terminal, packageScreens(), nullptr), ScriptRanOut);
  const auto last = std::find_if(terminal.atKeys.begin(), terminal.atKeys.end(), [](const Screen& screen) {
    return screen.dump().find(". Press any key for the menu.") != std::string::npos;
  });
  ASSERT_NE(last, terminal.atKeys.end()) << "no last page";
  const auto wait = static_cast<std::size_t>(last - terminal.atKeys.begin());
  EXPECT_EQ(terminal.offeredAtKeys[wait], PromptKeys{});
  EXPECT_EQ(terminal.otherKeysAtKeys[wait], "Menu");
}

// Where quitting ends the session, the menu's Q or Esc asks first: Q or Y
// quits, any other key is an answer only and the menu waits again.
TEST(QuitQuestion, TheMenuAsksBeforeQuittingWhereTheTerminalDoes) {
  struct QuitCase {
    Script keys;
    bool quits;
  };
  const QuitCase cases[] = {
      {Script("qq"), true},
      {Script("qy"), true},
      {Script().key(keys::escape).type("Y"), true},
      {Script("qn"), false},
      {Script().key(keys::escape).key(keys::escape), false},
      {Script("q1"), false},  // an answer only: not volres
  };
  for (const QuitCase& c : cases) {
    ScriptedTerminal terminal(c.keys);
    terminal.askBeforeQuitting();
    const std::string where = "after " + std::to_string(c.keys.keys().size()) + " keys";
    if (c.quits) {
      const ChainEnding ending = runChain("orla", terminal, packageScreens(), nullptr);
      EXPECT_FALSE(ending.failed) << where;
    } else {
      EXPECT_THROW(runChain("orla", terminal, packageScreens(), nullptr), ScriptRanOut) << where;
      EXPECT_EQ(terminal.atKeys.back().dump(), terminal.atKeys.front().dump()) << where << ": the menu again";
      EXPECT_EQ(terminal.offeredAtKeys.back(), terminal.offeredAtKeys.front()) << where;
    }
    ASSERT_EQ(terminal.questions.size(), 1u) << where;
    EXPECT_EQ(terminal.questions[0].text, quitQuestion) << where;
    EXPECT_EQ(terminal.questions[0].atKey, 1u) << where << ": over the wait after the first key";
    EXPECT_EQ(terminal.offeredAtKeys[1], (PromptKeys{Key('Q'), Key('Y'), Key('N')})) << where;
  }
  // A terminal that does not ask: Q quits at once.
  ScriptedTerminal terminal(Script("q"));
  EXPECT_FALSE(runChain("orla", terminal, packageScreens(), nullptr).failed);
  EXPECT_TRUE(terminal.questions.empty());
}

}  // namespace
}  // namespace lytes::test
