#include "osmolar_gap.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double raisedOsmolarGap = 10;
constexpr double dkaGlucoseMmol = 11.1;
constexpr double dkaGlucoseMgDl = 200;
constexpr double hhsGlucoseMmol = 33.3;
constexpr double hhsGlucoseMgDl = 600;
constexpr double hhsOsmolality = 320;
}  // namespace

double glucoseMmolPerL(double typed, GlucoseUnit unit) {
  return unit == GlucoseUnit::mgPerDl ? typed / glucoseMgPerDlPerMmol : typed;
}

double ureaMmolPerL(double typed, UreaUnit unit) {
  switch (unit) {
    case UreaUnit::bunMgPerDl:
      return typed / ureaNitrogenMgPerDlPerMmol;
    case UreaUnit::ureaMgPerDl:
      return typed / ureaMgPerDlPerMmol;
    case UreaUnit::ureaMmolPerL:
      break;
  }
  return typed;
}

double ethanolMmolPerL(double typed, EthanolUnit unit) {
  switch (unit) {
    case EthanolUnit::mgPerDl:
      return typed / ethanolMgPerDlPerMmol;
    case EthanolUnit::none:
      return 0;
    case EthanolUnit::mmolPerL:
      break;
  }
  return typed;
}

double glucoseInOtherUnit(double typed, GlucoseUnit unit) {
  return round1(unit == GlucoseUnit::mgPerDl ? typed / glucoseMgPerDlPerMmol : typed * glucoseMgPerDlPerMmol);
}

double calculatedOsmolality(double sodium, double glucoseInMmol, double ureaInMmol, double ethanolInMmol) {
  return round1(2 * sodium + glucoseInMmol + ureaInMmol + ethanolInMmol);
}

double osmolarGap(double measuredOsmolality, double calculatedShown) {
  return round1(measuredOsmolality - calculatedShown);
}

OsmolarGapBand osmolarGapBand(double gapShown) {
  if (above(gapShown, raisedOsmolarGap)) return OsmolarGapBand::raised;
  if (below(gapShown, -raisedOsmolarGap)) return OsmolarGapBand::belowMinus10;
  return OsmolarGapBand::notRaised;
}

bool toxicAlcoholByGap(double gapShown) { return osmolarGapBand(gapShown) == OsmolarGapBand::raised; }

bool glucoseAtDkaLevel(double typed, GlucoseUnit unit) {
  return atLeast(typed, unit == GlucoseUnit::mgPerDl ? dkaGlucoseMgDl : dkaGlucoseMmol);
}

bool hyperosmolarState(double glucoseTyped, GlucoseUnit unit, double measuredOsmolality) {
  return atLeast(glucoseTyped, unit == GlucoseUnit::mgPerDl ? hhsGlucoseMgDl : hhsGlucoseMmol) &&
         above(measuredOsmolality, hhsOsmolality);
}

}  // namespace lytes::acidbase
