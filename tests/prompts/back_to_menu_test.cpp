// Esc at a prompt inside a program asks, over the terminal's bottom row,
// whether to go back to the menu: Esc or Y goes, with a concluded pass
// recorded once; N goes back to the prompt as it was; any other key, and the
// rest of a key whose bytes came apart from its Esc, answers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hyperk_program.h"
#include "hypok_program.h"
#include "hypona_program.h"
#include "acidbase_program.h"
#include "package_programs.h"
#include "scripted_run.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

// The blocks appended, in memory.
struct AppendedBlocks : RecordSink {
  std::vector<std::string> programs;
  std::optional<std::string> append(std::string_view program, const RecordFacts&) override {
    programs.emplace_back(program);
    return std::nullopt;
  }
};

struct Prompt {
  const char* label;
  const ProgramBody* program;
  const char* menu;  // the name the program starts the menu by
  Script keys;       // up to the prompt
  bool concluded;    // the pass has a block by then
};

const ProgramBody hypok = hypokProgram.run;
const ProgramBody hyperk = hyperkProgram.run;
const ProgramBody hypona = hyponaProgram.run;
const ProgramBody acidbase = acidbaseProgram.run;

// The first and the last prompt of each program, and a typed field.
const Prompt prompts[] = {
    {"volres, the introduction", &volres, "orla", Script(), false},
    {"volres, the height field", &volres, "orla", Script(" 7"), false},
    {"volres, the closing prompt", &volres, "orla", toClosingPrompt(manInInchesAndPounds(), "3", 'y'), true},
    {"volres, after help was declined", &volres, "orla", toHelpQuestion(manInInchesAndPounds(), "3").type("n"), true},
    {"volres, the closing prompt after a weight below 30 kg", &volres, "orla", Script(" 60\r65\rmny"), true},
    {"hypok, the potassium", &hypok, "orla", Script("2."), false},
    {"hypok, the final prompt", &hypok, "orla", Script("3\rN Y20.1\ry "), true},
    {"hyperk, the potassium", &hyperk, "orla", Script(), false},
    {"hyperk, the ECG", &hyperk, "orla", Script("6\r"), false},
    {"hyperk, the repeat prompt", &hyperk, "orla", Script("6\rny5\r7.2\ry  "), true},
    {"acidbase, the introduction", &acidbase, "orla", Script(), false},
    {"acidbase, the final prompt", &acidbase, "orla", Script("17.4\r140\r24\r N"), true},
    {"acidbase, the final prompt with the hand-over", &acidbase, "orla",
     Script("17.24\r160\r25.2\r1 Y140\r104\r5.5\rN  "), true},
    {"hypona, the first screen", &hypona, "orla", Script(), false},
    {"hypona, the final prompt", &hypona, "orla", Script("1118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r "), true},
};

TEST(BackToMenu, EscThenEscOrYStartsTheMenuWithTheConcludedPassRecordedOnce) {
  for (const Prompt& prompt : prompts) {
    for (const Key yes : {keys::escape, Key('Y'), Key('y')}) {
      AppendedBlocks record;
      const auto result =
          runScripted(*prompt.program, Script(prompt.keys).key(keys::escape).key(yes), packageScreens(), &record);
      const std::string what = std::string(prompt.label) + ", Esc then " + (yes == keys::escape ? "Esc" : keyName(yes));
      EXPECT_TRUE(result.handedOverTo(prompt.menu)) << what;
      ASSERT_EQ(result.questions.size(), 1u) << what;
      EXPECT_EQ(result.questions[0].text, "Back to the menu? Esc or Y: yes; N: no.") << what;
      EXPECT_EQ(result.questions[0].atKey, prompt.keys.keys().size() + 1) << what << ": over the wait after Esc";
      EXPECT_EQ(result.atKeys.back(), result.atKeys.at(prompt.keys.keys().size())) << what << ": the screen stays";
      EXPECT_EQ(record.programs.size(), prompt.concluded ? 1u : 0u) << what;
      EXPECT_TRUE(result.notices.empty()) << what;
    }
  }
}

// Every program of the package's list but the menu has its prompts here.
TEST(BackToMenu, EveryProgramOfThePackageHasItsPromptsHere) {
  for (const Program* program : packagePrograms) {
    if (program->info.name == menuProgram) continue;
    const std::string_view name = program->info.name;
    EXPECT_TRUE(std::any_of(std::begin(prompts), std::end(prompts), [&](const Prompt& prompt) {
      return std::string_view(prompt.label).starts_with(name);
    })) << name;
  }
}

