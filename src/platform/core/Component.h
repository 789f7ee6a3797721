#pragma once

#include <string>

#include "platform/core/Object.h"

namespace gorvak {

class GameObject;
class Transform;

// A part attached to a scene object: a renderer, a collider, a behaviour.
// The object owns its components; they live and die with it.
//
// Lifecycle, the same for every component:
//   Awake      once, when the object first becomes active in the hierarchy
//              (or at once when added to an object that is active already);
//   OnEnable   at every activation of the object and each re-enable of the
//              component, while both are on;
//   OnDisable  at every deactivation or disable, and before destruction;
//   OnDestroy  once, when it is freed, if Awake ran.
// OnParentChanged comes between them, to the working components of an
// object moved to another parent with GameObject::SetParent and of every
// object below it, after the move (and after any OnEnable or OnDisable it
// caused).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override = default;

  // Every attached component has an object; a free-standing one has none.
  bool attached() const { return owner_ != nullptr; }
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  // The component's own switch; it only acts while its object is active too.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Switches the component off until its object is next switched on, which
  // switches it on again (a tween that ends by switching itself off replays
  // with its object). SetEnabled in between decides for itself.
  void DisableUntilReactivated();
  // Enabled, and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // The name the class was registered under ("Rigidbody", "LevelScript").
  std::string ClassName() const;

  bool awoken() const { return awoken_; }

 protected:
  // OnEnable ran and no OnDisable since: the component is working.
  bool live() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // What a component takes from the objects above its own (the body a
  // collider belongs to) may have changed.
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class World;
  friend class LifecycleCalls;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool enableOnActivation_ = false;
  bool awoken_ = false;
  // Whether OnEnable ran without a matching OnDisable yet.
  bool live_ = false;
};

}  // namespace gorvak
