/*
 * Creates a copy of the rating panel when one is due and hands it to the interface script as the
 * modal panel.
 */
#include "interface/EndPanelRating.h"

#include "ads/RateSystem.h"
#include "interface/InterfaceScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "platform/storage/PersistentStore.h"
#include "startup/Scripts.h"

namespace gorvak {

GameObject* EndPanelRating::Offer(const GameObject& panel, const std::string& ratePanelPrefab, std::string_view owner) {
  // Any stored value other than 0 ends the offer, and an open panel prevents a second copy.
  if (PersistentStore::GetInt(RateSystem::kShowRateUsPanel) != 0 || RateSystem::FindOpen()) return nullptr;
  const GameObject* prefab = ResourceStore::LoadTemplate(ratePanelPrefab);
  if (!prefab) {
    Log::Error("[" + std::string(owner) + "] The rating panel " + ratePanelPrefab + " does not load");
    return nullptr;
  }
  GameObject* copy =
      World::Current().Instantiate(*prefab, panel.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Without an interface script the copy is still made and returned, but nothing registers it as
  // modal.
  if (auto* controller = dynamic_cast<InterfaceScript*>(Scripts::Get().interfaceScript.get())) {
    controller->SetModalPanel(copy);
  }
  return copy;
}

}  // namespace gorvak
