// Esc at a prompt inside a program asks, over the terminal's bottom row,
// whether to go back to the menu: Esc or Y goes, with a concluded pass
// recorded once; any other key only answers the question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hyperk_program.h"
#include "hypok_program.h"
#include "hypona_program.h"
#include "package_programs.h"
#include "session.h"
#include "volres_session.h"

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

// The first and the last prompt of each program, and a typed field.
const Prompt prompts[] = {
    {"volres, the introduction", &volres, "ORLA", Script(), false},
    {"volres, the height field", &volres, "ORLA", Script(" 7"), false},
    {"volres, the closing prompt", &volres, "ORLA", toClosingPrompt(manInInchesAndPounds(), "3", 'y'), true},
    {"volres, after help was declined", &volres, "ORLA", toHelpQuestion(manInInchesAndPounds(), "3").type("n"), true},
    {"volres, the closing prompt after a weight below 30 kg", &volres, "ORLA", Script(" 60\r65\rmny"), true},
    {"hypok, the potassium", &hypok, "orla", Script("2."), false},
    {"hypok, the final prompt", &hypok, "orla", Script("3\rN 20.1\ry "), true},
    {"hyperk, the potassium", &hyperk, "orla", Script(), false},
    {"hyperk, the ECG", &hyperk, "orla", Script("6\r"), false},
    {"hyperk, the repeat prompt", &hyperk, "orla", Script("6\rny5\r7.2\ry  "), true},
    {"hypona, the first screen", &hypona, "orla", Script(), false},
    {"hypona, the final prompt", &hypona, "orla", Script("1118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r "), true},
};

TEST(BackToMenu, EscThenEscOrYStartsTheMenuWithTheConcludedPassRecordedOnce) {
  for (const Prompt& prompt : prompts) {
    for (const std::string& yes : {keys::escape, std::string("Y"), std::string("y")}) {
      AppendedBlocks record;
      const auto result =
          runSession(*prompt.program, Script(prompt.keys).key(keys::escape).key(yes), packageScreens(), &record);
      const std::string what = std::string(prompt.label) + ", Esc then " + (yes == keys::escape ? "Esc" : yes);
      EXPECT_TRUE(result.handedOverTo(prompt.menu)) << what;
      ASSERT_EQ(result.questions.size(), 1u) << what;
      EXPECT_EQ(result.questions[0].text, "Back to the menu? Esc or Y: yes; any other key: no.") << what;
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

TEST(BackToMenu, AnyOtherKeyAnswersNoAndThePromptGoesOn) {
  for (const Prompt& prompt : prompts) {
    for (const std::string& no : {std::string("n"), std::string("x"), keys::enter, keys::leftArrow}) {
      AppendedBlocks record;
      const Script keys = Script(prompt.keys).key(keys::escape).key(no);
      const auto result = runSession(*prompt.program, keys, packageScreens(), &record);
      const std::string what = std::string(prompt.label) + ", Esc then a key";
      EXPECT_TRUE(result.ranOut()) << what << ": the key is not taken by the prompt";
      ASSERT_EQ(result.atKeys.size(), keys.keys().size() + 1) << what;
      EXPECT_EQ(result.atKeys.back(), result.atKeys.at(prompt.keys.keys().size())) << what << ": the screen stays";
      EXPECT_EQ(result.questions.size(), 1u) << what;
      EXPECT_EQ(record.programs.size(), prompt.concluded ? 1u : 0u) << what;
    }
  }
  // The prompt then takes its keys as before: "M" at the closing prompt,
  // the digits of the field.
  EXPECT_TRUE(
      runSession(volres, toClosingPrompt(manInInchesAndPounds(), "3", 'y').type("\x1bxm")).handedOverTo("ORLA"));
  const auto typed = runSession(volres, Script(" 7\x1bn0"));
  EXPECT_EQ(typed.screen.text(20, 65, 5), "   70");
  EXPECT_EQ(typed.screen.bells(), 0);
}

// Over a slow link an arrow key's bytes can come apart: Esc, then "[D".
// The "[" answers no, and the "D" is a key the field refuses.
TEST(BackToMenu, ASplitArrowKeyCannotEndAPass) {
  const auto result = runSession(volres, Script(" 7\x1b[D"));
  EXPECT_TRUE(result.ranOut());
  EXPECT_EQ(result.screen.text(20, 65, 5), "    7");
  EXPECT_EQ(result.screen.bells(), 1);
}

TEST(BackToMenu, AtAQuestionTheBlockIsStillRecordedOnceWhenTheMenuIsThenChosen) {
  // hypok after its diagnosis, at the continue prompt: Esc and "n" go on,
  // then "M" goes to the menu; the block is appended once, on the way.
  AppendedBlocks record;
  const auto result = runSession(hypok, Script("3\rN 20.1\ry\x1bnM"), packageScreens(), &record);
  EXPECT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(record.programs, std::vector<std::string>{"hypok"});
}

}  // namespace
}  // namespace lytes::test
