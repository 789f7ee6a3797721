#pragma once

namespace gorvak {

// Explosions of the mission, from pools. For now it makes none.
class ExplosionManager {
 public:
  static ExplosionManager& Get();

  // At mission set-up.
  void Initialize();
};

}  // namespace gorvak
