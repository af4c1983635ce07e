// The facts and the summary of a volres pass for the record, from the values
// of the pass in the units and words of its screens.
#include "measurements.h"
#include "numbers.h"
#include "record.h"
#include "volres.h"

namespace lytes {

namespace {
// The rows of the advice as one line: each trimmed, joined by one blank.
std::string joinedRows(const ReplacementRows& rows) {
  std::string text;
  for (const std::string& row : rows) {
    const auto first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    if (!text.empty()) text += ' ';
    text += row.substr(first, row.find_last_not_of(' ') + 1 - first);
  }
  return text;
}

// A figure of the screens in a record line, with its unit.
std::string figure(float value, const char* unit) { return numberText(value, bareFigureForm) + " " + unit; }

// The estimated loss: the ">" of class 5 on the screen says it is at least this.
std::string lossText(int lossClass, float loss) { return (lossIsAtLeast(lossClass) ? "> " : "") + figure(loss, "ml"); }
}  // namespace

PassSummary Volres::passSummary() const {
  return {"blood volume " + figure(state_.estimatedNormalBloodVolume, "ml") + ", " + lossClassText(state_.lossClass) +
              ", loss " + lossText(state_.lossClass, state_.estimatedVolumeLoss),
          "", state_.protocolShown ? ", hemorrhage " + yesOrNo(state_.hemorrhage) : ""};
}

RecordFacts Volres::measurementFacts() const {
  return {
      {"height", figure(state_.heightCm, "cm")},
      {"weight", figure(state_.weightKg, "kg")},
      {"sex", state_.female ? "Female" : "Male"},
      {"obese", yesOrNo(state_.obese)},
  };
}

PassSummary Volres::childWeightSummary() const {
  return {"weight " + figure(state_.weightKg, "kg") + ": volres is for adults (30 kg or more), no volumes estimated"};
}

RecordFacts Volres::childWeightFacts() const {
  RecordFacts facts = measurementFacts();
  facts.push_back({"conclusion", adultsOnlyText()});
  return facts;
}

RecordFacts Volres::passFacts() const {
  RecordFacts facts = measurementFacts();
  facts.insert(facts.end(), {
                                {"estimated normal blood volume", figure(state_.estimatedNormalBloodVolume, "ml")},
                                {"volume loss class", classWithAtls(state_.lossClass)},
                                {"estimated volume loss", lossText(state_.lossClass, state_.estimatedVolumeLoss)},
                                {"estimated volume replacement", figure(state_.estimatedVolumeReplacement, "ml")},
                            });
  if (state_.protocolShown) {
    facts.push_back({"hemorrhage", yesOrNo(state_.hemorrhage)});
    // Blood has a share exactly when a hemorrhage is of class 3 or more, as
    // the advice says.
    if (state_.bloodShare.percent > 0)
      facts.push_back({"blood share",
                       figure(state_.bloodShare.volume, "ml") + " (about " + unitsText(state_.bloodShare.units) + ")"});
    facts.push_back({"suggested replacement", joinedRows(state_.suggestedReplacement)});
  }
  return facts;
}

}  // namespace lytes
