#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/ServiceSlot.h"
#include "missions/PlacementResult.h"
#include "missions/SpawnData.h"
#include "missions/SpawnerData.h"
#include "missions/SpawnerLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Spawner;

// The registry of the running mission's spawners and the maker of placement
// records: every character and vehicle is placed through a SpawnData.
//
// The registry only refers to the spawners; their objects belong to the
// scene. Initialize at each mission set-up, Reset at each mission end.
class SpawnerManager {
 public:
  using TYPES = SpawnerTypes;
  using ROTATION = SpawnerRotation;

  static SpawnerManager& Get() { return ServiceSlot<SpawnerManager>::Get(); }

  // The registered spawners (scene spawners when they start, run-time ones
  // when they are made).
  std::vector<Handle<Spawner>> spawners;
  // The root object "Spawners" that holds the run-time spawner objects.
  Handle<GameObject> spawnerHolder;
  // Where placements and target calls go.
  SpawnerLinks links = SpawnerLinks::Default();

  // A new holder; every spawner registered so far is switched off.
  void Initialize();
  // Switches every registered spawner on or off.
  void SetSpawnersActive(bool aBool);
  // A new, empty registry (the spawner objects stay).
  void Reset();
  // The scene went: no spawner and no holder are left (the links stay).
  void ForgetScene();
  // Registers a spawner (a scene spawner does so when it starts).
  void Register(Spawner& aSpawner);
  void Unregister(const Spawner& aSpawner);
  // The live registered spawners.
  std::size_t SpawnerCount() const;

  // A run-time spawner of that set at the position, running at once; none
  // for "None" and, with an error logged, for a set "Spawners" lacks.
  std::shared_ptr<SpawnerData> AddSpawner(const std::string& aType, const glm::vec3& aPosition);
  // The sets a destroyed thing leaves behind: one spawner for each name, or
  // with "Random" in the list one spawner of one of the other names.
  void AddSpawners(const glm::vec3& aPosition, const std::vector<std::string>& aSpawners);
  // Takes the first "Random" out of the list and picks one of the rest.
  static std::string GetRandomSpawnerFromList(std::vector<std::string>& aSpawners);

  // Places one unit of the spawner.
  PlacementResult Spawn(GameObject& aSpawnObject, const SpawnerData& spawnerData);
  static glm::vec3 GetOffset(const glm::vec2& minMaxOffset);
  static glm::vec3 GetPosition(const GameObject& aSpawnObject, const glm::vec3& anOffset,
                               const SpawnerData& aSpawnerData);
  static glm::quat GetRotation(ROTATION aRotation, const GameObject& aSpawnObject, const glm::vec3& anOffsetPosition);
  // The placement record of an object already in the scene.
  static SpawnData GetExistingSpawnData(GameObject* aParent, const GameObject& anObject);

  // Removes the spawners on the object and its active descendants; with
  // aState every unit they had still to place counts as a destroyed target.
  void DestroySpawners(GameObject* anObject, bool aState);
  // The score of one unit: its character's or vehicle's "score"; 0 for a pickup.
  static std::int32_t GetScore(const SpawnerData& aSpawnerData);

 private:
  GameObject& Holder();
};

}  // namespace gorvak
