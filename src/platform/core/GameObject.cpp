/*
 * Keeps the scene tree, in which each object owns its children and components through unique_ptr
 * and points back to its parent without owning it. Moving an object means releasing that ownership
 * from the old holder, handing it to the new one, then bringing the cached placement and active
 * state up to date. activeInHierarchy_ is such a cache, and the world is told only when this
 * object's own value flips. Objects marked as being destroyed stay in the lists for a while, so
 * lookups and callbacks skip them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gorvak {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then this object's components, each freed in reverse
  // order of attachment.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Read before the refresh, since the world is told only of a real change: switching on an object
  // under an inactive parent changes activeSelf_ but calls nothing.
  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (!world_ || IsDestroying()) return;
  if (!wasActive && activeInHierarchy_) world_->Activate(*this);
  if (wasActive && !activeInHierarchy_) world_->Deactivate(*this);
}

void GameObject::RefreshActiveInHierarchy() {
  // A top object counts as having an active parent only inside a world, so every object of a
  // refreshed detached tree is inactive in the hierarchy.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : world_ != nullptr;
  activeInHierarchy_ = activeSelf_ && parentActive;
  // Children read this object's flag, so it must be set before they are visited.
  for (const auto& c : children_) c->RefreshActiveInHierarchy();
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  // Starts at the parent, so an object is not its own child; SetParent tests that case separately.
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// Only links the two objects. Callers must mark the placement dirty and refresh the active state
// where needed.
void GameObject::AddChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

GameObject* GameObject::AdoptDetachedChild(std::unique_ptr<GameObject> child) {
  // The null test must come before child->world_ is read. A refused child is destroyed with the
  // parameter on return.
  if (world_ || !child || child->world_) {
    Log::Error("[GameObject] AdoptDetachedChild: " + name_ + " and its new child must both be detached");
    return nullptr;
  }
  GameObject* raw = child.get();
  AddChild(std::move(child));
  raw->transform_.MarkWorldDirty();
  return raw;
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const auto& c) { return c.get() == child; });
  if (found == children_.end()) return nullptr;
  // Ownership is moved out first, because erasing the slot would otherwise destroy the child.
  std::unique_ptr<GameObject> released = std::move(*found);
  children_.erase(found);
  released->parent_ = nullptr;
  return released;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
  if (newParent == parent_) return;
  // Moving an object below itself would make a cycle in which the tree owns itself.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Error("[GameObject] SetParent: " + name_ + " cannot be put under its own descendant");
    return;
  }
  if (newParent && newParent->world_ != world_) {
    Log::Error("[GameObject] SetParent: " + name_ + " and its new parent live in different worlds");
    return;
  }
  // Taken while the old parent is still linked, because world placement depends on the chain of
  // parents.
  const glm::vec3 worldPosition = transform_.position();
  const glm::quat worldRotation = transform_.rotation();
  const glm::vec3 worldScale = transform_.lossyScale();

  // Holds this object alive between leaving the old owner and reaching the new one.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->ReleaseChild(this);
  } else if (world_) {
    self = world_->ReleaseRoot(this);
  }
  // A detached top object is owned by a unique_ptr outside the tree, which cannot be taken over
  // from here.
  if (!self) {
    Log::Error("[GameObject] SetParent: " + name_ + " is a detached top object; copy it into the world instead");
    return;
  }
  if (newParent) {
    newParent->AddChild(std::move(self));
  } else {
    world_->AdoptRoot(std::move(self));
  }

  transform_.MarkWorldDirty();
  if (keepWorldPlacement) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives a local scale of 3. A parent scale of
    // zero is divided as 1e-6.
    transform_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
  }

  const bool wasActive = activeInHierarchy_;
  RefreshActiveInHierarchy();
  if (!world_ || IsDestroying()) return;
  if (!wasActive && activeInHierarchy_) world_->Activate(*this);
  if (wasActive && !activeInHierarchy_) world_->Deactivate(*this);

  // Gathered first: a component's answer may change the tree.
  std::vector<Handle<Component>> moved;
  CollectLiveComponents(moved);
  for (const Handle<Component>& component : moved) {
    // Handles are tested again at each step, because an earlier answer may have destroyed or
    // stopped a later component.
    if (component && component->live() && !component->IsDestroying()) component->OnParentChanged();
  }
}

void GameObject::CollectLiveComponents(std::vector<Handle<Component>>& found) const {
  for (const auto& c : components_) {
    if (c->live() && !c->IsDestroying()) found.emplace_back(c.get());
  }
  for (const auto& child : children_) child->CollectLiveComponents(found);
}

// Follows the first child that matches each step and does not go back to try a namesake. Empty
// steps are skipped, so "/A//B/" finds the same object as "A/B".
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // The last step has no slash, and npos + 1 would wrap to 0 and repeat the same step forever.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& c : current->children_) {
      if (!c->IsDestroying() && c->name_ == step) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  // An empty path, or one of slashes alone, never leaves this object and gives none.
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

// Begins with the top object's own name, whereas Find expects names below the object it is called
// on.
std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& raw = *component;
  // The owner and the list entry are set before the world hears of the component, so OnAttached
  // sees it in place.
  raw.owner_ = this;
  components_.push_back(std::move(component));
  if (world_) world_->OnAttached(*this, raw);
}

Component* GameObject::AddComponent(std::string_view className) {
  std::unique_ptr<Component> component = ComponentRegistry::Create(className);
  if (!component) {
    Log::Error("[GameObject] AddComponent: no component class named " + std::string(className));
    return nullptr;
  }
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

Component* GameObject::GetComponent(std::string_view className) const {
  const ComponentClass* entry = ComponentRegistry::Find(className);
  // An unknown class name gives none without a log entry, unlike AddComponent.
  if (!entry) return nullptr;
  for (const auto& c : components_) {
    if (!c->IsDestroying() && entry->matches(*c)) return c.get();
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view operation, std::string_view argument) {
  bool handled = false;
  // An operation may attach new behaviours; those do not get this message.
  const std::size_t count = components_.size();
  // Goes by index because attaching a component may reallocate the vector and invalidate
  // iterators. The list must not shrink while operations run, since count is fixed beforehand.
  for (std::size_t i = 0; i < count; ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (behaviour && !behaviour->IsDestroying() && behaviour->CallOperation(operation, argument)) handled = true;
  }
  return handled;
}

}  // namespace gorvak
