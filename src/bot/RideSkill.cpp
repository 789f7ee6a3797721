/*
 * Hands the driving decisions to a BotVehicleSkill and turns the controls it returns into named
 * input. Takes stores its look at the scene in scene_ and Play acts on it, so Takes has to run
 * first in the frame.
 */
#include "bot/RideSkill.h"

#include "bot/BotHeavyTargets.h"
#include "bot/BotInput.h"
#include "bot/BotRoads.h"
#include "bot/BotView.h"

namespace gorvak {

BotVehicleSkill& RideSkill::Skill(const BotView& view) const {
  // Kept while the mission target stays the same, so its ride and target carry over between
  // frames.
  if (!skill_ || target_ != view.missionTarget) {
    target_ = view.missionTarget;
    // A wide hull keeps to the middle of the roads.
    skill_ = std::make_unique<BotVehicleSkill>(target_, BotRoads::Route);
  }
  return *skill_;
}

bool RideSkill::Takes(const BotView& view) const {
  if (!view.missionRunning || !view.hero.present) return false;
  scene_ = BotVehicleSight::Look();
  return Skill(view).Wants(scene_);
}

void RideSkill::Play(const BotView& view, BotContext& context) {
  BotVehicleSkill& skill = Skill(view);
  // Read before Step, which may change both, so that a choice is logged when it changes and not on
  // every frame.
  const Handle<GameObject> rideBefore = skill.ride();
  const Handle<GameObject> targetBefore = skill.targeted();
  const std::optional<BotControls> controls = skill.Step(scene_, view.deltaTime);
  for (const SightedVehicle& seen : scene_.vehicles) {
    const bool newRide = seen.object == skill.ride() && skill.ride() != rideBefore;
    const bool newTarget = seen.object == skill.targeted() && skill.targeted() != targetBefore;
    if (!newRide && !newTarget) continue;
    // The cast drops the fraction: 41.9 logs as 41.
    const int distance = static_cast<int>(glm::distance(scene_.hero, seen.position));
    context.LogTarget(std::string(newRide ? "ride " : "") + seen.key + " " + std::to_string(distance) + " m away");
  }
  if (controls) {
    Press(context.input, *controls);
  } else {
    // Without controls, buttons held since the last frame would otherwise stay down.
    context.input.ReleaseAll();
  }
}

void RideSkill::Leave(BotContext& context) { context.input.ReleaseAll(); }

void RideSkill::Press(BotInput& input, const BotControls& controls) {
  input.SetAxis(BotInput::kHorizontal, controls.horizontal);
  input.SetAxis(BotInput::kVertical, controls.vertical);
  input.SetAxis(BotInput::kLookX, controls.look.x);
  input.SetAxis(BotInput::kLookY, controls.look.y);
  input.Hold(BotInput::kFire, controls.fire1);
  input.Hold(BotInput::kThrow, controls.fire2);
  input.Hold(BotInput::kJump, controls.jump);
  input.Hold("Crouch", controls.crouch);
  if (controls.use) input.Tap(BotInput::kUse);
}

}  // namespace gorvak
