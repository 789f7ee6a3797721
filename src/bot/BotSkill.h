#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bot/BotChance.h"
#include "bot/BotInput.h"
#include "bot/BotNavigation.h"
#include "bot/BotView.h"

namespace gorvak {

// What every skill of the bot shares: the input it presses, its draws, the
// ways it walks, and the log of its decisions.
struct BotContext {
  BotInput& input;
  BotChance& chance;
  BotNavigation& navigation;

  // One line when the bot picks what to go for next.
  void LogTarget(std::string_view what) const;
};

// One thing the bot knows how to play: fighting on foot, driving a vehicle,
// flying one. Each frame the bot offers the view to its skills in order; the
// first that takes the frame plays it, and a skill that played the frame
// before and does not now is told to let go.
class BotSkill {
 public:
  virtual ~BotSkill() = default;
  virtual std::string_view name() const = 0;
  // Whether this skill plays the frame of this view.
  virtual bool Takes(const BotView& view) const = 0;
  // Plays one frame, only through the context's input.
  virtual void Play(const BotView& view, BotContext& context) = 0;
  // Another skill takes over (or the mission is over): let go of whatever
  // this one holds and forget what it was after.
  virtual void Leave(BotContext& context) = 0;
};

// The skills of the bot, in the order they are asked. A new skill (a
// vehicle's) goes in here, before the skills it takes frames from.
std::vector<std::unique_ptr<BotSkill>> MakeBotSkills();

}  // namespace gorvak
