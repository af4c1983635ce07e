// The steps of the patient's measurements: the height and usual weight in
// typed fields that switch units with the arrow keys and say why a value is
// refused, the sex and obesity questions, the summary lines above them, the
// correction menu, the end of a pass at a child's weight, and the blood
// volume estimated from them.
#include <optional>

#include "blood_volume.h"
#include "measurements.h"
#include "numbers.h"
#include "text_layout.h"
#include "volres.h"
#include "word_wrap.h"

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
// Why a typed height or weight was refused: under the hint of either field.
constexpr int rangeMessageRow = 22;
constexpr ScreenPosition sexQuestionAt{15, 1};
constexpr ScreenPosition obesityQuestionAt{16, 1};
constexpr ScreenPosition confirmationAt{15, 1};
constexpr ScreenPosition correctionItemsAt{16, 1};
constexpr ScreenPosition correctionQuestionAt{21, 1};
// Why a child's weight gets no volumes: in place of the questions.
constexpr int adultsOnlyRow = 15;
}  // namespace

// One unit of a typed field: where it is drawn, what it accepts, the arrow
// that switches to the other unit and the arrow to this one, which changes
// nothing.
struct Volres::FieldForm {
  int row;
  std::string prompt;
  std::string hint;
  std::string unit;
  const MeasurementRange& range;
  Key switchKey;
  Key stayKey;
};

bool Volres::typeField(std::string& field, const FieldForm& form) {
  std::string message;  // why the last key was refused, shown until the next key
  for (;;) {
    console_.locate(form.row, 1);
    console_.print(form.prompt, true);
    console_.print(form.hint, true);
    console_.locate(rangeMessageRow, 1);
    console_.print(padRight(message, screenColumns));
    console_.locate(form.row, fieldColumn);
    console_.printInverse(field);
    console_.print(form.unit, true);

    console_.offerKeys({Key('0'), Key('1'), Key('2'), Key('3'), Key('4'), Key('5'), Key('6'), Key('7'), Key('8'),
                        Key('9'), keys::backspace, keys::enter, form.switchKey});
    // The digits come in at the field's right end: the cursor waits past it.
    const Key key = console_.readTypedKeyAt({form.row, fieldColumn + static_cast<int>(fieldLength)});
    message.clear();
    const double value = numericValue(field);
    const bool blank = field == emptyField;
    if (key == keys::enter && isAccepted(value, form.range)) {
      console_.locate(rangeMessageRow, 1);
      console_.print(std::string(screenColumns, ' '));
      return true;
    }
    if (key == form.switchKey) {
      field = emptyField;
      return false;
    }
    if (key == form.stayKey) continue;
    if (key == keys::backspace) {
      field = " " + field.substr(0, fieldLength - 1);
      continue;
    }
    // Any other key leaves the field as it was: Enter out of range says why.
    const std::optional<char> digit = key.digit();
    if (!digit) {
      console_.bell();
      if (key == keys::enter && !blank) message = rangeMessage(value, form.range);
      continue;
    }
    field = (field + *digit).substr(field.size() + 1 - fieldLength);
    if (numericValue(field) > form.range.typingLimit) {
      console_.bell();
      message = rangeMessage(numericValue(field), form.range);
      field = emptyField;
    }
  }
}

void Volres::enterHeight() {
  static const FieldForm inches{heightFieldRow,
                                "Enter the patient's height in inches and press RETURN:            ",
                                "Press <- to enter centimeters  ",
                                " inches   ",
                                heightInInches,
                                keys::leftArrow,
                                keys::rightArrow};
  static const FieldForm centimetres{heightFieldRow,
                                     "Enter the patient's height in centimeters and press RETURN:      ",
                                     "Press -> to enter inches        ",
                                     " cm      ",
                                     heightInCentimetres,
                                     keys::rightArrow,
                                     keys::leftArrow};
  std::string heightField = emptyField;
  state_.heightUnits = console_.startingUnits();
  while (!typeField(heightField, state_.heightUnits == Units::us ? inches : centimetres))
    state_.heightUnits = otherUnits(state_.heightUnits);

  const auto typed = static_cast<float>(numericValue(heightField));
  state_.heightCm = state_.heightUnits == Units::us ? inchesToCentimetres(typed) : typed;
  state_.heightCm = cutToOneDecimal(state_.heightCm);
  console_.locate(heightRow, 1);
  console_.print(heightLine(state_.heightCm));
  console_.locate(heightFieldRow, 1);
}

