#pragma once

#include "missions/MedalsBaseManager.h"

namespace gorvak {

// The game's medal set. Every medal follows the common rules but the money
// man, which records the highest wallet reached at a cash pickup, so that
// spending never lowers it.
class MedalsManager : public MedalsBaseManager {
 public:
  // Makes the game's medals manager, registers it as Scripts::medalsManager
  // and lets the mission manager advance medals through it.
  static void Install();

 protected:
  std::optional<bool> IsMedalObtainedSpecific(int) override { return std::nullopt; }
  std::optional<std::string> GetMedalProgressionSpecific(int) override { return std::nullopt; }
  std::optional<float> GetMedalProgressionFloatSpecific(int) override { return std::nullopt; }
  void CheatNearlyGetAllMedalsSpecific() override {}
  std::optional<bool> UpdateMedalSpecific(int aMedal, int aValue, const std::string& aString) override;
};

}  // namespace gorvak
