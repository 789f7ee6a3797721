/*
 * Loads a sheet's sprites and lists their names in the same order. The lookup returns the sprite
 * at the index of the matching name, so the two public lists must stay in step.
 */
#include "interface/Atlas.h"

#include "platform/core/Log.h"
#include "platform/ui/SpriteSheet.h"

namespace gorvak {

Atlas::Atlas(std::string_view spritesheet) : sprites(SpriteSheet::Load(spritesheet)) {
  for (const auto& sprite : sprites) names.push_back(sprite->name);
}

std::shared_ptr<Sprite> Atlas::Get(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return sprites[i];
  }
  Log::Warning("[AtAtlas failed to get: " + std::string(name) + ", returning NULL.");
  return nullptr;
}

}  // namespace gorvak
