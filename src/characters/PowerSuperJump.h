#pragma once

#include "characters/Power.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Gorvak;

// Charges a jump while held and lets it go on release: the boost grows by
// 15 % a frame (plus a little) while held and fades by 10 % a frame after,
// and the hero's jump height is his own plus the boost. Without a hero it
// does nothing.
class PowerSuperJump : public Power {
 public:
  float jumpboost = 0.0f;
  bool previousOn = false;
  // The hero it lifts.
  Handle<Gorvak> parentScript;

  void InitializeSpecific(GameObject& aParent) override;
  bool Update(bool aPowerOn) override;

  static constexpr float kMinimumBoost = 0.001f;
  static constexpr float kMaximumBoost = 100.0f;

 protected:
  std::string_view ClassName() const override { return "PowerSuperJump"; }
};

}  // namespace gorvak