void Volres::enterWeight() {
  static const FieldForm pounds{weightFieldRow,
                                "Enter the patient's usual (pre-morbid) weight and press RETURN:",
                                "Press <- to enter kilograms",
                                " pounds   ",
                                weightInPounds,
                                keys::leftArrow,
                                keys::rightArrow};
  static const FieldForm kilograms{weightFieldRow,
                                   "Enter the patient's usual (pre-morbid) weight and press RETURN:",
                                   "Press -> to enter pounds   ",
                                   " kilograms",
                                   weightInKilograms,
                                   keys::rightArrow,
                                   keys::leftArrow};
  std::string weightField = emptyField;
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  // The weight starts in the unit the height was typed in: a height in
  // centimeters is not followed by a weight taken in pounds.
  Units weightUnits = state_.heightUnits;
  while (!typeField(weightField, weightUnits == Units::us ? pounds : kilograms)) weightUnits = otherUnits(weightUnits);

  const auto typed = static_cast<float>(numericValue(weightField));
  const float kilogramsTyped = weightUnits == Units::us ? poundsToKilograms(typed) : typed;
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  console_.locate(weightRow, 1);
  console_.print(weightLine(wholeKilograms(kilogramsTyped)), true);
  state_.weightKg = wholeKilograms(kilogramsTyped);
}

void Volres::askSex() {
  for (;;) {
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    console_.offerKeys({Key('M'), Key('F')});
    const Key key = console_.askKey(sexQuestionAt, "Is the patient male or female (Press <M> or <F>)  ", true);
    if (key.isLetter('M') || key.isLetter('F')) {
      state_.female = key.isLetter('F');
      break;
    }
    console_.bell();
  }
  console_.locate(sexRow, 1);
  console_.print(sexLine(state_.female));
}

void Volres::askObesity() {
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  state_.obese = console_.askChoice(obesityQuestionAt, "Is the patient obese? (Y/N) ", true, "YN") == 'Y';
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  console_.locate(obesityRow, 1);
  console_.print(obesityLine(state_.obese), true);
}

void Volres::confirmMeasurements() {
  while (console_.askChoice(confirmationAt, "Are these data correct? (Y/N)", true, "YN") == 'N') {
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    console_.locate(correctionItemsAt);
    for (const char* item : {"<H> Height.", "<W> Weight.", "<S> Sex.", "<O> Obesity."}) console_.print(item, true);
    void (Volres::*correction)() = nullptr;
    while (!correction) {
      console_.offerKeys({Key('H'), Key('W'), Key('S'), Key('O')});
      const Key key = console_.askKey(correctionQuestionAt,
                                      "Press the key corresponding to the item that you wish to correct : ", true);
      if (key.isLetter('H'))
        correction = &Volres::enterHeight;
      else if (key.isLetter('W'))
        correction = &Volres::enterWeight;
      else if (key.isLetter('S'))
        correction = &Volres::askSex;
      else if (key.isLetter('O'))
        correction = &Volres::askObesity;
      else
        console_.bell();
    }
    console_.clearRows(firstQuestionRow, lastQuestionRow);
    (this->*correction)();
    console_.clearRows(firstQuestionRow, lastQuestionRow);
  }
}

bool Volres::refuseChildWeight() {
  if (state_.weightKg >= adultWeightKg) return false;
  console_.clearRows(firstQuestionRow, lastQuestionRow);
  int row = adultsOnlyRow;
  for (const std::string& line : wrappedLines(adultsOnlyText(), static_cast<std::size_t>(screenColumns - 1))) {
    console_.locate(row++, 1);
    console_.printMarked(line);
  }
  return true;
}

void Volres::estimateBloodVolume() {
  state_.estimatedNormalBloodVolume = normalBloodVolume(state_.heightCm, state_.weightKg, state_.female, state_.obese);
  console_.locate(bloodVolumeRow, 1);
  console_.print(bloodVolumeLine(state_.estimatedNormalBloodVolume), true);
}

}  // namespace lytes
