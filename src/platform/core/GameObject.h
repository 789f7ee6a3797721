#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace gorvak {

class World;

// A scene object: a name, a layer, an active switch, a place in the tree
// and the components attached to it. An object belongs to its world (the
// running scene) or, while it is a template, to nobody but its owner.
class GameObject : public Object {
 public:
  // A detached object: a template, or a tree being built before it goes
  // into the world with World::Instantiate.
  static std::unique_ptr<GameObject> CreateDetached(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // A word that marks objects of one kind across the tree ("PickUpDynamic"),
  // found with World::FindObjectsWithTag; empty for none.
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // The object's own switch, and whether it and all its parents are on.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The world the object lives in; none for a detached template.
  World* world() const { return world_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  // Moves the object under another parent (or to the top with none). With
  // keepWorldPlacement the object stays where it is in the world. The
  // working components of the moved tree get OnParentChanged.
  void SetParent(GameObject* newParent, bool keepWorldPlacement = true);
  bool IsChildOf(const GameObject& ancestor) const;
  // Puts a detached tree last among the children of this detached object,
  // keeping its local placement: how template and scene files are built.
  // Refused (and logged) when this object lives in a world.
  GameObject* AdoptDetachedChild(std::unique_ptr<GameObject> child);
  // The topmost ancestor (the object itself at the top).
  GameObject& root();

  // A descendant by path of names below this object ("TankTurret/TankTurretBarrel"),
  // inactive ones included; none when any step is missing.
  GameObject* Find(std::string_view path) const;
  // Path of names from the top of the tree ("Mission/Mission1/Units").
  std::string Path() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // By registered class name; none (and an error logged) for an unknown name.
  Component* AddComponent(std::string_view className);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsDestroying()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  // By registered class name (or a base class's name).
  Component* GetComponent(std::string_view className) const;

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->IsDestroying()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }

  // Searches this object and then its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& c : children_) {
      if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }

  // Searches this object and then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every behaviour of this object that has it.
  // Returns whether any did.
  bool SendMessage(std::string_view operation, std::string_view argument = {});

 private:
  friend class World;
  friend class Transform;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void AddChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
  void RefreshActiveInHierarchy();
  void CollectLiveComponents(std::vector<Handle<Component>>& found) const;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && world_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& c : children_) c->CollectInChildren<T>(found, includeInactive);
  }

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool keepAcrossLoads_ = false;
  Transform transform_;
  World* world_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace gorvak
