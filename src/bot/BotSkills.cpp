#include "bot/BotSkill.h"

#include "bot/FootSkill.h"
#include "platform/core/Log.h"

namespace gorvak {

void BotContext::LogTarget(std::string_view what) const { Log::Info("[PlayerBot] Target: " + std::string(what)); }

std::vector<std::unique_ptr<BotSkill>> MakeBotSkills() {
  std::vector<std::unique_ptr<BotSkill>> skills;
  // On foot takes every frame the hero walks: it comes last.
  skills.push_back(std::make_unique<FootSkill>());
  return skills;
}

}  // namespace gorvak
