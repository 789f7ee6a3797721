#include "missions/RewardHero.h"

#include "characters/Gorvak.h"
#include "missions/GorvakRewards.h"
#include "startup/Scripts.h"

namespace gorvak {

std::shared_ptr<RewardHero> FindRewardHero() {
  Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) return nullptr;
  // A hero that answers for himself is used as he is, without owning him.
  if (auto* own = dynamic_cast<RewardHero*>(hero)) return std::shared_ptr<RewardHero>(std::shared_ptr<void>(), own);
  if (auto* gorvak = dynamic_cast<Gorvak*>(hero)) return std::make_shared<GorvakRewards>(*gorvak);
  return nullptr;
}

}  // namespace gorvak
