#pragma once

#include <string>

#include "interface/KTweener.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

// Switches a graphic (and those below it) on and off: on for `from`
// seconds, off for `to` seconds, `count` times (below 0: until stopped).
class KTweenBlink : public KTweener {
 public:
  static const FieldTable<KTweenBlink>& Fields();

  KTweenBlink() { duration = from + to; }

  float from = 0.5f;
  float to = 0.75f;
  int count = -1;
  bool deactivateWhenDone = false;
  bool value = true;
  std::string type;
  bool includeChildren = true;

  int blinkTimes() const { return blinkTimes_; }

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;

 private:
  void CountDown(float step);
  void SwitchOff();
  void SwitchOn();

  float onTimer_ = 0.5f;
  float offTimer_ = 0.75f;
  int blinkTimes_ = -1;
};

}  // namespace gorvak
