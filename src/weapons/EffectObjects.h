#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gorvak {

class GameObject;

// Where the effects of shots and blasts come from and hang.
namespace EffectObjects {

// The scene object "Effects", made at the top of the scene when missing.
GameObject* Holder();
// A copy from the pool named aPrefab when there is one, else a new copy of
// the template aFolder + aPrefab + "_Prefab" ("Effects/", "Projectiles/");
// none when there is neither. fromPool tells which.
GameObject* Take(std::string_view aFolder, const std::string& aPrefab, bool* fromPool = nullptr);
// Back to the pool it came from, or away when it came from none.
void Release(GameObject& anObject, const std::string& aPrefab, bool fromPool);
// Effects showing now under "Effects" (impacts, blasts, fading trails, area
// damages); 0 when there is no holder.
std::size_t LiveCount();

}  // namespace EffectObjects

}  // namespace gorvak
