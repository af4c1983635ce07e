// The steps of the patient's measurements: the height and usual weight in
// typed fields that switch units with the arrow keys, the sex and obesity
// questions, the summary lines above them, the correction menu, and the
// blood volume estimated from them.
#include "blood_volume.h"
#include "measurements.h"
#include "numbers.h"
#include "text_layout.h"
#include "volres.h"

namespace lytes {

namespace {
constexpr std::size_t fieldLength = 5;
constexpr int fieldColumn = 65;
// The summary of the measurements, one row each, above the questions, and
// the blood volume under them.
constexpr int heightRow = 8;
constexpr int weightRow = 9;
constexpr int sexRow = 10;
constexpr int obesityRow = 11;
constexpr int bloodVolumeRow = 12;
// The rows of the questions, the typed fields and the correction menu.
constexpr int firstQuestionRow = 15;
constexpr int lastQuestionRow = 22;
constexpr int weightFieldRow = 18;
constexpr int heightFieldRow = 20;
constexpr ScreenPosition sexQuestionAt{15, 1};
constexpr ScreenPosition obesityQuestionAt{16, 1};
constexpr ScreenPosition confirmationAt{15, 1};
constexpr ScreenPosition correctionItemsAt{16, 1};
constexpr ScreenPosition correctionQuestionAt{21, 1};
}  // namespace

// One unit of a typed field: where it is drawn, what it accepts, and the
// arrow that switches to the other unit.
struct Volres::FieldForm {
  int row;
  std::string prompt;
  std::string hint;
  std::string unit;
  double typingLimit;  // a digit that takes the value above this is refused
  double acceptedAbove;
  double acceptedBelow;
  std::string switchKey;
};

bool Volres::typeField(std::string& field, const FieldForm& form) {
  for (;;) {
    console_.locate(form.row, 1);
    console_.print(form.prompt, true);
    console_.print(form.hint, true);
    console_.locate(form.row, fieldColumn);
    console_.printInverse(field);
    console_.print(form.unit, true);

    console_.offerKeys({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", keys::enter, form.switchKey});
    const std::string key = console_.readKey();
    const double value = numericValue(field);
    if (key == keys::enter && value > form.acceptedAbove && value < form.acceptedBelow) return true;
    if (key == form.switchKey) {
      field = emptyField;
      return false;
    }
    // Anything but a digit costs the whole entry, Enter out of range included.
    if (key.empty() || key[0] < '0' || key[0] > '9') {
      console_.bell();
      field = emptyField;
      continue;
    }
    field = (field + key).substr(field.size() + key.size() - fieldLength);
    if (numericValue(field) > form.typingLimit) {
      console_.bell();
      field = emptyField;
    }
  }
}

void Volres::enterHeight() {
  static const FieldForm inches{heightFieldRow,
                                "Enter the patient's height in inches and press RETURN:            ",
                                "Press <- to enter centimeters  ",
                                " inches   ",
                                96, 36, 96, keys::leftArrow};
  static const FieldForm centimetres{heightFieldRow,
                                     "Enter the patient's height in centimeters and press RETURN:      ",
                                     "Press -> to enter inches        ",
                                     " cm      ",
                                     243, 91, 243, keys::rightArrow};
  std::string heightField = emptyField;
  bool inInches = true;
  while (!typeField(heightField, inInches ? inches : centimetres)) inInches = !inInches;

  const auto typed = static_cast<float>(numericValue(heightField));
  heightCm = inInches ? inchesToCentimetres(typed) : typed;
  heightCm = cutToOneDecimal(heightCm);
  console_.locate(heightRow, 1);
  console_.print(heightLine(heightCm));
  console_.locate(heightFieldRow, 1);
}

void Volres::enterWeight() {
  static const FieldForm pounds{weightFieldRow,
                                "Enter the patient's usual (pre-morbid) weight and press RETURN:",
                                "Press <- to enter kilograms",
                                " pounds   ",
                                799, 10, 800, keys::leftArrow};
  static const FieldForm kilograms{weightFieldRow,
                                   "Enter the patient's usual (pre-morbid) weight and press RETURN:",
                                   "Press -> to enter pounds   ",
                                   " kilograms",
                                   399, 10, 400, keys::rightArrow};
  std::string weightField = emptyField;
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  bool inPounds = true;
  while (!typeField(weightField, inPounds ? pounds : kilograms)) inPounds = !inPounds;

  const auto typed = static_cast<float>(numericValue(weightField));
  const float kilogramsTyped = inPounds ? poundsToKilograms(typed) : typed;
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  console_.locate(weightRow, 1);
  console_.print(weightLine(wholeKilograms(kilogramsTyped)), true);
  weightKg = wholeKilograms(kilogramsTyped);
}

void Volres::askSex() {
  for (;;) {
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    console_.offerKeys({"M", "F"});
    const std::string key = console_.askKey(sexQuestionAt, "Is the patient male or female (Press <M> or <F>)  ", true);
    if (isKey(key, 'M') || isKey(key, 'F')) {
      female = isKey(key, 'F');
      break;
    }
    console_.bell();
  }
  console_.locate(sexRow, 1);
  console_.print(sexLine(female));
}

void Volres::askObesity() {
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  obese = console_.askChoice(obesityQuestionAt, "Is the patient obese? (Y/N) ", true, "YN") == 'Y';
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  console_.locate(obesityRow, 1);
  console_.print(obesityLine(obese), true);
}

void Volres::confirmMeasurements() {
  while (console_.askChoice(confirmationAt, "Are these data correct? (Y/N)", true, "YN") == 'N') {
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    console_.locate(correctionItemsAt);
    for (const char* item : {"<H> Height.", "<W> Weight.", "<S> Sex.", "<O> Obesity."}) console_.print(item, true);
    console_.locate(correctionQuestionAt);
    console_.print("Press the key corresponding to the item that you wish to correct : ", true);

    void (Volres::*correction)() = nullptr;
    while (!correction) {
      console_.offerKeys({"H", "W", "S", "O"});
      const std::string key = console_.readKey();
      if (isKey(key, 'H'))
        correction = &Volres::enterHeight;
      else if (isKey(key, 'W'))
        correction = &Volres::enterWeight;
      else if (isKey(key, 'S'))
        correction = &Volres::askSex;
      else if (isKey(key, 'O'))
        correction = &Volres::askObesity;
      else
        console_.bell();
    }
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    (this->*correction)();
    console_.clearRows(firstQuestionRow, lastQuestionRow);
  }
}

void Volres::estimateBloodVolume() {
  estimatedNormalBloodVolume = normalBloodVolume(heightCm, weightKg, female, obese);
  console_.locate(bloodVolumeRow, 1);
  console_.print(bloodVolumeLine(estimatedNormalBloodVolume), true);
}

}  // namespace lytes
