// volres is for adults: a usual weight below 30 kg, typed in kilograms or
// in pounds, ends the pass once the measurements are confirmed, before any
// volume is shown, with the line that says why; the record keeps the
// measurements and that line, and the closing prompt follows. From 30 kg the
// pass goes on to the blood volume.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "record.h"
#include "screen_files.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

struct KeptRecord : RecordSink {
  std::string text;
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    text += recordBlock("TIME", program, facts);
    return std::nullopt;
  }
};

// A volume in ml or mls; "10 ml/kg" is a dose per kilogram, not a volume.
bool namesAVolume(const std::string& text) {
  static const std::regex volume(R"(\d+ mls?\b(?!/))");
  return std::regex_search(text, volume);
}

const char* const adultsOnly[] = {
    "volres is for adults (30 kg or more): for a child, use the local paediatric",
    "protocol (NICE NG29: boluses of 10 ml/kg).",
};

TEST(AdultWeight, BelowThirtyKilogramsInEitherUnitTheMeasurementsEndThePass) {
  struct Case {
    const char* what;
    Script patient;  // height, weight, sex and obesity, up to the confirmation
    const char* weightRow;
    bool child;
  };
  const Case cases[] = {
      {"92 cm and 11 kg", Script().left().type("92\r11\rmn"), "Weight :                         11  Kg", true},
      {"29 kg", Script().left().type("150\r29\rfn"), "Weight :                         29  Kg", true},
      {"30 kg", Script().left().type("150\r30\rfn"), "Weight :                         30  Kg", false},
      {"25 pounds (11 kg)", Script("40\r25\rmn"), "Weight :                         11  Kg", true},
      {"65 pounds (29 kg)", Script("60\r65\rmy"), "Weight :                         29  Kg", true},
      {"66 pounds (30 kg)", Script("60\r66\rmy"), "Weight :                         30  Kg", false},
      {"11 kg corrected to 70 kg before the confirmation", Script().left().type("92\r11\rmnnw70\r"),
       "Weight :                         70  Kg", false},
  };
  for (const Case& c : cases) {
    KeptRecord record;
    const auto result = runScripted(volres, Script(" ").then(c.patient).type("y"), packageScreens(), &record);
    const Screen& screen = result.screen;
    EXPECT_EQ(trimmedRow(screen, 9), c.weightRow) << c.what;
    std::string shown;
    for (int row = 1; row <= 25; ++row) shown += trimmedRow(screen, row) + "\n";
    if (c.child) {
      EXPECT_EQ(trimmedRow(screen, 15), adultsOnly[0]) << c.what;
      EXPECT_EQ(trimmedRow(screen, 16), adultsOnly[1]) << c.what;
      for (int row : {12, 13, 14, 17, 18, 19, 20, 21, 22})
        EXPECT_EQ(trimmedRow(screen, row), "") << c.what << " " << row;
      EXPECT_EQ(trimmedRow(screen, 23), "Press <M> for main menu or <R> to repeat this section.") << c.what;
      EXPECT_EQ(screen.cursorRow(), 23) << c.what;
      EXPECT_EQ(screen.cursorColumn(), 56) << c.what;
      EXPECT_FALSE(namesAVolume(shown)) << c.what << ":\n" << shown;
      // The block is written when the pass closes: "M" to the menu.
      KeptRecord closed;
      const auto left = runScripted(volres, Script(" ").then(c.patient).type("ym"), packageScreens(), &closed);
      EXPECT_TRUE(left.handedOverTo("orla")) << c.what;
      EXPECT_NE(closed.text.find("\nconclusion: " + std::string(adultsOnly[0]) + " " + adultsOnly[1] + "\n"),
                std::string::npos)
          << c.what << ":\n"
          << closed.text;
      EXPECT_NE(closed.text.find(": volres is for adults (30 kg or more), no volumes estimated\n"), std::string::npos)
          << c.what;
      EXPECT_FALSE(namesAVolume(closed.text)) << c.what << ":\n" << closed.text;
      for (const char* estimate : {"blood volume:", "volume loss", "replacement"})
        EXPECT_EQ(closed.text.find(estimate), std::string::npos) << c.what << ": " << estimate;
    } else {
      // The blood volume, then the way to the class screen.
      EXPECT_TRUE(trimmedRow(screen, 12).starts_with("Estimated normal blood volume :")) << c.what;
      EXPECT_EQ(trimmedRow(screen, 15), "clinical criteria.    Press ANY KEY to continue.") << c.what;
      EXPECT_EQ(shown.find("for adults"), std::string::npos) << c.what;
    }
    EXPECT_EQ(screen.bells(), 0) << c.what;
  }
}

TEST(AdultWeight, AfterAChildsWeightRStartsAgainAtTheIntroduction) {
  const Script child = Script(" ").left().type("92\r11\rmny");
  const auto result = runScripted(volres, Script(child).type("xr"));
  const ScreenLines introduction = loadScreenFile("VOLINTRO.SCR", packageScreens());
  EXPECT_EQ(result.screen.bells(), 1) << "x is refused";
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(trimmedRow(result.screen, row), trimmed(introduction[row - 1])) << row;
  EXPECT_TRUE(result.ranOut());
}

}  // namespace
}  // namespace lytes::test
