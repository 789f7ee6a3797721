/*
 * Makes every atlas in one loop over a table that pairs a member pointer with a sheet path. An
 * atlas member without a row in the table would stay null.
 */
#include "interface/AtlasManager.h"

#include <utility>

namespace gorvak {

namespace {

// Each atlas and the sprite sheet it is made from.
const std::pair<std::shared_ptr<Atlas> AtlasManager::*, const char*> kAtlases[] = {
    {&AtlasManager::gorvak2IconsAtlas, "Sprites/Gorvak2Icons"},
    {&AtlasManager::gorvak2InterfaceAtlas, "Sprites/Gorvak2Interface"},
    {&AtlasManager::gorvak2OptionsAtlas, "Sprites/Gorvak2Options2"},
    {&AtlasManager::gorvak2TargetsAtlas, "Sprites/Gorvak2Targets"},
    {&AtlasManager::gorvak2CrosshairsAtlas, "Sprites/Gorvak2Crosshairs"},
    {&AtlasManager::gorvak2AchievementsAtlas, "Sprites/Gorvak2Achievements"},
    {&AtlasManager::gorvak2ShopItemsAtlas, "Sprites/Gorvak2ShopItems"},
    {&AtlasManager::gorvak2MinimapIconsAtlas, "Sprites/Gorvak2MinimapIcons"},
};

}  // namespace

// Calling it again replaces every atlas with a new one; whoever still holds an old shared pointer
// keeps that old atlas alive.
void AtlasManager::Initialize() {
  for (const auto& [atlas, path] : kAtlases) this->*atlas = std::make_shared<Atlas>(path);
}

}  // namespace gorvak
