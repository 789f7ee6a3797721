#pragma once

namespace gorvak {

// Damage in a growing sphere around an explosion. For now it deals none.
class AreaDamageManager {
 public:
  static AreaDamageManager& Get();

  // At mission set-up.
  void Initialize();
};

}  // namespace gorvak
