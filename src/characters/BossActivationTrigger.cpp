/*
 * Wakes the mission's boss when the hero enters a volume, by setting the active flag in its
 * bossData. OnTriggerEnter makes the first try. If Activate finds no boss, it sets waiting_, and
 * Update tries again on each frame that finds the hero inside. Success clears waiting_ and
 * switches the whole object off.
 */
#include "characters/BossActivationTrigger.h"

#include "characters/Boss.h"
#include "characters/VehicleUser.h"
#include "missions/MissionData.h"
#include "missions/MissionManager.h"
#include "missions/TriggerInterface.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// The boss of the running mission: the object named after its target's
// template, found by name anywhere.
Boss* MissionBoss() {
  // Null if any link is absent: manager, mission, world, object or its Boss component. A target
  // "EnemyZelka" is looked up as "EnemyZelka_Prefab".
  const MissionManager* missions = ServiceSlot<MissionManager>::Find();
  const MissionData* mission = missions ? missions->missionData.get() : nullptr;
  if (!mission || !World::HasCurrent()) return nullptr;
  GameObject* object = World::Current().Find(mission->target + "_Prefab");
  return object ? object->GetComponent<Boss>() : nullptr;
}

// Where the hero is: his vehicle's place while he drives.
const GameObject* HeroBody() {
  Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) return nullptr;
  // A hero that is no VehicleUser, or has no current vehicle, falls through to his own object.
  if (const auto* user = dynamic_cast<const VehicleUser*>(hero)) {
    if (const GameObject* vehicle = user->CurrentVehicle().get()) return vehicle;
  }
  return &hero->gameObject();
}

}  // namespace

bool BossActivationTrigger::Activate() {
  Boss* boss = MissionBoss();
  // bossData is created in Boss::InitializeSpecific, so a boss object can be found before there is
  // a flag to set.
  if (!boss || !boss->bossData) {
    // Update may call this on every frame, so the warning is logged only when the wait begins.
    if (!waiting_) {
      Log::Warning("[BossActivationTrigger] " + gameObject().name() +
                   ": the hero came in, but there is no boss to wake yet; waiting for one");
    }
    waiting_ = true;
    return false;
  }
  Log::Info("[BossActivationTrigger] BossTrigger activated: " + gameObject().name());
  boss->bossData->active = true;
  waiting_ = false;
  gameObject().SetActive(false);
  return true;
}

void BossActivationTrigger::OnTriggerEnter(Collider& other) {
  if (TriggerInterface::IsHero(other)) Activate();
}

// Tests the hero's position against the axis-aligned box around the collider, edges included. For
// a round or turned volume, the corners of that box count as inside too.
bool BossActivationTrigger::HeroInside() const {
  const GameObject* hero = HeroBody();
  const Collider* volume = gameObject().GetComponent<Collider>();
  if (!hero || !volume) return false;
  const ColliderBounds box = volume->bounds();
  const glm::vec3 p = hero->transform().position();
  const glm::vec3 low = box.min(), high = box.max();
  return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z;
}

void BossActivationTrigger::Update() {
  // Staying inside counts as entering again until a boss is there.
  if (waiting_ && HeroInside()) Activate();
}

}  // namespace gorvak
