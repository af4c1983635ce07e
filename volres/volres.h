#pragma once
// volres: plans the volume resuscitation of a patient. One pass shows the
// introduction, takes the patient's measurements, estimates the normal blood
// volume, turns a class of volume loss into a loss and a replacement, and on
// request suggests a replacement protocol.
#include <string>
#include <string_view>

#include "console.h"
#include "pass_record.h"
#include "replacement.h"

namespace lytes {

class Volres {
 public:
  static constexpr std::string_view programName = "volres";

  explicit Volres(Console& console) : console_(console), pass_(console, programName, menuProgram) {}

  /// Program start, then one pass after another. Never returns: the program
  /// ends by starting the menu program.
  [[noreturn]] void run();

 private:
  // Module flow (volres.cpp).
  /// One pass: returns from its closing prompt when the user asks to start
  /// again.
  void runPass();
  /// The values of the pass made fresh, and the introduction.
  void startPass();
  /// After help was declined: "R" returns, to start again; any other key
  /// leaves for the menu.
  void askRepeatOrLeave();
  /// The closing prompt: "M" starts the menu; "R" clears the screen and
  /// returns, to start again; any other key rings the bell.
  void askRepeatOrMenu();
  /// The one way to the menu: the pass's block goes to the record first.
  [[noreturn]] void startMenu(MenuOr way = MenuOr::menu);
  /// Where the help question stands, and the prompt after it was declined.
  static constexpr ScreenPosition helpQuestionAt{12, 1};

  // The measurements and the blood volume (measurement_steps.cpp).
  void enterHeight();
  void enterWeight();
  void askSex();
  void askObesity();
  void confirmMeasurements();
  struct FieldForm;
  /// Reads keys into a typed field until Enter with an accepted value (true)
  /// or the arrow that switches units (false, the field emptied). Backspace
  /// deletes the last digit; any other key but a digit rings the bell and
  /// leaves the field as it was.
  bool typeField(std::string& field, const FieldForm& form);
  /// True for a usual weight below 30 kg: the pass shows why volres is not
  /// for the patient, and no volume.
  bool refuseChildWeight();
  void estimateBloodVolume();

  // The loss and its replacement (replacement_steps.cpp).
  void selectVolumeLossClass();
  void computeVolumeLoss();
  /// The results screen; true when help with a replacement is asked for.
  bool showVolumeSummary();
  void askHemorrhage();
  void buildReplacementProtocol();
  void showReplacementProtocol();

  // The record of a concluded pass (pass_facts.cpp), from the values of the
  // pass as its screens showed them: the measurements, the estimates and,
  // when it was shown, the suggested replacement.
  RecordFacts passFacts() const;
  /// The blood volume, the class and the loss, and the hemorrhage answer
  /// when the protocol was shown.
  PassSummary passSummary() const;
  /// A pass ended at a child's weight: the measurements and why, no volume.
  RecordFacts childWeightFacts() const;
  PassSummary childWeightSummary() const;
  RecordFacts measurementFacts() const;

  /// The values of one pass, made fresh where it begins.
  struct PassState {
    Units heightUnits = Units::us;  // as the height was last typed
    float heightCm = 0;
    float weightKg = 0;
    bool female = false;
    bool obese = false;

    float estimatedNormalBloodVolume = 0;

    int lossClass = 0;  // 1 to 5
    float estimatedVolumeLoss = 0;
    float estimatedVolumeReplacement = 0;
    bool hemorrhage = false;
    BloodShare bloodShare;
    ReplacementRows suggestedReplacement;
    bool protocolShown = false;  // the suggested replacement, after help was asked for
  };

  Console& console_;
  PassRecord pass_;
  PassState state_;
};

}  // namespace lytes
