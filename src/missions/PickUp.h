#pragma once

#include <string>

#include <glm/glm.hpp>

#include "missions/PickUpData.h"
#include "missions/TargetData.h"
#include "platform/core/Behaviour.h"

namespace gorvak {

// One collectable in the level. It floats just above the ground, turns to
// the camera, and is collected when the hero (or the vehicle he drives)
// comes within its radius, or when the magnet has pulled it to him; an
// uncollected one with a life vanishes when it runs out. Nothing at all
// happens while the game is paused or before Initialize.
class PickUp : public Behaviour {
 public:
  bool pickUpActive = false;
  // The reward name: the template name without "PickUp".
  std::string pickUp = "None";
  PickUpData pickUpData;
  float deltaTime = 0.0f;
  float radius = 0.0f;
  TargetData targetData;
  float magnetProgression = 0.0f;

  // Sets it up from its record and places it above the ground below
  // aPosition. Call right after the copy is made, while it stands where
  // its template placed it: its size comes from its meshes there.
  void Initialize(const PickUpData& aPickUpData, const glm::vec3& aPosition);
  // With its effect or without, it leaves the registry and goes. A second
  // call changes nothing.
  void DestroyPickup(bool anEffect);

  // The reach and float height its meshes give it, before the radius is
  // multiplied: max(0.5, squared length of the world bounds' low corner).
  static float SizeOf(const GameObject& object);

 protected:
  void Update() override;

 private:
  // The frame's work ends at the collection: a collected pickup neither
  // ages nor goes a second time.
  bool Collect();
  void Age();

  bool destroyed_ = false;
};

}  // namespace gorvak
