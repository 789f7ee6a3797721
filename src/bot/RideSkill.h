#pragma once

#include <string>

#include "bot/BotControls.h"
#include "bot/BotSkill.h"
#include "bot/BotVehicleSight.h"
#include "bot/BotVehicleSkill.h"

namespace gorvak {

class BotInput;

// The bot in a vehicle: takes the frames from getting to a ride worth taking
// until it is out again (BotVehicleSkill decides, BotVehicleSight sees), and
// presses what it decides on the bot's input.
class RideSkill : public BotSkill {
 public:
  std::string_view name() const override { return "in a vehicle"; }
  bool Takes(const BotView& view) const override;
  void Play(const BotView& view, BotContext& context) override;
  void Leave(BotContext& context) override;

  // One frame's controls on the input: axes set, buttons held or let go,
  // "Use" tapped.
  static void Press(BotInput& input, const BotControls& controls);

 private:
  BotVehicleSkill& Skill(const BotView& view) const;

  // Takes looks at the scene and Play acts on what it saw, in the same frame.
  mutable VehicleScene scene_;
  mutable std::unique_ptr<BotVehicleSkill> skill_;
  mutable std::string target_;
};

}  // namespace gorvak
