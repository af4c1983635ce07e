// The EXTRIP rows for this patient at each edge: pH 7.15, anion gap 24,
// gap with potassium 23 and 27, osmolar gap 50, and no osmolality.
#include "toxic_alcohol.h"

#include <gtest/gtest.h>

namespace lytes::acidbase {
namespace {

TEST(Extrip, MeetsTheMethanolPhAt7_15OrLess) {
  EXPECT_EQ(extripPhLine(7.15), "pH 7.15: 7.15 or less: a dialysis criterion in methanol poisoning.");
  EXPECT_EQ(extripPhLine(6.9), "pH 6.90: 7.15 or less: a dialysis criterion in methanol poisoning.");
  EXPECT_EQ(extripPhLine(7.16), "pH 7.16: above 7.15 (methanol criterion: 7.15 or less).");
  EXPECT_EQ(extripPhLine(7.151), "pH 7.151: above 7.15 (methanol criterion: 7.15 or less).");
}

TEST(Extrip, MeetsTheMethanolGapAbove24) {
  EXPECT_EQ(extripAnionGapLine(24), "Anion gap 24: 24 or less (methanol criterion: over 24).");
  EXPECT_EQ(extripAnionGapLine(22.4), "Anion gap 22.4: 24 or less (methanol criterion: over 24).");
  EXPECT_EQ(extripAnionGapLine(24.1), "Anion gap 24.1: over 24: a dialysis criterion in methanol poisoning.");
}

TEST(Extrip, HasThreeBandsOfTheGlycolGapWithPotassium) {
  EXPECT_EQ(extripGapWithPotassiumLine(22.9),
            "Gap with K 22.9: under 23 (ethylene glycol: suggested 23 to 27, over 27).");
  EXPECT_EQ(extripGapWithPotassiumLine(23), "Gap with K 23: 23 to 27: dialysis suggested in ethylene glycol.");
  EXPECT_EQ(extripGapWithPotassiumLine(26.8), "Gap with K 26.8: 23 to 27: dialysis suggested in ethylene glycol.");
  EXPECT_EQ(extripGapWithPotassiumLine(27), "Gap with K 27: 23 to 27: dialysis suggested in ethylene glycol.");
  EXPECT_EQ(extripGapWithPotassiumLine(27.1), "Gap with K 27.1: over 27: dialysis recommended in ethylene glycol.");
}

TEST(Extrip, MeetsTheGlycolOsmolarGapAbove50OrAsksForIt) {
  EXPECT_EQ(extripOsmolarGapLine(50), "Osmolar gap 50: 50 or less (ethylene glycol, with fomepizole: over 50).");
  EXPECT_EQ(extripOsmolarGapLine(50.1), "Osmolar gap 50.1: over 50: dialysis suggested in ethylene glycol.");
  EXPECT_EQ(extripOsmolarGapLine(55), "Osmolar gap 55: over 50: dialysis suggested in ethylene glycol.");
  EXPECT_EQ(extripOsmolarGapLine(std::nullopt),
            "Osmolar gap not measured: send osmolality, methanol and EG levels now.");
}

}  // namespace
}  // namespace lytes::acidbase
