#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// The rating panel: five stars, a submit button (a greyed stand-in until a
// star is chosen) and a close button. It is a root object with a canvas of
// its own above every other, and covers the screen while it is open.
// Submitting opens the store page and ends the rating offers for good;
// closing offers it again next time.
class RateSystem : public Behaviour {
 public:
  static const FieldTable<RateSystem>& Fields();

  // The filled stars, in order (paths below this object).
  std::vector<std::string> Stars;
  std::string SubmiteButton = "RateSubmitButton";
  std::string disabledSubmiteButton = "RateSubmitDisabled";
  std::string URL;
  std::int32_t Value = 0;
  std::string logoSceneScript = "/LogoSceneCanvas";

  static constexpr const char* kShowRateUsPanel = "#ShowRateUsPanel";

  // value: the pressed star, from 0.
  void SetStarTo(int value);
  void Submite();
  void hideRatePanel();

  // The first open rating panel of the scene; none when there is none.
  static RateSystem* FindOpen();

 protected:
  void Awake() override;
  void Start() override;
  void DefineOperations(Operations& ops) override;

 private:
  void OnButton(const std::string& name);
  void ShowStars(int count);
};

}  // namespace gorvak
