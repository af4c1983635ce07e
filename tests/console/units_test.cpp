// The choice of units for a session: LYTES_UNITS, or the page's address,
// names it exactly, and any other value is refused with a message that names
// it.
#include "units.h"

#include <gtest/gtest.h>

#include <string>

#include "message_text.h"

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

using namespace std::string_literals;

TEST(AddressUnits, EmptyIsTheBuildsAndOnlyUsOrMetricExactlyAreTaken) {
  for (const Units byDefault : {Units::us, Units::metric}) {
    EXPECT_EQ(addressUnits("", byDefault), byDefault);
    EXPECT_EQ(addressUnits("us", byDefault), Units::us);
    EXPECT_EQ(addressUnits("metric", byDefault), Units::metric);
  }
  // Every byte counts: a NUL does not end the value as it would a C string.
  for (const std::string& value :
       {"metric\0zz"s, "us\0metric"s, "\0"s, "metric\n"s, "\x1b[31mus"s, "Metric"s, " us"s, "us "s, "imperial"s})
    EXPECT_FALSE(addressUnits(value, Units::us)) << addressUnitsRefusal(value);
}

TEST(AddressUnits, TheRefusalShowsTheValueSafelyAndCutsALongOne) {
  EXPECT_EQ(addressUnitsRefusal("metric\0zz"s),
            "units='metric?zz' in the page's address is not a choice of units: use metric or us");
  EXPECT_EQ(addressUnitsRefusal("us\x1b]2;T\a\r"s),
            "units='us\\e]2;T?"
            "?' in the page's address is not a choice of units: use metric or us");
  const std::string longValue(500, 'm');
  EXPECT_EQ(addressUnitsRefusal(longValue), "units='" + std::string(longestEchoedText, 'm') +
                                                "...' in the page's address is not a choice of units: use metric or us");
}

}  // namespace
}  // namespace lytes
