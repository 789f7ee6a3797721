#pragma once

#include <string>
#include <string_view>

#include "platform/ui/UiTypes.h"

namespace gorvak {

class GameObject;
class Text;

// What the shop, results and end panels do to the parts of their layouts:
// switch them, write their texts, play their sounds. Every call takes a
// part that may be missing (a layout without it) and then does nothing.
namespace PanelParts {

// Text labels of the results' checks: met and not met.
inline const Color kMetColor{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color kUnmetColor{0.5f, 0.5f, 0.5f, 1.0f};

void SetActive(GameObject* part, bool active);
// Every direct child of the panel switched off.
void HideChildren(GameObject& panel);
// The first object of that name at or below from, skipping those being
// destroyed (a rebuild frees the old copies at the end of the frame).
GameObject* FindLive(GameObject* from, std::string_view name);
Text* TextOf(GameObject* part);
void SetText(GameObject* part, const std::string& text);
void SetColor(GameObject* part, const Color& color);
// The text of a part, empty when it has none.
std::string TextIn(const GameObject* part);

void PlaySFX(const std::string& name);
void PlayMusic(const std::string& name, float volume);
void StopAllSound();
// A float of the shared "Misc" set ("MusicVolume"); fallback without one.
float MiscFloat(std::string_view key, float fallback);

}  // namespace PanelParts

}  // namespace gorvak
