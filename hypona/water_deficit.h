#pragma once
// A high sodium: the free water deficit, what one litre of each hypotonic
// fluid changes by the Adrogue-Madias formula, and the floor of the first
// 24 h with the volume of 5% glucose that gives that fall.
namespace lytes::sodium {

/// Litres of water to bring the sodium to 140, one decimal; ongoing losses
/// come on top.
double freeWaterDeficit(double totalBodyWaterLitres, double sodiumUsed);

/// The change (mmol/l, one decimal, negative for a fall) that one litre of
/// a fluid of `fluidSodium` mmol/l gives.
double changePerLitre(double fluidSodium, double sodiumUsed, double totalBodyWaterLitres);
inline constexpr double glucose5Sodium = 0;
inline constexpr double halfSalineSodium = 77;

/// No lower than this by 24 h: at most 10 lower, and never below 140.
double floorAt24h(double sodiumUsed);

/// The millilitres of 5% glucose that lower the sodium to the floor by the
/// formula, cut down to 10 ml.
double glucoseVolumeToFloor(double sodiumUsed, double totalBodyWaterLitres);

}  // namespace lytes::sodium