// The question stands over the last wait of a run that ran out, over the
// screen of the prompt it was asked at, with no bell rung since.
::testing::AssertionResult questionStandsOver(const ScriptedRun& result, const Screen& atPrompt) {
  if (!result.ranOut()) return ::testing::AssertionFailure() << "the run did not stop at the question";
  if (result.questions.empty() || result.questions.back().atKey + 1 != result.atKeys.size())
    return ::testing::AssertionFailure() << "no question over the last wait";
  if (result.questions.back().text != backToMenuQuestion)
    return ::testing::AssertionFailure() << "the question is «" << result.questions.back().text << "»";
  if (result.atKeys.back() != atPrompt)
    return ::testing::AssertionFailure() << "the screen changed:\n" << result.atKeys.back().dump();
  return ::testing::AssertionSuccess();
}

TEST(BackToMenu, NAnswersNoAndThePromptIsBackAsItWas) {
  for (const Prompt& prompt : prompts) {
    for (const Key no : {Key('n'), Key('N')}) {
      AppendedBlocks record;
      const Script keys = Script(prompt.keys).key(keys::escape).key(no);
      const auto result = runScripted(*prompt.program, keys, packageScreens(), &record);
      const std::string what = std::string(prompt.label) + ", Esc then " + keyName(no);
      const std::size_t atPrompt = prompt.keys.keys().size();
      EXPECT_TRUE(result.ranOut()) << what << ": the key is not taken by the prompt";
      ASSERT_EQ(result.atKeys.size(), keys.keys().size() + 1) << what;
      EXPECT_EQ(result.atKeys.back(), result.atKeys.at(atPrompt)) << what << ": the screen stays";
      EXPECT_EQ(result.offeredAtKeys.back(), result.offeredAtKeys.at(atPrompt)) << what << ": the keys it takes";
      ASSERT_EQ(result.questions.size(), 1u) << what;
      EXPECT_EQ(result.questions[0].atKey, atPrompt + 1) << what << ": not over the prompt again";
      EXPECT_EQ(record.programs.size(), prompt.concluded ? 1u : 0u) << what;
    }
  }
  // The prompt then takes its keys as before: "M" at the closing prompt,
  // the digits of the field.
  EXPECT_TRUE(
      runScripted(volres, toClosingPrompt(manInInchesAndPounds(), "3", 'y').type("\x1bnm")).handedOverTo("orla"));
  const auto typed = runScripted(volres, Script(" 7\x1bn0"));
  EXPECT_EQ(typed.screen.text(20, 65, 5), "   70");
  EXPECT_EQ(typed.screen.bells(), 0);
}

TEST(BackToMenu, AnyOtherKeyIsDroppedWithoutTheBellAndTheQuestionStays) {
  const Script others = Script("x7 \r\b").left().key(keys::downArrow).key(keys::otherKey);
  for (const Prompt& prompt : prompts) {
    for (const Key other : others.keys()) {
      AppendedBlocks record;
      const auto result =
          runScripted(*prompt.program, Script(prompt.keys).key(keys::escape).key(other), packageScreens(), &record);
      const Screen& atPrompt = result.atKeys.at(prompt.keys.keys().size());
      EXPECT_TRUE(questionStandsOver(result, atPrompt)) << prompt.label;
      EXPECT_EQ(result.atKeys.size(), prompt.keys.keys().size() + 3) << prompt.label;
      EXPECT_EQ(record.programs.size(), prompt.concluded ? 1u : 0u) << prompt.label;
    }
  }
  // All of them in a row, then Esc: yes.
  const auto yes = runScripted(volres, Script(" 7\x1b").then(others).key(keys::escape));
  EXPECT_TRUE(yes.handedOverTo("orla"));
}

TEST(BackToMenu, AnEscThatAKeyFollowsSoonIsNoAnswer) {
  // The bytes of another key can come apart from their Esc: an Esc is yes
  // only when nothing follows it within half a second.
  const auto followed = runScripted(volres, Script(" 7\x1b\x1b").typeAhead("x"));
  EXPECT_TRUE(questionStandsOver(followed, followed.atKeys.at(2)));
  EXPECT_TRUE(followed.discarded.empty()) << "the key after the Esc is read, not dropped as typed ahead";
  EXPECT_TRUE(runScripted(volres, Script(" 7\x1b\x1bx\x1b")).handedOverTo("orla"));
}

// Over a slow link the bytes of a key can come apart: its Esc, then the
// rest after the terminal's escape delay. The Esc asks the question, and the
// rest is dropped whole, so none of it answers the question or the prompt.
struct SplitKey {
  const char* name;
  Script keys;  // from the first Esc
};

