// The ketone block's verdict (DKA, possible DKA, other ketoacidosis), when
// the diabetes question is asked, and the DKA screen's potassium and
// bicarbonate rows at their edges.
#include "ketoacidosis.h"

#include <gtest/gtest.h>

#include <optional>

namespace lytes::acidbase {
namespace {

constexpr KetoneResult blood(double ketones) { return {.blood = ketones}; }
constexpr KetoneResult strip(UrineKetones answer) { return {.strip = answer}; }

TEST(Ketoacidosis, IsDiabeticWithTheGlucoseEdgeOrKnownDiabetes) {
  using enum Ketoacidosis;
  using enum UrineKetones;
  struct Case {
    KetoneResult ketones;
    bool glucoseAtEdge;
    std::optional<bool> knownDiabetes;
    bool diabetesAsked;
    Ketoacidosis verdict;
  };
  const Case cases[] = {
      {blood(5.2), true, std::nullopt, false, diabetic},
      {blood(3), true, std::nullopt, false, diabetic},
      {blood(3), false, true, true, diabetic},
      {blood(3), false, false, true, other},
      {blood(2.9), true, std::nullopt, false, none},
      {blood(2.9), false, std::nullopt, false, none},
      {strip(twoPlusOrMore), true, std::nullopt, false, diabetic},
      {strip(twoPlusOrMore), false, false, true, other},
      {strip(notDone), true, std::nullopt, false, possibleDiabetic},
      {strip(notDone), false, true, true, possibleDiabetic},
      {strip(notDone), false, false, true, none},
      // Under 2+: neither, and the question is never asked, at any glucose.
      {strip(underTwoPlus), true, std::nullopt, false, none},
      {strip(underTwoPlus), false, std::nullopt, false, none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(diabetesQuestionAsked(c.ketones, c.glucoseAtEdge), c.diabetesAsked)
        << c.ketones.blood.value_or(-1) << " " << c.glucoseAtEdge;
    EXPECT_EQ(ketoacidosis(c.ketones, c.glucoseAtEdge, c.knownDiabetes), c.verdict)
        << c.ketones.blood.value_or(-1) << " " << c.glucoseAtEdge;
  }
}

TEST(DkaScreen, GivesThePotassiumRowOfItsBand) {
  EXPECT_EQ(dkaPotassiumLine(3.4), "Potassium 3.4: under 3.5: potassium first; no insulin until 3.5 or more.");
  EXPECT_EQ(dkaPotassiumLine(3.5), "Potassium 3.5: 3.5 to 5.0: potassium in the fluids, by protocol.");
  EXPECT_EQ(dkaPotassiumLine(4.2), "Potassium 4.2: 3.5 to 5.0: potassium in the fluids, by protocol.");
  EXPECT_EQ(dkaPotassiumLine(5), "Potassium 5: 3.5 to 5.0: potassium in the fluids, by protocol.");
  EXPECT_EQ(dkaPotassiumLine(5.1), "Potassium 5.1: over 5.0: no potassium in the fluids yet; re-check within 1 h.");
  EXPECT_EQ(dkaPotassiumLine(6.8), "Potassium 6.8: over 5.0: no potassium in the fluids yet; re-check within 1 h.");
}

TEST(DkaScreen, ConsidersBicarbonateOnlyAtAPhOf7OrLess) {
  EXPECT_EQ(dkaBicarbonateLine(7.0), "pH 7.00: 7.0 or less: bicarbonate may be considered, by protocol.");
  EXPECT_EQ(dkaBicarbonateLine(6.95), "pH 6.95: 7.0 or less: bicarbonate may be considered, by protocol.");
  EXPECT_EQ(dkaBicarbonateLine(7.01), "pH 7.01: over 7.0: bicarbonate not advised in DKA.");
  EXPECT_EQ(dkaBicarbonateLine(7.22), "pH 7.22: over 7.0: bicarbonate not advised in DKA.");
}

}  // namespace
}  // namespace lytes::acidbase
