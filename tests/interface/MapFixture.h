#pragma once

// A headless world with the radar as the level has it: the map object with
// its camera, icon parent and plane, a minimap with its pointer parent and
// north pointer, the shipped icon and pointer templates, and a stand-in
// hero who stands (or drives) where the test puts him. The icon kinds come
// from a small "MapIcons" set of the test's own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/VehicleUser.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "interface/Map.h"
#include "interface/MapIcon.h"
#include "interface/Minimap.h"
#include "interface/MinimapIcon.h"
#include "missions/MissionManager.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextFile.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "startup/GameClasses.h"
#include "startup/GameState.h"
#include "startup/Scripts.h"
#include "support/GameEngine.h"
#include "vehicles/VehicleManager.h"

namespace gorvak::test {

inline constexpr const char* kMapShared =
    "MapIcons_Begin\n"
    "Target [#prefab:MapIconTarget,#scale:12.0,#minimapIcon:true]\n"
    "Safe [#prefab:MapIconSafe,#scale:10.0,#minimapIcon:true]\n"
    "SafeSmall [#prefab:MapIconSafe,#scale:8.0,#minimapIcon:false]\n"
    "Gorvak [#prefab:MapIconGorvak,#scale:10.0,#minimapIcon:false]\n"
    "EnemySuit [#prefab:MapIconEnemy,#scale:6.0,#minimapIcon:false]\n"
    "TrafficLight [#prefab:MapIconVehicle,#scale:4.0,#minimapIcon:false]\n"
    "TrafficTaxi [#prefab:MapIconVehicle,#scale:9.0,#minimapIcon:false]\n"
    "Crate [#prefab:MapIconPickUp,#scale:5.0,#minimapIcon:false]\n"
    "BeverageMachine [#prefab:MapIconBeverageMachine,#scale:6.0,#minimapIcon:false]\n"
    "ColdOne [#prefab:MapIconBeverageMachine,#scale:6.0,#minimapIcon:false]\n"
    "ParkingSign [#prefab:MapIconParkingSign,#scale:10.0,#minimapIcon:true]\n"
    "Broken [#prefab:Nowhere,#scale:1.0,#minimapIcon:false]\n"
    "WrongKind [#prefab:MapIconPickUp,#scale:5,#minimapIcon:false]\n"
    "MapIcons_End\n";

// A hero as the map sees him: on foot, or in the vehicle the test names.
class MapHero : public Behaviour, public VehicleUser {
 public:
  Handle<GameObject> vehicle;
  Handle<GameObject> CurrentVehicle() const override { return vehicle; }
};

class MapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    Data::Get().Initialize(ReadWholeFile(Paths::AssetsDir() + "/Texts/Globals.txt"), kMapShared);
    engine_ = StartGameEngine();
    SetMissionTarget("Enemy");
  }

  void TearDown() override { engine_.reset(); }

  World& world() { return engine_->world(); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }

  void SetMissionTarget(const std::string& target) {
    auto mission = std::make_shared<MissionData>();
    mission->target = target;
    MissionManager::Get().missionData = mission;
  }

  // The radar as the scene builds it, under an optional parent; the hero
  // comes first when the test wants one at the map's creation.
  Map* BuildMap(GameObject* parent = nullptr) {
    // The HUD wakes after the map, as in the level.
    GameObject* minimapObject = world().CreateObject("Minimap");
    minimapObject->SetActive(false);
    minimapObject->AddComponent<RectTransform>()->sizeDelta = glm::vec2(220.0f);
    minimapObject->AddComponent<RawImage>();
    GameObject* pointers = world().CreateObject("MinimapIcons", minimapObject);
    pointers->AddComponent<RectTransform>()->sizeDelta = glm::vec2(0.0f);
    GameObject* north = world().CreateObject("North", pointers);
    north->AddComponent<RectTransform>()->sizeDelta = glm::vec2(0.0f);
    GameObject* northImage = world().CreateObject("Pointer", north);
    northImage->AddComponent<RectTransform>()->anchoredPosition = glm::vec2(-98.0f, 0.0f);
    northImage->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    northImage->AddComponent<UiImage>();
    north->AddComponent<MinimapIcon>()->stickNorth = true;
    minimap_ = minimapObject->AddComponent<Minimap>();

    // Built switched off, so the map wakes with its settings made.
    GameObject* root = world().CreateObject("Map", parent);
    root->SetActive(false);
    root->transform().SetLocalPosition(glm::vec3(0.0f, 500.0f, 0.0f));
    world().CreateObject("MapPlane", root)->transform().SetLocalPosition(glm::vec3(0.0f, -300.0f, 0.0f));
    GameObject* camera = world().CreateObject("MapCamera", root);
    camera->AddComponent<Camera>();
    world().CreateObject("MapIcons", root)->transform().SetLocalPosition(glm::vec3(0.0f, -200.0f, 0.0f));
    auto* map = root->AddComponent<Map>();
    map->minimapPath = "/Minimap";
    map_ = map;
    root->SetActive(true);
    minimapObject->SetActive(true);
    return map;
  }

  MapHero* AddHero(const glm::vec3& position, float yaw = 0.0f, GameObject* parent = nullptr) {
    GameObject* object = world().CreateObject("Gorvak", parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    MapHero* hero = object->AddComponent<MapHero>();
    Scripts::Get().gorvak = hero;
    return hero;
  }

  GameObject* AddThing(const std::string& name, const glm::vec3& position) {
    GameObject* object = world().CreateObject(name);
    object->transform().SetPosition(position);
    return object;
  }

  std::vector<MapIcon*> Icons() const {
    std::vector<MapIcon*> found;
    if (!map_ || !map_->mapIconsTransform) return found;
    for (const auto& child : map_->mapIconsTransform->children()) {
      if (child->IsDestroying()) continue;
      if (auto* icon = child->GetComponent<MapIcon>()) found.push_back(icon);
    }
    return found;
  }

  std::vector<MinimapIcon*> Pointers() const {
    std::vector<MinimapIcon*> found;
    if (!minimap_ || !minimap_->minimapIconsTransform) return found;
    for (const auto& child : minimap_->minimapIconsTransform->children()) {
      auto* pointer = child->GetComponent<MinimapIcon>();
      if (pointer && !pointer->stickNorth && !child->IsDestroying()) found.push_back(pointer);
    }
    return found;
  }

  MinimapIcon* NorthPointer() const {
    GameObject* north = minimap_->gameObject().Find("MinimapIcons/North");
    return north ? north->GetComponent<MinimapIcon>() : nullptr;
  }

  GameState gameState_;
  std::unique_ptr<Engine> engine_;
  Handle<Map> map_;
  Handle<Minimap> minimap_;
};

}  // namespace gorvak::test
