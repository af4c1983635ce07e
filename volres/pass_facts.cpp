// The facts and the summary of a volres pass for the record, in the units
// and words of its screens.
#include "measurements.h"
#include "numbers.h"
#include "record.h"
#include "volres.h"

namespace lytes {

namespace {
std::string yesOrNo(bool answer) { return answer ? "yes" : "no"; }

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

// The estimated loss: the ">" of class 5 on the screen says it is at least this.
std::string lossText(int lossClass, float loss) {
  return (lossClass == 5 ? "> " : "") + numberText(loss, bareFigureForm) + " ml";
}
}  // namespace

PassSummary Volres::passSummary(bool protocolShown) const {
  return {"blood volume " + numberText(estimatedNormalBloodVolume, bareFigureForm) + " ml, " +
              lossClassText(lossClass) + ", loss " + lossText(lossClass, estimatedVolumeLoss),
          "", protocolShown ? ", hemorrhage " + yesOrNo(hemorrhage) : ""};
}

RecordFacts Volres::measurementFacts() const {
  return {
      {"height", numberText(heightCm, bareFigureForm) + " cm"},
      {"weight", numberText(weightKg, bareFigureForm) + " kg"},
      {"sex", female ? "Female" : "Male"},
      {"obese", yesOrNo(obese)},
  };
}

PassSummary Volres::childWeightSummary() const {
  return {"weight " + numberText(weightKg, bareFigureForm) +
          " kg: volres is for adults (30 kg or more), no volumes estimated"};
}

RecordFacts Volres::childWeightFacts() const {
  RecordFacts facts = measurementFacts();
  facts.push_back({"conclusion", adultsOnlyText()});
  return facts;
}

RecordFacts Volres::passFacts(bool protocolShown) const {
  RecordFacts facts = measurementFacts();
  facts.insert(facts.end(),
               {
                   {"estimated normal blood volume", numberText(estimatedNormalBloodVolume, bareFigureForm) + " ml"},
                   {"volume loss class", classWithAtls(lossClass)},
                   {"estimated volume loss", lossText(lossClass, estimatedVolumeLoss)},
                   {"estimated volume replacement", numberText(estimatedVolumeReplacement, bareFigureForm) + " ml"},
               });
  if (protocolShown) {
    facts.push_back({"hemorrhage", yesOrNo(hemorrhage)});
    // Blood has a share exactly when a hemorrhage is of class 3 or more, as
    // the advice says.
    if (bloodShare.percent > 0)
      facts.push_back({"blood share", numberText(bloodShare.volume, bareFigureForm) + " ml (about " +
                                          unitsText(bloodShare.units) + ")"});
    facts.push_back({"suggested replacement", joinedRows(suggestedReplacement)});
  }
  return facts;
}

}  // namespace lytes
