// The choice of units for a session: LYTES_UNITS names it exactly, and any
// other value is refused with a message that names it.
#include "units.h"

#include <gtest/gtest.h>

namespace lytes {
namespace {

TEST(Units, UnsetEmptyUsAndMetricAreTaken) {
  const struct {
    const char* value;
    Units units;
  } taken[] = {{nullptr, Units::us}, {"", Units::us}, {"us", Units::us}, {"metric", Units::metric}};
  for (const auto& t : taken) {
    EXPECT_FALSE(unitsProblem(t.value)) << (t.value ? t.value : "unset");
    EXPECT_EQ(unitsChosen(t.value), t.units) << (t.value ? t.value : "unset");
  }
}

TEST(Units, AnyOtherValueIsRefusedByName) {
  for (const char* value : {"imperial", "Metric", "US", " metric", "metric ", "si"}) {
    const auto problem = unitsProblem(value);
    ASSERT_TRUE(problem) << value;
    EXPECT_EQ(*problem, "LYTES_UNITS='" + std::string(value) + "' is not a choice of units: use metric or us");
  }
  // A control character in the value is shown, not sent.
  EXPECT_EQ(*unitsProblem("x\x1b]2;T\a"), "LYTES_UNITS='x\\e]2;T?' is not a choice of units: use metric or us");
}

}  // namespace
}  // namespace lytes
