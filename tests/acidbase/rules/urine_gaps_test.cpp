// The urine anion gap and osmolal gap as indices of urine ammonium, which
// of them decides, their edges, and the normal-gap conclusion table.
#include "urine_gaps.h"

#include <gtest/gtest.h>

#include <optional>

namespace lytes::acidbase {
namespace {

TEST(UrineGaps, SetTheAmmoniumByTheOsmolalGapFirst) {
  struct Case {
    double sodium;
    double potassium;
    double chloride;
    double anionGap;
    std::optional<double> osmolality;
    double urea = 0;
    UrineUreaUnit ureaUnit = UrineUreaUnit::mmolPerL;
    double osmolalGap = 0;
    Ammonium ammonium = Ammonium::unknown;
  };
  using enum Ammonium;
  const Case cases[] = {
      {45, 30, 110, -35, 420, 200, UrineUreaUnit::mmolPerL, 70, low},  // the osmolal gap decides
      {60, 25, 60, 25, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, low},
      {55, 20, 60, 15, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, low},
      {15, 30, 40, 5, 500, 560, UrineUreaUnit::ureaNitrogenMgPerDl, 210, high},  // 560 mg/dl = 200 mmol/l
      {50, 25, 70, 5, 400, 120, UrineUreaUnit::mmolPerL, 130, low},
      {35, 45, 100, -20, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, high},
      {15, 30, 40, 5, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, unknown},  // not read, no osmolal gap
      {20, 30, 40, 10, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, low},     // 20 reads
      {19.9, 30, 60, -10.1, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, unknown},
      {35.1, 20.2, 55.3, 0, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, low},  // 7e-15 is zero
      {40, 20, 60.1, -0.1, std::nullopt, 0, UrineUreaUnit::mmolPerL, 0, high},
      {40, 20, 50, 10, 420, 150, UrineUreaUnit::mmolPerL, 150, high},  // 150: excreted
      {40, 20, 50, 10, 419.9, 150, UrineUreaUnit::mmolPerL, 149.9, low},
  };
  for (const Case& c : cases) {
    const double anionGap = urineAnionGap(c.sodium, c.potassium, c.chloride);
    EXPECT_EQ(anionGap, c.anionGap) << c.sodium << " " << c.potassium << " " << c.chloride;
    std::optional<double> osmolalGap;
    if (c.osmolality) {
      osmolalGap = urineOsmolalGap(*c.osmolality, c.sodium, c.potassium, urineUreaMmolPerL(c.urea, c.ureaUnit));
      EXPECT_EQ(*osmolalGap, c.osmolalGap) << c.sodium << " " << *c.osmolality;
    }
    EXPECT_EQ(ammoniumStatus(anionGap, c.sodium, osmolalGap), c.ammonium)
        << c.sodium << " " << c.potassium << " " << c.chloride;
  }
  EXPECT_EQ(ammoniumStatus(std::nullopt, std::nullopt, std::nullopt), unknown);
  EXPECT_EQ(ammoniumStatus(std::nullopt, std::nullopt, 149.9), low);
}

TEST(UrineGaps, HaveTheirEdgesOnTheWrittenSide) {
  EXPECT_TRUE(urineAnionGapReadable(20));
  EXPECT_FALSE(urineAnionGapReadable(19.9));
  EXPECT_FALSE(urineAnionGapNegative(0));
  EXPECT_FALSE(urineAnionGapNegative(-0.0));
  EXPECT_TRUE(urineAnionGapNegative(-0.1));
  EXPECT_FALSE(urineOsmolalGapLow(150));
  EXPECT_TRUE(urineOsmolalGapLow(149.9));
  EXPECT_FALSE(urinePhAbove5_5(5.5));
  EXPECT_TRUE(urinePhAbove5_5(5.6));
}

TEST(UrineGaps, ShowTheUreaAndTheAmmonium) {
  EXPECT_EQ(urineUreaShown(560, UrineUreaUnit::ureaNitrogenMgPerDl), 200);
  EXPECT_EQ(urineUreaShown(100, UrineUreaUnit::ureaNitrogenMgPerDl), 35.7);
  EXPECT_EQ(urineUreaShown(120, UrineUreaUnit::mmolPerL), 120);
  EXPECT_EQ(urineAmmonium(70), 35);
  EXPECT_EQ(urineAmmonium(12.5), 6.3);
}

TEST(NormalGapConclusion, FollowsTheTableOfAmmoniumPotassiumAndUrinePh) {
  using enum NormalGapConclusion;
  struct Case {
    Ammonium ammonium;
    double potassium;
    std::optional<double> urinePh;
    NormalGapConclusion conclusion;
  };
  const Case cases[] = {
      {Ammonium::low, 5.1, 5.0, type4RtaOrCkd},
      {Ammonium::low, 6.1, std::nullopt, type4RtaOrCkd},
      {Ammonium::low, 5.0, 5.6, distalRta},
      {Ammonium::low, 3.0, 6.5, distalRta},
      {Ammonium::low, 5.0, 5.5, kidneyDiseaseRepeat},
      {Ammonium::low, 4.0, std::nullopt, distalRtaOrKidneyDisease},
      {Ammonium::high, 2.9, 6.5, ammoniumExcreted},
      {Ammonium::high, 6.1, std::nullopt, ammoniumExcreted},
      {Ammonium::unknown, 3.4, std::nullopt, lowPotassiumSendUrine},
      {Ammonium::unknown, 3.5, std::nullopt, sendUrine},
      {Ammonium::unknown, 5.0, 6.0, sendUrine},
      {Ammonium::unknown, 5.1, std::nullopt, highPotassiumType4OrDrug},
  };
  for (const Case& c : cases)
    EXPECT_EQ(normalGapConclusion(c.ammonium, c.potassium, c.urinePh), c.conclusion)
        << static_cast<int>(c.ammonium) << " " << c.potassium << " " << c.urinePh.value_or(-1);
}

TEST(NormalGapConclusion, HasTheTableLines) {
  using enum NormalGapConclusion;
  EXPECT_EQ(normalGapConclusionLine(type4RtaOrCkd),
            "Little ammonium, high potassium: type 4 RTA (low aldosterone effect) or CKD.");
  EXPECT_EQ(normalGapConclusionLine(distalRta), "Little ammonium, urine pH above 5.5: distal (type 1) RTA.");
  EXPECT_EQ(normalGapConclusionLine(kidneyDiseaseRepeat),
            "Little ammonium, urine pH 5.5 or less: kidney disease? Repeat, fresh urine.");
  EXPECT_EQ(normalGapConclusionLine(distalRtaOrKidneyDisease),
            "Little ammonium, potassium not high: distal (type 1) RTA or kidney disease.");
  EXPECT_EQ(normalGapConclusionLine(ammoniumExcreted),
            "Ammonium excreted: gut HCO3 loss, proximal (type 2) RTA, or a saline load.");
  EXPECT_EQ(normalGapConclusionLine(lowPotassiumSendUrine),
            "Low potassium: diarrhoea, or RTA type 1 or 2; send urine Na, K and Cl.");
  EXPECT_EQ(normalGapConclusionLine(highPotassiumType4OrDrug),
            "High potassium: type 4 RTA, CKD, or a drug (e.g. ACE inhibitor, trimethoprim).");
  EXPECT_EQ(normalGapConclusionLine(sendUrine),
            "Send urine sodium, potassium and chloride (osmolality, urea) before alkali.");
}

}  // namespace
}  // namespace lytes::acidbase
