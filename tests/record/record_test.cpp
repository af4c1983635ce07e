// The record's blocks: the time stamp, the block format, the summary line
// and how the record is chosen.
#include "record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "version.h"

namespace lytes::test {
namespace {

std::string fixedTime() { return "2026-12-22T09:14:05+01:00"; }

// Sets TZ for one test and puts it back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (saved_)
      ::setenv("TZ", saved_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(RecordTime, IsLocalTimeWithItsOffset) {
  const auto winter = std::chrono::system_clock::from_time_t(1797927245);  // 2026-12-22 08:14:05 UTC
  const auto summer = std::chrono::system_clock::from_time_t(1782907200);  // 2026-07-01 12:00:00 UTC
  const struct {
    const char* zone;
    std::chrono::system_clock::time_point when;
    const char* expected;
  } cases[] = {
      {"UTC0", winter, "2026-12-22T08:14:05+00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", winter, "2026-12-22T09:14:05+01:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", summer, "2026-07-01T14:00:00+02:00"},
      {"IST-5:30", winter, "2026-12-22T13:44:05+05:30"},
      {"NST3:30", winter, "2026-12-22T04:44:05-03:30"},
  };
  for (const auto& c : cases) {
    TimeZone zone(c.zone);
    EXPECT_EQ(isoLocalTime(c.when), c.expected) << c.zone;
  }
}

TEST(RecordBlock, HasTheTimeProgramAndVersionThenOneLinePerFactThenTheNote) {
  const std::string version = "lytes version: " + std::string(packageVersion()) + "\n";
  const RecordFacts facts{
      {"measured serum potassium", "  6.5 meq/l"},
      // A finding laid out over screen rows: one line in the block.
      {"finding", "The patient is acidemic.                \rThe corrected potassium is high. "},
  };
  EXPECT_EQ(recordBlock(fixedTime(), "hyperk", facts),
            "2026-12-22T09:14:05+01:00 hyperk\n" + version +
                "measured serum potassium: 6.5 meq/l\n"
                "finding: The patient is acidemic. The corrected potassium is high.\n"
                "decision support: not a prescription\n"
                "\n");
  EXPECT_EQ(recordBlock(fixedTime(), "orla", {}),
            "2026-12-22T09:14:05+01:00 orla\n" + version + "decision support: not a prescription\n\n");
}

TEST(RecordBlock, NothingInAFactSpeaksToATerminal) {
  // A folder name from the environment, with a title-setting sequence.
  const RecordFacts facts{{"local screens", "/srv/\x1b]2;PWNED\a\x9b" "screens\x7f"}};
  const std::string block = recordBlock(fixedTime(), "hypok", facts);
  EXPECT_NE(block.find("\nlocal screens: /srv/?]2;PWNED??screens?\n"), std::string::npos) << block;
}

// "summary: " and the value make at most 100 characters; the finding gives
// way, cut after a word.
TEST(SummaryLine, TheFindingIsCutAfterAWordWhenTheLineWouldPass100Characters) {
  const std::string lead = "K 2.8 meq/l; ";
  const std::string tail = "; therapy screen not shown";  // with the lead and "summary: ", 48 characters
  struct Case {
    const char* what;
    std::string finding;
    std::string value;
  };
  const std::string fiftyTwo(52, 'x');  // the finding's room
  const Case cases[] = {
      {"short", "gastric chloride loss", lead + "gastric chloride loss" + tail},
      {"exactly 100", std::string(47, 'a') + " bcde", lead + std::string(47, 'a') + " bcde" + tail},
      {"one more", std::string(47, 'a') + " bcdef", lead + std::string(47, 'a') + "..." + tail},
      {"the comma before the cut goes", "renal potassium loss, bicarbonate and urine chloride not low",
       lead + "renal potassium loss, bicarbonate and urine..." + tail},
      {"one word too long for the room", fiftyTwo + "yz", lead + std::string(49, 'x') + "..." + tail},
      {"no bracket left open", "dilute urine (water intake beyond excretion, more than the kidneys pass)",
       lead + "dilute urine..." + tail},
      {"blanks and line ends as one blank", "gastric\r\n   chloride  loss", lead + "gastric chloride loss" + tail},
  };
  for (const Case& c : cases) {
    const std::string value = summaryText({lead, c.finding, tail});
    EXPECT_EQ(value, c.value) << c.what;
    EXPECT_LE(std::string("summary: ").size() + value.size(), summaryLineLimit) << c.what;
  }
  // A summary without a finding is its lead and tail.
  EXPECT_EQ(summaryText({"blood volume 4850 ml, class 1, loss 970 ml", "", ""}),
            "blood volume 4850 ml, class 1, loss 970 ml");
}

TEST(RecordChoice, TheOptionWinsOverTheEnvironment) {
  EXPECT_EQ(chooseRecord(std::nullopt, nullptr), "");
  EXPECT_EQ(chooseRecord(std::nullopt, ""), "");
  EXPECT_EQ(chooseRecord(std::nullopt, "notes.txt"), "notes.txt");
  EXPECT_EQ(chooseRecord("mine.txt", "notes.txt"), "mine.txt");
  EXPECT_EQ(chooseRecord("mine.txt", nullptr), "mine.txt");
}

}  // namespace
}  // namespace lytes::test
