#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/Texture.h"

namespace gorvak {

class Map;

// The HUD's radar: it shows the map camera's picture (the RawImage on its
// object) and owns the edge pointers, which point at objects beyond the
// radar's reach. Its view radius follows the map's camera size.
class Minimap : public Behaviour {
 public:
  static const FieldTable<Minimap>& Fields();

  static constexpr std::string_view kPointerPrefab = "Prefabs/2D/MinimapIcon_Prefab";

  // Set in the layout: the map by path ("/Map") and the pointers' parent
  // below this object.
  std::string mapPath = "/Map";
  std::string minimapIconsPath = "MinimapIcons";
  Handle<Map> map;
  float minimapViewRadius = 70.0f;
  Handle<GameObject> minimapIconsTransform;
  // The pointer template's resource path once it loaded.
  std::string minimapIconPrefab;

  // A pointer toward go with the sprite "MinimapIcon" + type; none when the
  // template is missing or there is no parent for pointers.
  GameObject* CreateMinimapIcon(GameObject& go, std::string_view type);
  // Shows the radar camera's picture.
  void ShowRadar(const RenderTexturePtr& texture);

  // The pointers alive now (the north pointer not counted), and those of
  // them shown (their object off the radar, the HUD visible).
  int PointerCount() const;
  int ShownPointerCount() const;

  // The map's radius and tracked object as they are now (this frame's,
  // whichever steps first).
  float ViewRadius() const;
  Handle<GameObject> TrackedObject() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void FindParts();
  bool prefabMissingLogged_ = false;
};

}  // namespace gorvak
