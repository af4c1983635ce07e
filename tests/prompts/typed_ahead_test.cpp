// A key typed before a single-key prompt was drawn (a question, a choice, a
// continue or repeat prompt) was meant for an earlier screen: the prompt
// drops it and waits. A typed value keeps the keys typed ahead into it.
// Shown at every wait of whole passes of every program: each key of a pass
// is typed ahead of its own wait in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "hyperk_program.h"
#include "hypok_program.h"
#include "hypona_program.h"
#include "acidbase_program.h"
#include "orla_program.h"
#include "scripted_run.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

struct Pass {
  const char* label;
  ProgramBody program;
  Script keys;
};

const Pass passes[] = {
    {"orla, the sources, then hypok", orlaProgram.run, Script("s m2")},
    {"volres, a correction, help and the hemorrhage question", volres,
     Script(" 70\r150\rmnnh71\ry 3\ryym")},
    {"volres, help declined", volres, toHelpQuestion(manInInchesAndPounds(), "3").type("nm")},
    {"volres, in metric units", volres, Script(" ").then(womanInMetricUnits()).type("y 2\rnm")},
    {"hypok, loss", hypokProgram.run, Script("3\rN Y20.1\ry m")},
    {"hypok, redistribution", hypokProgram.run, Script("3\rY2yN Y30\rym")},
    {"hyperk, to true hyperkalemia's therapy", hyperkProgram.run, Script("6\rny5\r7.2\ry  m")},
    {"hyperk, a normal potassium", hyperkProgram.run, Script("4.5\rym")},
    {"acidbase, a raised gap to the hand-over", acidbaseProgram.run,
     Script("17.16\r118\r6.3\r Y132\r98\r5.8\rY140\r  Y1.8\rY5.2\r1450\rY305\r228\r3N   K")},
    {"acidbase, a normal gap with the urine", acidbaseProgram.run,
     Script("17.29\r130\r14\r Y139\r115\r3.1\rY24.1\r  Y0.2\r190\r Y45\r30\r110\rY5.2\rY420\r1200\rN  K")},
    {"acidbase, a venous alkalosis", acidbaseProgram.run, Script("27.5\r146\r35\r Y143\r98\r2.9\rY140\r  Y55\rY  m")},
    {"acidbase, a poor fit and a severe acidemia, no electrolytes", acidbaseProgram.run,
     Script("17.36\r24.8\r18.2\rN7.05\r124\r6.5\r  Nm")},
    {"hypona, symptoms to the cause", hyponaProgram.run, Script("1118\r190\rY250\r3N Y450\r60\rN2   70\rM50\r m")},
    {"hypona, moderately severe, the numbers", hyponaProgram.run,
     Script("1134.9\r190\rY450\rY3YN Y1499.9\r399.9\rN2   249.9\rF109.9\r m")},
    {"hypona, glucose in mmol/l", hyponaProgram.run, Script("1124.9\r25.9\rNN2Y Y1499.9\r399.9\rY  249.9\rF109.9\r m")},
    {"hypona, hypernatremia", hyponaProgram.run, Script("1160\r190\rN2N  70\rM50\rm")},
    {"hypona, a correction under way", hyponaProgram.run, Script("2Y134.9\r199.9\rY23.9\rN 249.9\rF109.9\rm")},
};

// A typed value offers Backspace; no single-key prompt does.
bool isTypedValue(const PromptKeys& offered) {
  return std::ranges::find(offered, keys::backspace) != offered.end();
}

TEST(TypedAhead, EverySingleKeyPromptDropsTheKeysTypedBeforeItWasDrawn) {
  for (const Pass& pass : passes) {
    const ScriptedRun whole = runScripted(pass.program, pass.keys);
    const std::vector<Key>& keys = pass.keys.keys();
    // The pass uses every key, the last at the last wait, which ends it.
    ASSERT_FALSE(whole.ranOut()) << pass.label << "\n" << whole.screen.dump();
    ASSERT_EQ(whole.atKeys.size(), keys.size()) << pass.label << "\n" << whole.screen.dump();
    int singleKeyPrompts = 0;
    int typedValueKeys = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      Script ahead;
      for (std::size_t j = 0; j < k; ++j) ahead.key(keys[j]);
      ahead.keyAhead(keys[k]);
      const ScriptedRun result = runScripted(pass.program, ahead);
      const std::string what = std::string(pass.label) + ", key " + std::to_string(k) + " typed ahead at\n" +
                               whole.atKeys[k].dump();
      if (isTypedValue(whole.offeredAtKeys[k])) {
        ++typedValueKeys;
        EXPECT_TRUE(result.discarded.empty()) << what;
        ASSERT_GT(result.atKeys.size(), k + 1) << what;
        EXPECT_EQ(result.atKeys[k + 1], whole.atKeys[k + 1]) << what << ": typed into the value";
      } else {
        ++singleKeyPrompts;
        EXPECT_EQ(result.discarded, std::vector<Key>{keys[k]}) << what;
        EXPECT_TRUE(result.ranOut()) << what;
        ASSERT_EQ(result.atKeys.size(), k + 1) << what;
        EXPECT_EQ(result.atKeys.back(), whole.atKeys[k]) << what << ": the prompt waits, as drawn";
      }
    }
    EXPECT_GT(singleKeyPrompts, 0) << pass.label;
    // The menu has no typed value.
    if (!std::string_view(pass.label).starts_with("orla")) {
      EXPECT_GT(typedValueKeys, 0) << pass.label;
    }
  }
}

}  // namespace
}  // namespace lytes::test
