#include "vehicles/ParticleOffset.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace gorvak {

// The lift adds to the local position, so a second run would raise it again.
void ParticleOffset::Update() {
  transform().SetLocalPosition(transform().localPosition() + glm::vec3(0.0f, kLift, 0.0f));
  World::Current().Destroy(this);
}

}  // namespace gorvak
