#pragma once

#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Bounds.h"

namespace gorvak {

// The world bounds of the object's own renderer; none without one.
std::optional<Bounds> RendererBounds(const GameObject& anObject);

// A warning that names a missing effect, sound or entry once per process
// state (one line however often the vehicle meets it).
void WarnOnce(const std::string& aMessage);

}  // namespace gorvak
