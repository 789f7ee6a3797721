#pragma once

#include <memory>
#include <string>

#include "missions/SpawnerData.h"
#include "missions/TargetData.h"
#include "platform/core/Behaviour.h"

namespace gorvak {

template <class T>
class FieldTable;

// Places enemies, vehicles or pickups while the hero (or the hero's
// vehicle) is within range: it counts down one interval of in-range time,
// places one unit, and removes its object when its amount is used up.
//
// A scene spawner names its set in "Spawners" with `spawner`; it registers
// itself when it starts and waits, switched off, for the mission to hand
// input to the player. A run-time spawner is made by
// SpawnerManager::AddSpawner and runs at once.
class Spawner : public Behaviour {
 public:
  bool spawnerActive = false;
  std::string spawner = "None";
  std::shared_ptr<SpawnerData> spawnerData = std::make_shared<SpawnerData>();
  TargetData targetData;
  bool dynamic = false;

  Spawner() = default;
  Spawner(const Spawner& other);

  // A placed spawner names its set in "Spawners"; everything else comes
  // from that set when it starts.
  static const FieldTable<Spawner>& Fields();

  // A run-time spawner: takes the record and runs when active is true.
  void Initialize(std::shared_ptr<SpawnerData> aSpawnerData, bool active);
  // Leaves the registry and removes its object with all children.
  void Destroy();

  // Its unit could not be built: it stopped for the rest of the mission.
  bool backedOff() const { return backedOff_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool backedOff_ = false;
};

}  // namespace gorvak
