#pragma once

#include <memory>
#include <vector>

#include "bot/BotChance.h"
#include "bot/BotInput.h"
#include "bot/BotNavigation.h"
#include "bot/BotSkill.h"
#include "bot/BotView.h"
#include "platform/core/Behaviour.h"

namespace gorvak {

// The player bot (--bot): plays the mission as a player would, from what a
// player sees, through the same named input a player presses. It lives in
// the scene of the hero it plays, and thinks at the end of each frame, after
// everything that reads input has read it, so what it presses is read from
// the next frame on, exactly as a recording of the run replays it.
class PlayerBot : public Behaviour {
 public:
  PlayerBot();
  ~PlayerBot() override;

  // The skill that played the last frame, none when none did.
  const BotSkill* activeSkill() const { return active_; }
  const BotView& view() const { return view_; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  BotSkill* ChooseSkill() const;
  void NoticeLostLife();

  BotInput input_;
  BotChance chance_;
  BotNavigation navigation_;
  BotView view_;
  std::vector<std::unique_ptr<BotSkill>> skills_;
  BotSkill* active_ = nullptr;
  bool heroAlive_ = false;
};

}  // namespace gorvak
