#include "missions/RewardHero.h"

#include "startup/Scripts.h"

namespace gorvak {

RewardHero* FindRewardHero() { return dynamic_cast<RewardHero*>(Scripts::Get().gorvak.get()); }

}  // namespace gorvak
