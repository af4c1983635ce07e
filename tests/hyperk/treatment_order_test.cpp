// The order of a pass above 5: the ECG asked first, the emergency (from 6.5,
// or with ECG changes) treated before the causes, and the therapy screens
// that follow the differential question, each shown once; the summary's
// "emergency" and the record's ECG.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hyperk_runs.h"
#include "record.h"

namespace lytes::test {
namespace {

// Keeps the blocks a run appends to its record.
struct KeptRecord : RecordSink {
  std::string text;
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    text += recordBlock("TIME", program, facts);
    return std::nullopt;
  }
};

// The four screen text files, by the short names of the table below.
const std::map<std::string, std::string> screenNames = {
    {"rd", "Highk-rd.scr"}, {"dx", "Highk-dx.scr"}, {"rx1", "Highkrx1.scr"}, {"rx2", "Highkrx2.scr"}};

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The short name of the screen text file a wait shows, or "" for a screen
// of the program's own (the entry, the findings).
std::string shownFile(const Screen& screen) {
  for (const auto& [name, file] : screenNames)
    if (screen.row(1) == rowWith(loadScreenFile(file, packageScreens())[0], 1, "")) return name;
  return "";
}

struct Case {
  const char* potassium;
  char ecg;             // the answer to the ECG question
  const char* cause;    // "" for N on the causes screen
  char differential;    // the answer to the differential question, after a cause
  const char* screens;  // the screen text files shown, in order
  bool emergency;
};

// The keys of a pass that shows `screens`: on at each continue prompt, the
// cause (or N) on the causes screen; the pass ends at its repeat prompt.
Script keysFor(const Case& c) {
  Script script = Script(c.potassium).enter().key(Key(c.ecg));
  for (const std::string& name : words(c.screens)) {
    if (name == "rx1" || name == "dx") script.type(" ");
    if (name == "rd") script.type(*c.cause ? std::string("y") + c.cause + "\r" + c.differential : std::string("n"));
  }
  return script;
}

TEST(TreatmentOrder, TheEmergencyComesFirstAndEachTherapyScreenOnce) {
  const Case cases[] = {
      // K, ECG, cause, differential, screens, emergency
      {"5.6", 'Y', "", 'N', "rx1 rd dx rx2", true}, {"5.6", 'Y', "3", 'N', "rx1 rd rx2", true}, {"5.6", 'Y', "7", 'N', "rx1 rd rx2", true},
      {"5.6", 'N', "", 'N', "rd dx rx1 rx2", false}, {"5.6", 'N', "3", 'N', "rd", false}, {"5.6", 'N', "7", 'N', "rd rx1 rx2", false},
      {"5.6", 'E', "", 'N', "rd dx rx1 rx2", false}, {"5.6", 'E', "3", 'N', "rd", false}, {"5.6", 'E', "7", 'N', "rd rx1 rx2", false},
      {"6.0", 'Y', "", 'N', "rx1 rd dx rx2", true}, {"6.0", 'Y', "3", 'N', "rx1 rd rx2", true}, {"6.0", 'Y', "7", 'N', "rx1 rd rx2", true},
      {"6.0", 'N', "", 'N', "rd dx rx1 rx2", false}, {"6.0", 'N', "3", 'N', "rd rx1 rx2", false}, {"6.0", 'N', "7", 'N', "rd rx1 rx2", false},
      {"6.0", 'E', "", 'N', "rd dx rx1 rx2", false}, {"6.0", 'E', "3", 'N', "rd rx1 rx2", false}, {"6.0", 'E', "7", 'N', "rd rx1 rx2", false},
      {"6.4", 'Y', "", 'N', "rx1 rd dx rx2", true}, {"6.4", 'Y', "3", 'N', "rx1 rd rx2", true}, {"6.4", 'Y', "7", 'N', "rx1 rd rx2", true},
      {"6.4", 'N', "", 'N', "rd dx rx1 rx2", false}, {"6.4", 'N', "3", 'N', "rd rx1 rx2", false}, {"6.4", 'N', "7", 'N', "rd rx1 rx2", false},
      {"6.4", 'E', "", 'N', "rd dx rx1 rx2", false}, {"6.4", 'E', "3", 'N', "rd rx1 rx2", false}, {"6.4", 'E', "7", 'N', "rd rx1 rx2", false},
      {"6.5", 'Y', "", 'N', "rx1 rd dx rx2", true}, {"6.5", 'Y', "3", 'N', "rx1 rd rx2", true}, {"6.5", 'Y', "7", 'N', "rx1 rd rx2", true},
      {"6.5", 'N', "", 'N', "rx1 rd dx rx2", true}, {"6.5", 'N', "3", 'N', "rx1 rd rx2", true}, {"6.5", 'N', "7", 'N', "rx1 rd rx2", true},
      {"6.5", 'E', "", 'N', "rx1 rd dx rx2", true}, {"6.5", 'E', "3", 'N', "rx1 rd rx2", true}, {"6.5", 'E', "7", 'N', "rx1 rd rx2", true},
      {"6.8", 'Y', "", 'N', "rx1 rd dx rx2", true}, {"6.8", 'Y', "3", 'N', "rx1 rd rx2", true}, {"6.8", 'Y', "7", 'N', "rx1 rd rx2", true},
      {"6.8", 'N', "", 'N', "rx1 rd dx rx2", true}, {"6.8", 'N', "3", 'N', "rx1 rd rx2", true}, {"6.8", 'N', "7", 'N', "rx1 rd rx2", true},
      {"6.8", 'E', "", 'N', "rx1 rd dx rx2", true}, {"6.8", 'E', "3", 'N', "rx1 rd rx2", true}, {"6.8", 'E', "7", 'N', "rx1 rd rx2", true},
      // Y at the differential question: the differential, then what is left.
      {"6.8", 'N', "7", 'Y', "rx1 rd dx rx2", true}, {"5.6", 'N', "3", 'Y', "rd dx rx1 rx2", false},
      {"5.6", 'Y', "3", 'Y', "rx1 rd dx rx2", true},
  };
  const std::map<char, std::string> ecgLines = {
      {'Y', "ECG: changes"}, {'N', "ECG: no changes"}, {'E', "ECG: not done yet"}};
  for (const Case& c : cases) {
    const std::string label = std::string("K ") + c.potassium + " ECG " + c.ecg + " cause «" + c.cause + "» " +
                              c.differential;
    KeptRecord record;
    const auto result = runScripted(hyperkProgram.run, keysFor(c), packageScreens(), &record);
    ASSERT_TRUE(result.ranOut()) << label;

    std::vector<std::string> shown;
    for (const Screen& wait : result.atKeys)
      if (const std::string name = shownFile(wait); !name.empty() && (shown.empty() || shown.back() != name))
        shown.push_back(name);
    EXPECT_EQ(shown, words(c.screens)) << label;
    EXPECT_EQ(result.screen.text(20, 11, static_cast<int>(repeatPrompt.size())), repeatPrompt) << label;
    EXPECT_EQ(result.screen.bells(), 0) << label;

    // The reminder stands on the bottom row of the first screen after the
    // question, for as long as that screen stays (the cause is typed over
    // it), and only after E.
    const std::size_t afterEcg = Script(c.potassium).enter().keys().size() + 1;
    bool firstScreen = true;
    for (std::size_t wait = afterEcg; wait < result.atKeys.size(); ++wait) {
      firstScreen = firstScreen && result.atKeys[wait].row(1) == result.atKeys[afterEcg].row(1);
      EXPECT_EQ(trimmedRow(result.atKeys[wait], 24), c.ecg == 'E' && firstScreen ? ecgReminder : "")
          << label << " wait " << wait;
    }

    const std::string& text = record.text;
    const std::size_t summaryAt = text.find("\nsummary: ");
    ASSERT_NE(summaryAt, std::string::npos) << label << ":\n" << text;
    const std::string summary = text.substr(summaryAt + 1, text.find('\n', summaryAt + 1) - summaryAt - 1);
    EXPECT_EQ(summary.find("; emergency") != std::string::npos, c.emergency) << label << ": " << summary;
    EXPECT_EQ(summary.ends_with("; therapy screens shown"), shown.back() == "rx2") << label << ": " << summary;
    EXPECT_NE(text.find("\n" + ecgLines.at(c.ecg) + "\n"), std::string::npos) << label << ":\n" << text;
    EXPECT_EQ(text.find("\nECG advice: " + ecgReminder + "\n") != std::string::npos, c.ecg == 'E') << label;
  }
}

}  // namespace
}  // namespace lytes::test
