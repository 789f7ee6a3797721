#pragma once

#include <memory>

#include "interface/Atlas.h"

namespace gorvak {

// The interface's eight sprite atlases, made anew by each interface controller.
class AtlasManager {
 public:
  static inline std::shared_ptr<Atlas> gorvak2IconsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2InterfaceAtlas;
  static inline std::shared_ptr<Atlas> gorvak2OptionsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2TargetsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2CrosshairsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2AchievementsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2ShopItemsAtlas;
  static inline std::shared_ptr<Atlas> gorvak2MinimapIconsAtlas;

  static void Initialize();
};

}  // namespace gorvak
