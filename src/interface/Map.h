#pragma once

#include <string>
#include <string_view>

#include "interface/Minimap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"

namespace gorvak {

// The radar: an orthographic camera high above the city looks straight down
// on a flat street plan and on icons that follow what the radar shows (the
// hero, the mission's targets, vehicles, pickups, safes, signs). Only the
// layer "Map" is drawn by it, into a texture the HUD's minimap shows, and
// the view turns with the tracked object's heading.
//
// The map object has three children: "MapPlane" (the street plan),
// "MapCamera" (with its camera) and "MapIcons" (the parent of every icon,
// with no x/z offset, turn or scale against the map). It registers as
// Scripts::Get().map.
class Map : public Behaviour {
 public:
  static const FieldTable<Map>& Fields();

  // Half the radar's height in metres, on foot and at the wheel.
  static constexpr float kOnFootSize = 70.0f;
  static constexpr float kVehicleSize = 140.0f;
  // Icon heights cycle through 1 … 99 above "MapIcons": the newest on top.
  // The hero's arrow lies at 100, above them all.
  static constexpr float kMaxIconDepth = 100.0f;
  // The side of the texture the radar camera draws into, in pixels.
  static constexpr int kRadarTextureSize = 256;
  static constexpr std::string_view kDefaultIconPrefab = "Prefabs/2D/MapIconTarget_Prefab";
  static constexpr std::string_view kHeroIconType = "Gorvak";

  int mapLayer = 0;
  // The hero, or his vehicle while he drives; empty without a hero.
  Handle<GameObject> mapTargetTransform;
  Handle<GameObject> mapPlaneTransform;
  Handle<GameObject> mapCameraTransform;
  Handle<Camera> mapCamera;
  float mapCameraSize = kOnFootSize;
  Handle<GameObject> mapIconsTransform;
  // The resource path of the icon template loaded last; empty when it failed.
  std::string mapIconPrefab;
  float mapIconDepth = 0.0f;
  // The HUD's edge-pointer owner, by path (set in the scene: "/Interface/GamePanel/Minimap").
  std::string minimapPath;
  Handle<Minimap> minimap;
  std::string mapIconName;
  std::string missionTarget;

  // An icon for go of kind type (see the kinds of the shared "MapIcons"),
  // and an edge pointer when its entry asks for one. Returns the icon, or
  // none when the kind shows nothing.
  GameObject* CreateMapIcon(GameObject& go, std::string_view type);
  GameObject* CreateMapIcon(GameObject& go) { return CreateMapIcon(go, "None"); }

  // The icons alive now (not being destroyed).
  int IconCount() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::string IconKind(const GameObject& go, std::string_view type) const;
  void Track();
  void UpdateCamera(const GameObject& tracked);
  void ShowHeroIcon(GameObject& hero);
  void MakeRadarTexture();

  Handle<GameObject> heroWithIcon_;
};

}  // namespace gorvak
