/*
 * Each frame senses the scene into view_, then gives it to the first skill in list order that
 * takes it. Skills share one BotInput, and OnDisable releases whatever is still held.
 */
#include "bot/PlayerBot.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

namespace gorvak {

PlayerBot::PlayerBot() : input_(Input::Virtual()), chance_(Random::CurrentSeed()), skills_(MakeBotSkills()) {}

PlayerBot::~PlayerBot() = default;

void PlayerBot::LateUpdate() {
  input_.BeginFrame();
  Perceive(view_);
  NoticeLostLife();
  BotContext context{input_, chance_, navigation_};
  BotSkill* skill = ChooseSkill();
  // The old skill leaves before the new one plays: a Leave that releases all input would otherwise
  // wipe out the new presses.
  if (active_ && active_ != skill) active_->Leave(context);
  active_ = skill;
  if (skill) skill->Play(view_, context);
}

void PlayerBot::OnDisable() {
  BotContext context{input_, chance_, navigation_};
  if (active_) active_->Leave(context);
  active_ = nullptr;
  input_.ReleaseAll();
}

BotSkill* PlayerBot::ChooseSkill() const {
  for (const std::unique_ptr<BotSkill>& skill : skills_) {
    if (skill->Takes(view_)) return skill.get();
  }
  return nullptr;
}

void PlayerBot::NoticeLostLife() {
  const bool alive = view_.hero.present;
  // heroAlive_ starts false, so nothing is logged before the hero first appears.
  if (heroAlive_ && !alive) {
    char line[96];
    std::snprintf(line, sizeof line, "[PlayerBot] Life lost at (%.0f, %.0f, %.0f), %d targets left",
                  view_.hero.position.x, view_.hero.position.y, view_.hero.position.z, view_.targetsLeft);
    Log::Info(line);
  }
  heroAlive_ = alive;
}

}  // namespace gorvak
