/*
 * Keeps a component's own switch apart from its object's activity, and tells the world only when
 * that switch really flips while the object is in a world.
 */
#include "platform/core/Component.h"

#include <typeinfo>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gorvak {

// A copy starts a life of its own: attached to nothing, not yet awake.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), enableOnActivation_(other.enableOnActivation_) {}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::ClassName() const { return ClassNameOf(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  // Cleared before the early return, so even a call that changes nothing cancels a pending
  // DisableUntilReactivated.
  enableOnActivation_ = false;
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && owner_->world()) owner_->world()->OnEnabledChanged(*this);
}

void Component::DisableUntilReactivated() {
  SetEnabled(false);
  // Set last, because SetEnabled clears it.
  enableOnActivation_ = true;
}

}  // namespace gorvak
