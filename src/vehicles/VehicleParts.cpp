/*
 * Reads an object's own renderer bounds, and logs each distinct warning text once by remembering
 * it in the vehicle registry.
 */
#include "vehicles/VehicleParts.h"

#include "platform/core/Log.h"
#include "platform/render/SurfaceRenderer.h"
#include "vehicles/VehicleManager.h"

namespace gorvak {

std::optional<Bounds> RendererBounds(const GameObject& anObject) {
  SurfaceRenderer* renderer = anObject.GetComponent<SurfaceRenderer>();
  if (!renderer) return std::nullopt;
  return renderer->bounds();
}

void WarnOnce(const std::string& aMessage) {
  // insert reports false for a text already held.
  if (!VehicleManager::Get().warned.insert(aMessage).second) return;
  Log::Warning(aMessage);
}

}  // namespace gorvak
