#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "bot/BotSkill.h"
#include "bot/PathFollower.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The hero on foot: picks a figure the mission counts (or one shooting at
// him), walks to it along the navigation mesh, aims through the look axes
// and fires while it is in sight, takes the best weapon with ammunition,
// throws grenades at bosses and bunches, goes for health and ammunition when
// low, backs off from a crowd, jumps what he bumps into, and looks around
// the city while nobody is there.
class FootSkill : public BotSkill {
 public:
  // A figure is fought from no nearer than this (and walked up to otherwise).
  static constexpr float kCloseIn = 12.0f;
  // So many figures this near are a crowd to back off from.
  static constexpr int kCrowd = 3;
  static constexpr float kCrowdRange = 7.0f;
  // Below this share of health the hero goes for a health pickup.
  static constexpr float kLowHealth = 0.4f;
  // Pickups further than this are not worth the walk.
  static constexpr float kPickUpReach = 70.0f;
  // The hero looks around within this many metres of where he started.
  static constexpr float kExploreRadius = 55.0f;

  std::string_view name() const override { return "on foot"; }
  bool Takes(const BotView& view) const override;
  void Play(const BotView& view, BotContext& context) override;
  void Leave(BotContext& context) override;

 private:
  enum class Errand { Fight, Heal, Restock, Retreat, Explore };

  void ChooseTarget(const BotView& view, BotContext& context);
  void TrackTarget(const BotView& view);
  const SeenCharacter* Target(const BotView& view) const;
  // Where to walk this frame, and why.
  Errand ChooseErrand(const BotView& view, BotContext& context, glm::vec3& goal);
  std::optional<glm::vec3> NearestPickUp(const BotView& view, bool health) const;
  glm::vec3 ExploreGoal(const BotView& view, BotContext& context);
  glm::vec3 RetreatGoal(const BotView& view, BotContext& context, const glm::vec3& from) const;
  static float SafeDistance(const SeenCharacter& figure);
  static float HoldDistance(const SeenCharacter& figure);
  std::optional<glm::vec3> Standoff(const BotView& view, BotContext& context, Errand errand);
  static float StandoffCost(const BotView& view, const SeenCharacter* target, const glm::vec3& at);
  static bool OpenToThrow(const BotView& view, const SeenCharacter& figure);
  void WatchSteps(const BotView& view, BotContext& context, const glm::vec3& walking);
  bool Barred(const glm::vec3& direction) const;
  // The walking direction across, of unit length, or zero to stand.
  glm::vec3 Walk(const BotView& view, BotContext& context, const glm::vec3& goal, bool standInReach);
  void Move(const BotView& view, BotContext& context, const glm::vec3& direction, float lookX);
  float Aim(const BotView& view, BotContext& context, const glm::vec3& walking);
  void Shoot(const BotView& view, BotContext& context);
  void Pull(const BotView& view, BotContext& context, bool fire);
  void SlowTime(const BotView& view, BotContext& context, bool sight);
  static const SeenWeapon* InHand(const BotView& view);
  void ChooseWeapon(const BotView& view, BotContext& context);
  bool InSight(const BotView& view, const SeenCharacter& figure);
  void Ignore(GameObject* figure, float seconds);
  bool Ignored(const GameObject* figure) const;
  void Announce(BotContext& context, Errand errand, const glm::vec3& goal);

  Handle<GameObject> target_;
  glm::vec3 targetLast_{0.0f};
  glm::vec3 targetVelocity_{0.0f};
  float clock_ = 0.0f;      // game seconds played: walking, throwing, how long a figure is left alone
  float realClock_ = 0.0f;  // real seconds played: how often the bot thinks, the trigger finger
  float nextClick_ = 0.0f;
  float nextChoice_ = 0.0f;
  float nextPath_ = 0.0f;
  float nextSwitch_ = 0.0f;
  float nextThrow_ = 0.0f;
  float nextSightCheck_ = 0.0f;
  bool inSight_ = false;
  Handle<GameObject> sightOf_;
  PathFollower path_;
  std::optional<glm::vec3> pathGoal_;
  std::optional<glm::vec3> home_;
  std::optional<glm::vec3> explore_;
  float exploreUntil_ = 0.0f;
  float retreatUntil_ = 0.0f;
  glm::vec3 retreatGoal_{0.0f};
  std::optional<glm::vec3> standoff_;
  float nextStandoff_ = 0.0f;
  glm::vec3 stepWay_{0.0f};
  glm::vec3 stepFrom_{0.0f};
  float stepUntil_ = 0.0f;
  struct BarredWay {
    glm::vec3 direction{0.0f};
    float until = 0.0f;
  };
  std::vector<BarredWay> barred_;
  float strafe_ = 0.0f;
  float nextStrafe_ = 0.0f;
  std::optional<Errand> errand_;
  std::optional<glm::vec3> announcedGoal_;
  struct IgnoredFigure {
    Handle<GameObject> figure;
    float until = 0.0f;
  };
  std::vector<IgnoredFigure> ignored_;
};

}  // namespace gorvak
