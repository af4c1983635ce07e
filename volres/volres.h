#pragma once
// volres: plans the volume resuscitation of a patient. One pass shows the
// introduction, takes the patient's measurements, estimates the normal blood
// volume, turns a class of volume loss into a loss and a replacement, and on
// request suggests a replacement protocol.
#include <string>

#include "console.h"

namespace lytes {

class Volres {
 public:
  explicit Volres(Console& console) : console_(console) {}

  /// Program start, then one pass after another. Never returns: the program
  /// ends by starting the menu program.
  [[noreturn]] void run();

 private:
  // Module flow (volres.cpp).
  [[noreturn]] void startVolumeModule();
  /// After help was declined: returns when the user asks to start again.
  void askRepeatOrLeave();
  /// The closing prompt: returns when the user asks to start again.
  void askRepeatOrMenu();

  // Measurements (measurements.cpp).
  void enterHeight();
  void enterWeight();
  void askSex();
  void askObesity();
  void confirmMeasurements();
  struct FieldForm;
  /// Reads keys into a typed field until Enter with an accepted value (true)
  /// or the arrow that switches units (false, the field emptied).
  bool typeField(std::string& field, const FieldForm& form);

  // Blood volume (blood_volume.cpp).
  void estimateBloodVolume();

  // Loss and replacement (replacement.cpp).
  void selectVolumeLossClass();
  void computeVolumeLoss();
  void showVolumeSummary();
  void askHemorrhage();
  void buildReplacementProtocol();
  void showReplacementProtocol();

  // The record of a concluded pass (pass_record.cpp): the measurements,
  // the estimates and, when it was shown, the suggested replacement.
  void recordPass(bool protocolShown);

  Console& console_;

  std::string heightField;
  std::string weightField;
  float heightCm = 0;
  float weightKg = 0;
  std::string sex;
  std::string obese;

  float estimatedNormalBloodVolume = 0;

  std::string volumeLossClass;
  float lossFraction = 0;
  float replacementFraction = 0;
  float estimatedVolumeLoss = 0;
  float estimatedVolumeReplacement = 0;
  std::string hemorrhage;
  float wholeBloodPercent = 0;
  float fluidPercent = 0;
  float wholeBloodVolume = 0;
  float wholeBloodUnits = 0;
  float fluidVolume = 0;
  float crystalloidVolume = 0;
  float colloidVolume = 0;
  std::string replacementAdvice;
  std::string colloidAdvice;
};

}  // namespace lytes
