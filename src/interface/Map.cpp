#include "interface/Map.h"

#include <algorithm>
#include <string>

#include "characters/Gorvak.h"
#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"
#include "data/SceneExtensions.h"
#include "interface/MapIcon.h"
#include "interface/MapIconData.h"
#include "interface/MapIconKind.h"
#include "interface/Minimap.h"
#include "missions/MissionManager.h"
#include "missions/ShopItemManager.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReference.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

constexpr std::string_view kPrefabFolder = "Prefabs/2D/";

// The entry of a kind in the shared "MapIcons", or none.
const DicEntry* IconEntry(std::string_view kind) {
  const Data& data = Data::Get();
  if (!data.Shared) return nullptr;
  const DicEntry* set = data.Shared->Find("MapIcons");
  if (!set || set->type != EntryType::DICT) return nullptr;
  const DicEntry* entry = set->d().Find(kind);
  return entry && entry->type == EntryType::DICT ? entry : nullptr;
}

// The vehicle the hero drives, if any.
GameObject* DrivenVehicle(Behaviour& hero) {
  if (const auto* gorvak = dynamic_cast<const Gorvak*>(&hero)) {
    return gorvak->vehicleData.isInVehicle ? gorvak->vehicleData.vehicle.get() : nullptr;
  }
  if (const auto* user = dynamic_cast<const VehicleUser*>(&hero)) return user->CurrentVehicle().get();
  return nullptr;
}

// The object the hero is tracked by: his vehicle while he drives, else himself.
GameObject* TrackedObject(Behaviour& hero) {
  GameObject* vehicle = DrivenVehicle(hero);
  return vehicle ? vehicle : &hero.gameObject();
}

bool HeroDrives(Behaviour& hero) { return TrackedObject(hero) != &hero.gameObject(); }

GameObject* Child(GameObject& parent, std::string_view name, std::string_view missing) {
  GameObject* child = parent.Find(name);
  if (!child) Log::Error(std::string(missing));
  return child;
}

}  // namespace

const FieldTable<Map>& Map::Fields() {
  static const FieldTable<Map> table = FieldTable<Map>().Add("minimap", &Map::minimapPath);
  return table;
}

void Map::Awake() {
  Scripts::Get().map = this;
  mapLayer = Layers::NameToLayer("Map");
  if (mapLayer >= 0) GameObjectExtensions::SetLayerRecursively(gameObject(), mapLayer);
  if (Behaviour* hero = Scripts::Get().gorvak.get()) {
    mapTargetTransform = TrackedObject(*hero);
  } else {
    // The usual case when the scene opens: the hero comes with the mission.
    Log::Warning("[Map] Could not find Gorvak in Scripts!");
  }
  mapPlaneTransform = Child(gameObject(), "MapPlane", "[Map] Plane not found!");
  mapCameraTransform = Child(gameObject(), "MapCamera", "[Map] CameraTransform not found!");
  if (mapCameraTransform) {
    mapCamera = mapCameraTransform->GetComponent<Camera>();
    if (!mapCamera) Log::Error("[Map] Camera component not found!");
  }
  mapIconsTransform = Child(gameObject(), "MapIcons", "[Map] Icons not found!");
  if (mapCamera) {
    mapCamera->cullingMask = mapLayer >= 0 ? Layers::Bit(mapLayer) : 0u;
    // The street plan lies a few hundred metres below: a low quality's
    // shorter view must not cut it off.
    mapCamera->fullDrawDistance = true;
  }
  mapIconPrefab = ResourceStore::LoadTemplate(kDefaultIconPrefab) ? std::string(kDefaultIconPrefab) : std::string();
  if (mapIconPrefab.empty()) Log::Warning("[Map] Could not load MapIconDefault_Prefab!");
  mapIconDepth = 0.0f;
  if (GameObject* found = minimapPath.empty() ? nullptr : FindReferencedObject(gameObject(), minimapPath)) {
    minimap = found->GetComponent<Minimap>();
  }
  if (!minimap) Log::Error("[Map] Minimap not found!");
  // The minimap may hang where its own path to the map does not reach.
  if (minimap && !minimap->map) minimap->map = this;
  MakeRadarTexture();
}

void Map::OnDestroy() {
  Scripts* scripts = ServiceSlot<Scripts>::Find();
  if (scripts && scripts->map == this) scripts->map.reset();
}

void Map::MakeRadarTexture() {
  if (!mapCamera) return;
  if (!mapCamera->targetTexture) {
    mapCamera->targetTexture = std::make_shared<RenderTexture>(kRadarTextureSize, kRadarTextureSize, "MapRadar");
  }
  if (minimap) minimap->ShowRadar(mapCamera->targetTexture);
}

