#pragma once

#include "characters/Gadget.h"

namespace gorvak {

// Keeps bullet time topped up for the rest of the mission.
class TimeFreeze : public Gadget {
 public:
  void InitializeSpecific(CharacterData& aCharacterData, WeaponArray aWeaponArray) override;
  void Update() override;

 protected:
  std::string_view ClassName() const override { return "TimeFreeze"; }

 private:
  // The hero's record; the gadget lives in the hero's own list.
  CharacterData* characterData_ = nullptr;
};

}  // namespace gorvak
