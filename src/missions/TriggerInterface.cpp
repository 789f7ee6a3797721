#include "missions/TriggerInterface.h"

#include "characters/VehicleUser.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

// The hero on foot enters with his own object; driving, with one of his
// vehicle's colliders.
bool IsHero(const Collider& anOther) {
  Behaviour* hero = Scripts::gorvak.get();
  if (!hero) return false;
  const GameObject& entering = anOther.gameObject();
  if (const auto* user = dynamic_cast<const VehicleUser*>(hero)) {
    if (const GameObject* vehicle = user->CurrentVehicle().get()) {
      return &entering == vehicle || entering.IsChildOf(*vehicle);
    }
  }
  return &entering == &hero->gameObject();
}

}  // namespace

void TriggerInterface::Start() {
  if (triggerName.empty()) triggerName = gameObject().name();
}

void TriggerInterface::OnTriggerEnter(Collider& anOther) {
  if (!IsHero(anOther)) return;
  Log::Info("[TriggerInterface] CinematicTrigger activated: " + gameObject().name());
  if (Behaviour* interface = Scripts::interfaceScript.get()) interface->CallOperation("Trigger", triggerName);
  gameObject().SetActive(false);
}

}  // namespace gorvak