const SplitKey splitKeys[] = {
    {"Delete", Script("\x1b[3~")},
    {"Insert", Script("\x1b[2~")},
    {"Home", Script("\x1b[H")},
    {"PgUp", Script("\x1b[5~")},
    {"an arrow", Script("\x1b[D")},
    // The second Esc's bytes follow it within half a second.
    {"two arrows in a row", Script("\x1b[A\x1b").typeAhead("[A")},
    {"keypad Enter", Script("\x1bOM")},
    {"keypad 9", Script("\x1bOy")},
    {"keypad 9, then keypad 3", Script("\x1bOy\x1b").typeAhead("On")},
};

struct SplitKeyPrompt {
  const char* label;
  const ProgramBody* program;
  Script keys;  // up to the prompt
};

// A choice, a Y/N question, a typed value and a continue prompt of each program.
const SplitKeyPrompt splitKeyPrompts[] = {
    {"volres, the correction's choice", &volres, Script(" 70\r150\rmnn")},
    {"volres, the obesity question", &volres, Script(" 70\r150\rm")},
    {"volres, the height field", &volres, Script(" 7")},
    {"volres, the continue prompt", &volres, Script(" 70\r150\rmny")},
    {"hypok, the cause's choice", &hypok, Script("3\rY")},
    {"hypok, the redistribution question", &hypok, Script("3\r")},
    {"hypok, the potassium", &hypok, Script("2.")},
    {"hypok, the continue prompt", &hypok, Script("3\rN")},
    {"hyperk, the repeat prompt", &hyperk, Script("6\ry5\r7.2\ry  ")},
    {"hyperk, the confirmation", &hyperk, Script("4.5\r")},
    {"hyperk, the potassium", &hyperk, Script("7.")},
    {"hyperk, the continue prompt", &hyperk, Script("6\ry5\r7.2\ry")},
    {"acidbase, the pCO2 unit", &acidbase, Script("17.4\r")},
    {"acidbase, the electrolytes question", &acidbase, Script("17.4\r140\r24\r ")},
    {"acidbase, the bicarbonate", &acidbase, Script("17.4\r140\r2")},
    {"acidbase, the continue prompt", &acidbase, Script("17.4\r140\r24\r")},
    {"hypona, the symptom class", &hypona, Script("1118\r190\rY250\r")},
    {"hypona, the osmolality question", &hypona, Script("1118\r190\r")},
    {"hypona, the sodium", &hypona, Script("11")},
    {"hypona, the continue prompt", &hypona, Script("1118\r190\rY250\r3N")},
};

TEST(BackToMenu, AKeyWhoseBytesCameApartAnswersNothing) {
  for (const SplitKeyPrompt& prompt : splitKeyPrompts) {
    AppendedBlocks recordBefore;
    const ScriptedRun before = runScripted(*prompt.program, prompt.keys, packageScreens(), &recordBefore);
    ASSERT_TRUE(before.ranOut()) << prompt.label;
    const Screen& atPrompt = before.atKeys.back();
    for (const SplitKey& split : splitKeys) {
      const std::string what = std::string(prompt.label) + ", " + split.name;
      AppendedBlocks record;
      const Script keys = Script(prompt.keys).then(split.keys);
      const auto result = runScripted(*prompt.program, keys, packageScreens(), &record);
      EXPECT_TRUE(questionStandsOver(result, atPrompt)) << what;
      EXPECT_EQ(result.atKeys.size(), keys.keys().size() + 1) << what << ": every key read";
      EXPECT_EQ(record.programs, recordBefore.programs) << what;
      // N then gives the prompt back as it was, with the keys it takes.
      AppendedBlocks recordAfterNo;
      const auto no = runScripted(*prompt.program, Script(keys).type("n"), packageScreens(), &recordAfterNo);
      EXPECT_TRUE(no.ranOut()) << what;
      EXPECT_EQ(no.atKeys.back(), atPrompt) << what << "\n" << no.atKeys.back().dump();
      EXPECT_EQ(no.offeredAtKeys.back(), before.offeredAtKeys.back()) << what;
      EXPECT_NE(no.questions.back().atKey + 1, no.atKeys.size()) << what << ": the question is gone";
      EXPECT_EQ(recordAfterNo.programs, recordBefore.programs) << what;
    }
  }
}

TEST(BackToMenu, AtAQuestionTheBlockIsStillRecordedOnceWhenTheMenuIsThenChosen) {
  // hypok after its diagnosis, at the continue prompt: Esc and "n" go on,
  // then "M" goes to the menu; the block is appended once, on the way.
  AppendedBlocks record;
  const auto result = runScripted(hypok, Script("3\rN Y20.1\ry\x1bnM"), packageScreens(), &record);
  EXPECT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(record.programs, std::vector<std::string>{"hypok"});
}

}  // namespace
}  // namespace lytes::test
