#pragma once

#include <memory>

#include "data/ServiceSlot.h"
#include "interface/Atlas.h"

namespace gorvak {

// The interface's eight sprite atlases, made anew by each interface controller.
class AtlasManager {
 public:
  static AtlasManager& Get() { return ServiceSlot<AtlasManager>::Get(); }

  std::shared_ptr<Atlas> gorvak2IconsAtlas;
  std::shared_ptr<Atlas> gorvak2InterfaceAtlas;
  std::shared_ptr<Atlas> gorvak2OptionsAtlas;
  std::shared_ptr<Atlas> gorvak2TargetsAtlas;
  std::shared_ptr<Atlas> gorvak2CrosshairsAtlas;
  std::shared_ptr<Atlas> gorvak2AchievementsAtlas;
  std::shared_ptr<Atlas> gorvak2ShopItemsAtlas;
  std::shared_ptr<Atlas> gorvak2MinimapIconsAtlas;

  void Initialize();
};

}  // namespace gorvak
