// The primary disorder: every row of the table, first row first, the BORDER
// and SIDE notes, the normal edges in both units, and the venous codes.
#include "primary_disorder.h"

#include <gtest/gtest.h>

#include "henderson.h"

namespace lytes::acidbase {
namespace {

struct Case {
  Sample sample;
  double pH;
  double pco2;  // mmHg
  double bicarbonate;
  Primary primary;
  PrimaryNote note = PrimaryNote::none;
};

void expectClassified(const Case& c) {
  const Classification found = classify(c.sample, c.pH, c.pco2, c.bicarbonate);
  EXPECT_EQ(found.primary, c.primary) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
  EXPECT_EQ(found.note, c.note) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
}

constexpr Sample arterial = Sample::arterial;
constexpr Sample venous = Sample::venous;

TEST(Classify, TakesTheFirstArterialRowThatApplies) {
  const Case cases[] = {
      {arterial, 7.20, 50, 19, Primary::mixedAcidosis},
      {arterial, 7.40, 50, 19, Primary::mixedAcidosis},  // before any pH row
      {arterial, 7.55, 32, 28, Primary::mixedAlkalosis},
      {arterial, 7.16, 18, 6.3, Primary::metabolicAcidosis},
      {arterial, 7.30, 60, 28, Primary::respiratoryAcidosis},
      {arterial, 7.50, 44, 34, Primary::metabolicAlkalosis},
      {arterial, 7.50, 30, 23, Primary::respiratoryAlkalosis},
      // Normal pH, one value out of range.
      {arterial, 7.37, 40, 20, Primary::metabolicAcidosis},
      {arterial, 7.43, 40, 28, Primary::metabolicAlkalosis},
      {arterial, 7.37, 48, 24, Primary::respiratoryAcidosis},
      {arterial, 7.43, 32, 24, Primary::respiratoryAlkalosis},
      {arterial, 7.40, 40, 24, Primary::none},
  };
  for (const Case& c : cases) expectClassified(c);
}

TEST(Classify, LeadsABorderlineGasByTheLargerRelativeDeviation) {
  const Case cases[] = {
      // pH below 7.35, pCO2 and HCO3 within: ln(P/40) against ln(24/HCO3).
      {arterial, 7.33, 44, 22, Primary::respiratoryAcidosis, PrimaryNote::border},
      {arterial, 7.33, 42, 22.2, Primary::metabolicAcidosis, PrimaryNote::border},
      {arterial, 7.34, 38.4, 25, Primary::respiratoryAcidosis, PrimaryNote::border},  // equal: respiratory
      // pH above 7.45: ln(40/P) against ln(HCO3/24).
      {arterial, 7.47, 36, 25, Primary::respiratoryAlkalosis, PrimaryNote::border},
      {arterial, 7.47, 39, 26, Primary::metabolicAlkalosis, PrimaryNote::border},
      {arterial, 7.46, 40, 24, Primary::respiratoryAlkalosis, PrimaryNote::border},  // equal
  };
  for (const Case& c : cases) expectClassified(c);
}

TEST(Classify, TakesANormalPhWithBothValuesOutByTheSideOfSevenForty) {
  const Case cases[] = {
      {arterial, 7.38, 30, 18, Primary::metabolicAcidosis, PrimaryNote::side},
      {arterial, 7.40, 30, 18, Primary::respiratoryAlkalosis, PrimaryNote::side},
      {arterial, 7.42, 30, 18, Primary::respiratoryAlkalosis, PrimaryNote::side},
      {arterial, 7.43, 50, 32, Primary::metabolicAlkalosis, PrimaryNote::side},
      {arterial, 7.40, 50, 32, Primary::respiratoryAcidosis, PrimaryNote::side},
      {arterial, 7.36, 50, 32, Primary::respiratoryAcidosis, PrimaryNote::side},
      {arterial, 7.35, 30, 18, Primary::metabolicAcidosis, PrimaryNote::side},  // 7.35 is normal
      {arterial, 7.45, 50, 32, Primary::metabolicAlkalosis, PrimaryNote::side},
  };
  for (const Case& c : cases) expectClassified(c);
}

TEST(Classify, KeepsTheNormalEdgesInsideInBothUnits) {
  const Case cases[] = {
      {arterial, 7.40, 35, 24, Primary::none},
      {arterial, 7.40, 45, 24, Primary::none},
      {arterial, 7.40, 34.9, 24, Primary::respiratoryAlkalosis},
      {arterial, 7.40, 45.1, 24, Primary::respiratoryAcidosis},
      {arterial, 7.40, pco2MmHg(4.7, Pco2Unit::kPa), 24, Primary::none},
      {arterial, 7.40, pco2MmHg(6.0, Pco2Unit::kPa), 24, Primary::none},
      {arterial, 7.40, pco2MmHg(4.6, Pco2Unit::kPa), 24, Primary::respiratoryAlkalosis},
      {arterial, 7.40, pco2MmHg(6.1, Pco2Unit::kPa), 24, Primary::respiratoryAcidosis},
      {arterial, 7.40, 40, 22, Primary::none},
      {arterial, 7.40, 40, 26, Primary::none},
      {arterial, 7.40, 40, 21.9, Primary::metabolicAcidosis},
      {arterial, 7.40, 40, 26.1, Primary::metabolicAlkalosis},
  };
  for (const Case& c : cases) expectClassified(c);
}

TEST(Classify, JudgesAVenousGasWithoutItsPco2) {
  const Case cases[] = {
      {venous, 7.25, 60, 15, Primary::metabolicAcidosis},  // arterial: mixed
      {venous, 7.25, 60, 24, Primary::venousRespiratoryAcidosis},
      {venous, 7.25, 40, 22, Primary::venousRespiratoryAcidosis},
      {venous, 7.50, 30, 30, Primary::metabolicAlkalosis},
      {venous, 7.50, 30, 26, Primary::venousRespiratoryAlkalosis},
      {venous, 7.38, 30, 20, Primary::metabolicAcidosis, PrimaryNote::venousNormal},
      {venous, 7.42, 50, 28, Primary::metabolicAlkalosis, PrimaryNote::venousNormal},
      {venous, 7.40, 60, 24, Primary::none},                       // arterial: respiratory acidosis
      {venous, 7.34, 40, 24, Primary::venousRespiratoryAcidosis},  // arterial: BORDER
  };
  for (const Case& c : cases) expectClassified(c);
}

TEST(PhBand, IncludesBothEdgesOfTheNormalRange) {
  EXPECT_EQ(phBand(7.349), PhBand::acidemia);
  EXPECT_EQ(phBand(7.35), PhBand::normal);
  EXPECT_EQ(phBand(7.45), PhBand::normal);
  EXPECT_EQ(phBand(7.451), PhBand::alkalemia);
}

TEST(Disorders, ComeFromTheCodeOrTheSecondDisorder) {
  using enum Primary;
  const SecondDisorder noSecond = SecondDisorder::none;
  EXPECT_TRUE(hasMetabolicAcidosis(metabolicAcidosis, noSecond));
  EXPECT_TRUE(hasMetabolicAcidosis(mixedAcidosis, noSecond));
  EXPECT_TRUE(hasMetabolicAcidosis(respiratoryAcidosis, SecondDisorder::metabolicAcidosis));
  EXPECT_FALSE(hasMetabolicAcidosis(respiratoryAcidosis, noSecond));
  EXPECT_FALSE(hasMetabolicAcidosis(venousRespiratoryAcidosis, noSecond));

  EXPECT_TRUE(hasMetabolicAlkalosis(metabolicAlkalosis, noSecond, false));
  EXPECT_TRUE(hasMetabolicAlkalosis(mixedAlkalosis, noSecond, false));
  EXPECT_TRUE(hasMetabolicAlkalosis(respiratoryAcidosis, SecondDisorder::metabolicAlkalosis, false));
  EXPECT_TRUE(hasMetabolicAlkalosis(metabolicAcidosis, noSecond, true));
  EXPECT_FALSE(hasMetabolicAlkalosis(metabolicAcidosis, noSecond, false));

  EXPECT_TRUE(hasRespiratoryAcidosis(respiratoryAcidosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAcidosis(mixedAcidosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAcidosis(venousRespiratoryAcidosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAcidosis(metabolicAcidosis, SecondDisorder::respiratoryAcidosis));
  EXPECT_FALSE(hasRespiratoryAcidosis(metabolicAcidosis, SecondDisorder::respiratoryAlkalosis));

  EXPECT_TRUE(hasRespiratoryAlkalosis(respiratoryAlkalosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAlkalosis(mixedAlkalosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAlkalosis(venousRespiratoryAlkalosis, noSecond));
  EXPECT_TRUE(hasRespiratoryAlkalosis(metabolicAlkalosis, SecondDisorder::respiratoryAlkalosis));
  EXPECT_FALSE(hasRespiratoryAlkalosis(Primary::none, noSecond));
}

}  // namespace
}  // namespace lytes::acidbase
