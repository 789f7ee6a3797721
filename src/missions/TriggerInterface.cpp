/*
 * Passes the hero's entry into a trigger volume on to the interface script, under a name that
 * Start takes from the object when the field is empty.
 */
#include "missions/TriggerInterface.h"

#include "characters/VehicleUser.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "startup/Scripts.h"

namespace gorvak {

// The hero on foot enters with his own object; driving, with one of his
// vehicle's colliders.
bool TriggerInterface::IsHero(const Collider& other) {
  Behaviour* hero = Scripts::Get().gorvak.get();
  if (!hero) return false;
  const GameObject& entering = other.gameObject();
  if (const auto* user = dynamic_cast<const VehicleUser*>(hero)) {
    // While he drives, this branch decides alone: his own object then does not count, and the
    // collider may sit on the vehicle itself or anywhere below it.
    if (const GameObject* vehicle = user->CurrentVehicle().get()) {
      return &entering == vehicle || entering.IsChildOf(*vehicle);
    }
  }
  return &entering == &hero->gameObject();
}

const FieldTable<TriggerInterface>& TriggerInterface::Fields() {
  static const FieldTable<TriggerInterface> table =
      FieldTable<TriggerInterface>().Add("triggerName", &TriggerInterface::triggerName);
  return table;
}

void TriggerInterface::Start() {
  if (triggerName.empty()) triggerName = gameObject().name();
}

void TriggerInterface::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  Log::Info("[TriggerInterface] CinematicTrigger activated: " + gameObject().name());
  // Without an interface script the call is skipped, but the object is still switched off, so the
  // trigger is spent all the same.
  if (Behaviour* interface = Scripts::Get().interfaceScript.get()) interface->CallOperation("Trigger", triggerName);
  gameObject().SetActive(false);
}

}  // namespace gorvak
