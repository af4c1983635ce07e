// The keys each prompt offers the page's key bar, from the menu through
// each program: a question's answers, a typed value's keys, any key at the
// prompts that take any.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_programs.h"
#include "program_chain.h"
#include "session.h"

namespace lytes::test {
namespace {

struct OfferedCase {
  Script keys;         // from the menu
  std::string prompt;  // on the screen at the wait after them
  PromptKeys offered;
};

PromptKeys with(PromptKeys keys, const PromptKeys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

const PromptKeys digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const PromptKeys typedNumber = with(digits, {".", "-", "+", keys::backspace, keys::enter});

// The menu's keys: a digit for each program it offers, then its own.
PromptKeys menuKeys() {
  const PromptKeys offered(digits.begin() + 1, digits.begin() + 1 + static_cast<std::ptrdiff_t>(menuEntries.size()));
  return with(offered, {"S", "Q", keys::escape});
}

TEST(PromptKeys, EachPromptOffersTheKeysItTakes) {
  const Script volresPatient = Script("1 70\r150\r");
  const OfferedCase cases[] = {
      {Script(), "Press the key of your choice:", menuKeys()},
      {Script("1"), "VOLUME RESUSCITATION", {}},  // the introduction's any key
      {Script("1 "), "Press <- to enter centimeters", with(digits, {keys::backspace, keys::enter, keys::leftArrow})},
      {Script("1 ").left(), "Press -> to enter inches", with(digits, {keys::backspace, keys::enter, keys::rightArrow})},
      // Esc's question takes Esc and Y for yes, N for no; answered no, the prompt's keys again.
      {Script("1 ").key(keys::escape), "Press <- to enter centimeters", {keys::escape, "Y", "N"}},
      {Script("1 ").key(keys::escape).type("n"), "Press <- to enter centimeters",
       with(digits, {keys::backspace, keys::enter, keys::leftArrow})},
      {volresPatient, "Is the patient male or female (Press <M> or <F>)", {"M", "F"}},
      {Script(volresPatient).type("mn"), "Are these data correct? (Y/N)", {"Y", "N"}},
      {Script(volresPatient).type("mnn"), "Press the key corresponding", {"H", "W", "S", "O"}},
      {Script(volresPatient).type("mny"), "clinical criteria.    Press ANY KEY to continue.", {}},
      {Script(volresPatient).type("mny "), "CLASS", typedNumber},
      {Script(volresPatient).type("mny 3\ry"), "the result of hemorrhage? (Y/N)", {"Y", "N"}},
      {Script(volresPatient).type("mny 3\ryn"), "Press <M> for main menu or <R>", {"M", "R"}},
      {Script(volresPatient).type("mny 3\rn"), " Press <R> to repeat or ANY KEY", {}},
      {Script("2"), "Enter the measured serum potassium", typedNumber},
      {Script("23\rY"), "Press <1-5> to enter your choice :", {"1", "2", "3", "4", "5"}},
      {Script("23\rY2"), "Do you wish to continue? (Y/N)", {"Y", "N"}},
      {Script("23\rN "), "Is a urine potassium result available? (Y/N)", {"Y", "N"}},
      {Script("23\rN Y30\r"), "Is hypertension present", {"Y", "N"}},
      {Script("36\r"), "12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet", {"Y", "N", "E"}},
      {Script("36\rey5\r7.2\r"), "Do you want a differential diagnosis", {"Y", "N"}},
      {Script("36\rey5\r7.2\ry"), "      Press <M> for Main Menu or <ANY KEY>", {}},
      {Script("4"), "Press <1> new assessment, <2> check a correction", {"1", "2", "M"}},
      {Script("41"), "Enter the serum sodium in mmol/l", typedNumber},
      {Script("41118\r"), "Glucose in <1> mg/dl or <2> mmol/l ?", {"1", "2"}},
      {Script("41118\r190\r"), "Is a measured serum osmolality available? (Y/N)", {"Y", "N"}},
      {Script("41118\r190\rY250\r"), "Press <1>, <2> or <3> for the symptom class :", {"1", "2", "3"}},
      {Script("41118\r190\rY250\r3N"), "Press <M> for Main Menu or <ANY KEY> to continue.", {}},
  };
  for (const OfferedCase& c : cases) {
    ScriptedTerminal terminal(c.keys);
    EXPECT_THROW(runChain("orla", terminal, packageScreens(), nullptr), ScriptRanOut);
    const Screen& screen = terminal.atKeys.back();
    const std::string where = "after " + std::to_string(c.keys.keys().size()) + " keys, at \"" + c.prompt + "\"";
    EXPECT_NE(screen.dump().find(c.prompt), std::string::npos) << where << "\n" << screen.dump();
    EXPECT_EQ(terminal.offeredAtKeys.back(), c.offered) << where;
  }
}

}  // namespace
}  // namespace lytes::test
