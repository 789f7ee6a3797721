#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/BotSkill.h"
#include "bot/BotVehicleSight.h"
#include "bot/PathFollower.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The hero on foot against a mission of vehicles (traffic, units, tanks):
// picks the nearest standing vehicle the mission counts, walks along the
// navigation mesh to where he can shoot it from beyond the reach of its guns
// (or clear of its blast: a parked car goes up), aims at the middle of its
// hull through the look axes, and fires, with a grenade at a car in throwing
// range. Figures close enough to shoot at him and a hero low on health with
// a health pickup about are left to the on-foot skill.
class HeavyFootSkill : public BotSkill {
 public:
  // Enemies this near are fought first (by the on-foot skill).
  static constexpr float kThreatRange = 22.0f;
  static constexpr float kLowHealth = 0.4f;
  static constexpr float kPickUpReach = 70.0f;
  // A vehicle no way leads to is left alone this long.
  static constexpr float kUnreachableSeconds = 10.0f;
  // Once it has left a figure to the on-foot skill, it lets it fight this
  // long at least, and until nobody is this near.
  static constexpr float kYieldSeconds = 4.0f;
  static constexpr float kClearRange = 30.0f;
  // Figures are not fought inside the reach of an armed vehicle's guns (they
  // reach this much short of its stand-off): he first walks out, this far
  // beyond their reach, and lets the figures follow.
  static constexpr float kGunsMargin = 12.0f;
  static constexpr float kRetreatBeyond = 6.0f;

  std::string_view name() const override { return "on foot against vehicles"; }
  bool Takes(const BotView& view) const override;
  void Play(const BotView& view, BotContext& context) override;
  void Leave(BotContext& context) override;

 private:
  const SightedVehicle* ChooseTarget(const BotView& view, BotContext& context);
  const SightedVehicle* Target() const;
  // How far the vehicle counts for the choice (lower is better).
  float Weight(const glm::vec3& hero, const SightedVehicle& vehicle) const;
  glm::vec3 Walk(const BotView& view, BotContext& context, const glm::vec3& goal);
  void Move(const BotView& view, BotContext& context, const glm::vec3& direction, float lookX);
  float Aim(const BotView& view, BotContext& context, const SightedVehicle* target, const glm::vec3& walking,
            bool close);
  void Retreat(const BotView& view, BotContext& context);
  void Shoot(const BotView& view, BotContext& context, const SightedVehicle& target, bool inSight);
  void ChooseWeapon(const BotView& view, BotContext& context, float distance);
  bool Ignored(const GameObject* vehicle) const;
  // Where to shoot an armed target from: a walkable point round it at the
  // stand-off distance from which it is in sight, out of the reach of the
  // other armed ones when asked, the nearest such to the hero; none when
  // there is none.
  std::optional<glm::vec3> FiringSpot(const BotView& view, BotContext& context, const SightedVehicle& target,
                                      bool clearOfOthers) const;

  struct IgnoredVehicle {
    Handle<GameObject> vehicle;
    float until = 0.0f;
  };

  // Takes looks at the scene; Play acts on what it saw in the same frame.
  mutable VehicleScene scene_;
  mutable float seenClock_ = 0.0f;
  mutable float yieldUntil_ = -1.0f;
  // Where to walk out of the guns before fighting the figures.
  mutable std::optional<glm::vec3> wayOut_;
  bool retreating_ = false;
  Handle<GameObject> target_;
  std::vector<IgnoredVehicle> ignored_;
  PathFollower path_;
  glm::vec3 pathGoal_{0.0f};
  bool hasPath_ = false;
  float clock_ = 0.0f;
  float nextChoice_ = 0.0f;
  float nextPath_ = 0.0f;
  float nextSight_ = 0.0f;
  float nextSwitch_ = 0.0f;
  float nextThrow_ = 0.0f;
  float nextStrafe_ = 0.0f;
  float strafe_ = 0.0f;
  bool inSight_ = false;
  std::optional<glm::vec3> spot_;
  float nextSpot_ = 0.0f;
};

}  // namespace gorvak