// After the frame's moves, so the radar shows where things are now.
void Map::LateUpdate() { Track(); }

void Map::Track() {
  Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) {
    // Without a hero the radar tracks nothing: it keeps its last view.
    mapTargetTransform.reset();
    return;
  }
  const bool drives = HeroDrives(*hero);
  mapTargetTransform = TrackedObject(*hero);
  mapCameraSize = drives ? kVehicleSize : kOnFootSize;
  if (heroWithIcon_.get() != &hero->gameObject()) ShowHeroIcon(hero->gameObject());
  if (GameObject* tracked = mapTargetTransform.get()) UpdateCamera(*tracked);
}

// The hero's own arrow: nobody else asks for it, and the radar would have
// no centre mark without it.
void Map::ShowHeroIcon(GameObject& hero) {
  heroWithIcon_ = &hero;
  // Above every other icon: whatever crowds round him, he stays in sight.
  if (GameObject* arrow = CreateMapIcon(hero, kHeroIconType)) {
    arrow->transform().SetLocalPosition(glm::vec3(0.0f, kMaxIconDepth, 0.0f));
  }
}

void Map::UpdateCamera(const GameObject& tracked) {
  if (!mapCamera || !mapCameraTransform) return;
  mapCamera->orthographic = true;
  mapCamera->orthographicSize = mapCameraSize;
  // World placement of the tracked object, whatever it hangs under: the
  // icons are placed in world coordinates too.
  const glm::vec3 position = tracked.transform().position();
  const float yaw = tracked.transform().eulerAngles().y;
  mapCameraTransform->transform().SetLocalPosition(glm::vec3(position.x, 0.0f, position.z));
  mapCameraTransform->transform().SetLocalEulerAngles(glm::vec3(90.0f, yaw, 0.0f));
}

std::string Map::IconKind(const GameObject& go, std::string_view type) const {
  MapIconFacts facts;
  facts.type = type;
  facts.missionTarget = missionTarget;
  facts.carriesVehicle = CarriesVehicle(go);
  facts.safesShown = ShopItemManager::Get().IsBought("ShopItem8");
  facts.drinksShown = ShopItemManager::Get().IsBought("ShopItem11");
  return ChooseMapIconKind(facts);
}

GameObject* Map::CreateMapIcon(GameObject& go, std::string_view type) {
  mapIconName = std::string(type);
  const MissionData* mission = MissionManager::Get().missionData.get();
  missionTarget = mission ? mission->target : std::string();
  mapIconName = IconKind(go, type);
  if (mapIconName.empty()) return nullptr;
  const DicEntry* entry = IconEntry(mapIconName);
  if (!entry) return nullptr;
  MapIconData data;
  try {
    GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
  } catch (const DataError& e) {
    // A broken look costs the icon, never the thing that asked for it.
    Log::Error("[Map] MapIcons/" + mapIconName + ": " + e.what() + "; no icon");
    return nullptr;
  }
  const std::string path = std::string(kPrefabFolder) + data.prefab + "_Prefab";
  const GameObject* prefab = ResourceStore::LoadTemplate(path);
  if (!prefab) {
    Log::Warning("[Map] Loading BundleAssets/Shared/Prefabs/2D/" + data.prefab + "_Prefab failed!!!");
    return nullptr;
  }
  mapIconPrefab = path;
  mapIconDepth += 1.0f;
  if (mapIconDepth >= kMaxIconDepth) mapIconDepth = 1.0f;
  World* world = gameObject().world();
  if (!world || !mapIconsTransform) return nullptr;
  GameObject* icon = world->Instantiate(*prefab, mapIconsTransform.get());
  if (mapLayer >= 0) GameObjectExtensions::SetLayerRecursively(*icon, mapLayer);
  icon->transform().SetLocalPosition(glm::vec3(0.0f, mapIconDepth, 0.0f));
  icon->transform().SetLocalScale(glm::vec3(data.scale, 1.0f, data.scale));
  icon->SetName(std::string(type) + "MapIcon");
  // A template may carry its MapIcon already, to set how it turns.
  MapIcon* follower = icon->GetComponent<MapIcon>();
  if (!follower) follower = icon->AddComponent<MapIcon>();
  follower->itemTransform = &go;
  follower->kind = mapIconName;
  if (data.minimapIcon && minimap) minimap->CreateMinimapIcon(go, mapIconName);
  return icon;
}

int Map::IconCount() const {
  if (!mapIconsTransform) return 0;
  int count = 0;
  for (const auto& child : mapIconsTransform->children()) {
    const MapIcon* icon = child->GetComponent<MapIcon>();
    if (icon && icon->following()) ++count;
  }
  return count;
}

}  // namespace gorvak
