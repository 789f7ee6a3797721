/*
 * Owns the scene's object trees through roots_ and drives component callbacks from waking to
 * destruction. Objects enter by CreateObject or Instantiate; Activate wakes and enables their
 * components, and enabled behaviours join the lists that the Run functions walk. Destroy marks and
 * queues, while FlushDestroys runs the last callbacks and frees. Callbacks can change the scene
 * while it is being walked, so state flags are set before a callback runs, loops go by index, and
 * lists are settled at fixed points.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gorvak {

namespace {

// The world constructed last, which the static accessors use.
World* gCurrent = nullptr;

Behaviour* AsBehaviour(Component& component) { return dynamic_cast<Behaviour*>(&component); }

// Up to this many rounds of destroy callbacks that destroy more objects are
// run in one frame; the rest waits for the next.
constexpr int kDestroyRounds = 16;

}  // namespace

// Game code reaches the protected lifecycle callbacks only through the world.
class LifecycleCalls {
 public:
  static void Awake(Component& c) {
    Guarded(c, "Awake", [&] { c.Awake(); });
  }
  static void OnEnable(Component& c) {
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
  static void OnDisable(Component& c) {
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
  static void OnDestroy(Component& c) {
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  static void Start(Behaviour& b) {
    Guarded(b, "Start", [&] { b.Start(); });
  }
  // The step wrappers take a plain Behaviour reference so that StepStarted can receive them as
  // function pointers.
  static void FixedUpdate(Behaviour& b) {
    Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); });
  }
  static void Update(Behaviour& b) {
    Guarded(b, "Update", [&] { b.Update(); });
  }
  static void LateUpdate(Behaviour& b) {
    Guarded(b, "LateUpdate", [&] { b.LateUpdate(); });
  }
};

World::World() { gCurrent = this; }

World::~World() {
  // Everything left gets its disable and destroy callbacks before it is freed.
  // A callback may still make an object (a vehicle letting its driver out
  // moves the camera): by index, so the list may grow, and the newcomer goes
  // the same way.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]->IsDestroying()) MarkDestroying(*roots_[i]);
  }
  // Marking all present roots before the first callback lets callbacks see that the other trees
  // are going too. Roots added by these callbacks are marked when the loop reaches them.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    GameObject& root = *roots_[i];
    if (!root.IsDestroying()) MarkDestroying(root);
    RunDestroyCallbacks(root);
  }
  while (!roots_.empty()) roots_.pop_back();
  // A world constructed after this one stays current.
  if (gCurrent == this) gCurrent = nullptr;
}

// Throws when there is no world; callers that can do without one ask HasCurrent first.
World& World::Current() {
  if (!gCurrent) throw std::logic_error("No world is running");
  return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object = GameObject::CreateDetached(std::move(name));
  GameObject* raw = object.get();
  raw->world_ = this;
  if (parent) {
    parent->AddChild(std::move(object));
  } else {
    AdoptRoot(std::move(object));
  }
  // Has to follow attachment, since the effective active state depends on the parent. The returned
  // pointer does not own the object.
  raw->RefreshActiveInHierarchy();
  return raw;
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

// Hands ownership to the caller, so dropping the result frees the object. Returns null when the
// object is not a root.
std::unique_ptr<GameObject> World::ReleaseRoot(GameObject* object) {
  const auto found = std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
  if (found == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*found);
  roots_.erase(found);
  return released;
}

// Counts inactive objects and those marked for destruction too, using its own stack instead of
// recursion.
std::size_t World::ObjectCount() const {
  std::size_t count = 0;
  std::vector<const GameObject*> stack;
  for (const auto& r : roots_) stack.push_back(r.get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    ++count;
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  return count;
}

// ---- Lifecycle ---------------------------------------------------------

void World::Wake(Component& component) {
  if (component.awoken_ || component.IsDestroying()) return;
  // Set before the callback, so an Awake that leads back here does not run twice.
  component.awoken_ = true;
  LifecycleCalls::Awake(component);
}

void World::Enable(Component& component) {
  // Being live takes the component's own switch, an active hierarchy and no pending destruction.
  // The first test makes repeated calls harmless, so OnEnable and OnDisable alternate.
  if (component.live_ || !component.enabled_ || component.IsDestroying()) return;
  if (!component.owner_->activeInHierarchy_) return;
  component.live_ = true;
  if (Behaviour* b = AsBehaviour(component)) {
    // The first step comes a frame later: enabled in frame 7, it is steppable from frame 8.
    b->steppableFrom_ = Time::frameCount() + 1;
    // Joining before OnEnable means that a callback which switches the component off again finds
    // it in the lists and takes it out.
    JoinPasses(*b);
  }
  LifecycleCalls::OnEnable(component);
}

void World::Disable(Component& component) {
  // A component that was never enabled gets no OnDisable.
  if (!component.live_) return;
  component.live_ = false;
  if (Behaviour* b = AsBehaviour(component)) LeavePasses(*b);
  LifecycleCalls::OnDisable(component);
}

void World::OnAttached(GameObject& owner, Component& component) {
  // Scheduled even while the owner is inactive, because JoinPasses ignores a behaviour without an
  // order number when it is enabled later.
  if (Behaviour* b = AsBehaviour(component)) Schedule(*b);
  if (!owner.activeInHierarchy_) return;
  Wake(component);
  Enable(component);
}

void World::OnEnabledChanged(Component& component) {
  if (component.enabled_) {
    // Switched on under an inactive object, the component just keeps its flag; Activate enables it
    // later.
    if (component.owner_->activeInHierarchy_) {
      Wake(component);
      Enable(component);
    }
  } else {
    Disable(component);
  }
}

// Parents before children; each component wakes, then is enabled. A
// callback may switch things off again, so every step checks afresh.
void World::Activate(GameObject& object) {
  if (!object.activeInHierarchy_ || object.IsDestroying()) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!object.activeInHierarchy_) return;
    if (c.enableOnActivation_) {
      // The flag is used up here, so a later activation does not override a component that was
      // switched off in the meantime.
      c.enableOnActivation_ = false;
      c.enabled_ = true;
    }
    Wake(c);
    if (!object.activeInHierarchy_) return;
    Enable(c);
  }
  // The size is read again on each turn because a callback may add children.
  for (std::size_t i = 0; i < object.children_.size(); ++i) Activate(*object.children_[i]);
}

void World::Deactivate(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    Disable(c);
    // Stopping does not depend on having been live, so sequences of a disabled behaviour end too.
    // The behaviour is not taken out of timed_ here, as its delayed calls go on.
    if (Behaviour* b = AsBehaviour(c)) b->StopAllSequences();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Deactivate(*object.children_[i]);
}

// Order numbers grow with each call, and 0 stands for not scheduled.
void World::Schedule(Behaviour& behaviour) { behaviour.scheduleOrder_ = nextScheduleOrder_++; }

// Takes the behaviour out of the timed list as well, which Disable leaves alone. The order number
// is cleared last, and a second call does nothing.
void World::Unschedule(Behaviour& behaviour) {
  if (behaviour.scheduleOrder_ == 0) return;
  LeavePasses(behaviour);
  timed_.Remove(behaviour);
  behaviour.scheduleOrder_ = 0;
}

BehaviourList& World::ListFor(BehaviourList::Slot slot) {
  switch (slot) {
    case BehaviourList::kStarting: return starting_;
    case BehaviourList::kFixedUpdates: return fixedUpdates_;
    case BehaviourList::kUpdates: return updates_;
    case BehaviourList::kLateUpdates: return lateUpdates_;
    case BehaviourList::kTimed:
    case BehaviourList::kSlotCount: break;
  }
  return timed_;
}

namespace {

// The starting and timed lists are missing here because they have their own conditions for
// joining.
constexpr BehaviourList::Slot kStepSlots[] = {BehaviourList::kFixedUpdates, BehaviourList::kUpdates,
                                              BehaviourList::kLateUpdates};

}  // namespace

void World::JoinPasses(Behaviour& behaviour) {
  if (behaviour.scheduleOrder_ == 0) return;
  // A behaviour that has already started does not go back on this list when it is enabled again,
  // so Start runs once.
  if (!behaviour.started_) starting_.Add(behaviour);
  for (const BehaviourList::Slot slot : kStepSlots) {
    // Each slot has one bit in skippedPasses_: a slot of value 2 is tested with the mask 4. A set
    // bit keeps the behaviour out of that pass.
    if (!(behaviour.skippedPasses_ & (1u << slot))) ListFor(slot).Add(behaviour);
  }
}

void World::LeavePasses(Behaviour& behaviour) {
  starting_.Remove(behaviour);
  for (const BehaviourList::Slot slot : kStepSlots) ListFor(slot).Remove(behaviour);
}

void World::LeavePass(Behaviour& behaviour, BehaviourList::Slot slot) { ListFor(slot).Remove(behaviour); }

// Joining depends on being scheduled, not on being enabled, so delayed calls can run on an
// inactive object.
void World::JoinTimedPass(Behaviour& behaviour) {
  if (behaviour.scheduleOrder_ != 0) timed_.Add(behaviour);
}

void World::SettleLists() {
  starting_.Settle();
  fixedUpdates_.Settle();
  updates_.Settle();
  lateUpdates_.Settle();
  timed_.Settle();
}

// ---- Copying -----------------------------------------------------------

std::unique_ptr<GameObject> World::CopyTree(const GameObject& original) {
  // Builds a separate tree without running lifecycle callbacks or scheduling anything; EnterWorld
  // and Activate do that later. Local placement is copied, so the root of the copy stands relative
  // to whatever parent it is given.
  std::unique_ptr<GameObject> copy = GameObject::CreateDetached(original.name_);
  copy->layer_ = original.layer_;
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.localPosition_ = original.transform_.localPosition_;
  copy->transform_.localRotation_ = original.transform_.localRotation_;
  copy->transform_.localScale_ = original.transform_.localScale_;
  for (const auto& component : original.components_) {
    if (component->IsDestroying()) continue;
    const Component& part = *component;
    // typeid on a reference to a polymorphic object gives its actual class, so the registry is
    // asked for the derived component and not for Component.
    const ComponentClass* entry = ComponentRegistry::Find(std::type_index(typeid(part)));
    if (!entry || !entry->copy) {
      Log::Error("[World] Instantiate: " + original.name_ +
                 " has a component that cannot be copied: " + component->ClassName());
      // One component that cannot be copied is logged and left out; the rest of the tree is still
      // copied.
      continue;
    }
    std::unique_ptr<Component> c = entry->copy(*component);
    c->owner_ = copy.get();
    copy->components_.push_back(std::move(c));
  }
  for (const auto& child : original.children_) {
    if (child->IsDestroying()) continue;
    copy->AddChild(CopyTree(*child));
  }
  return copy;
}

// The result belongs to the caller and is not scheduled, so its behaviours stay out of the passes
// until it enters a world.
std::unique_ptr<GameObject> World::CopyDetached(const GameObject& original) { return CopyTree(original); }

// A copied tree joins the world: its behaviours are scheduled in tree order.
void World::EnterWorld(GameObject& object) {
  object.world_ = this;
  for (const auto& c : object.components_) {
    // Must come before Activate: JoinPasses skips behaviours whose order number is still 0.
    if (Behaviour* b = AsBehaviour(*c)) Schedule(*b);
  }
  for (const auto& child : object.children_) EnterWorld(*child);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  return Instantiate(original, nullptr, parent);
}

GameObject* World::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  const Placement placement{position, rotation};
  return Instantiate(original, &placement, parent);
}

// A null placement keeps the original's local values. The order matters: the copy is scheduled,
// attached and placed before its active state is worked out and its callbacks run. Attaching comes
// before placing because world coordinates are converted through the parent.
GameObject* World::Instantiate(const GameObject& original, const Placement* placement, GameObject* parent) {
  std::unique_ptr<GameObject> copy = CopyTree(original);
  GameObject* raw = copy.get();
  EnterWorld(*raw);
  if (parent) {
    parent->AddChild(std::move(copy));
  } else {
    AdoptRoot(std::move(copy));
  }
  raw->transform_.MarkWorldDirty();
  // Placed before it wakes, so Awake sees where it stands.
  if (placement) raw->transform_.SetPositionAndRotation(placement->position, placement->rotation);
  raw->RefreshActiveInHierarchy();
  Activate(*raw);
  return raw;
}

// ---- Destruction -------------------------------------------------------

void World::MarkDestroying(GameObject& object) {
  // Marks the whole subtree without running callbacks. From here on Wake and Enable refuse these
  // components, and the searches by name or tag skip the objects.
  object.MarkDestroying();
  for (const auto& c : object.components_) c->MarkDestroying();
  for (const auto& child : object.children_) MarkDestroying(*child);
}

// Without a delay the object is marked at once but stays in memory until FlushDestroys, and a
// second call is ignored. With a delay it stays unmarked and works normally until due.
void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->IsDestroying()) return;
  if (delaySeconds > 0.0f) {
    // The due moment is in game time: 3 seconds asked for at time 12 gives 15, and a time scale of
    // 0 holds it back. The boolean records which type the base handle must be cast back to.
    delayed_.push_back(DelayedDestroy{Handle<Object>(object), true, Time::time() + delaySeconds});
    return;
  }
  MarkDestroying(*object);
  doomedObjects_.emplace_back(object);
}

void World::Destroy(Component* component, float delaySeconds) {
  if (!component || component->IsDestroying()) return;
  if (delaySeconds > 0.0f) {
    delayed_.push_back(DelayedDestroy{Handle<Object>(component), false, Time::time() + delaySeconds});
    return;
  }
  component->MarkDestroying();
  doomedComponents_.emplace_back(component);
}

// Runs the callbacks and frees the object before returning, also when it was already marked by
// Destroy.
void World::DestroyImmediate(GameObject* object) {
  if (!object) return;
  if (!object->IsDestroying()) MarkDestroying(*object);
  RunDestroyCallbacks(*object);
  FreeObject(*object);
}

void World::RunDestroyCallbacks(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // All components of the object are disabled before the first OnDestroy, so none of them sees a
    // sibling that is still live.
    Disable(c);
    if (Behaviour* b = AsBehaviour(c)) b->StopAllSequences();
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.awoken_) {
      // Cleared before the callback so that OnDestroy runs once, even if the object is visited
      // again. Components that never woke are passed over.
      c.awoken_ = false;
      LifecycleCalls::OnDestroy(c);
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) RunDestroyCallbacks(*object.children_[i]);
}

// Detaching is what frees: the released owner is dropped here.
void World::FreeObject(GameObject& object) {
  if (object.parent_) {
    object.parent_->ReleaseChild(&object);
  } else {
    ReleaseRoot(&object);
  }
}

// The same order as for a whole object: disable, stop the sequences, OnDestroy, and last the erase
// that frees the component. The reference is dead after that.
void World::FreeComponent(Component& component) {
  Disable(component);
  if (Behaviour* b = AsBehaviour(component)) b->StopAllSequences();
  if (component.awoken_) {
    component.awoken_ = false;
    LifecycleCalls::OnDestroy(component);
  }
  auto& list = component.owner_->components_;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (found != list.end()) list.erase(found);
}

void World::FlushDestroys() {
  const double now = Time::time();
  for (DelayedDestroy& d : delayed_) {
    if (d.due > now || !d.target) continue;
    Object* target = d.target.get();
    // Emptying the handle marks the entry as handled; the erase below removes it together with
    // entries whose target has gone by other means.
    d.target.reset();
    if (d.isObject) {
      Destroy(static_cast<GameObject*>(target));
    } else {
      Destroy(static_cast<Component*>(target));
    }
  }
  std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.target; });

  // Each round handles what the callbacks of the round before queued. What remains after the last
  // round stays queued for the next call.
  for (int round = 0; round < kDestroyRounds; ++round) {
    if (doomedObjects_.empty() && doomedComponents_.empty()) break;
    // Working on local copies lets callbacks call Destroy, which appends to the member lists,
    // without disturbing these loops.
    std::vector<Handle<Component>> components = std::move(doomedComponents_);
    std::vector<Handle<GameObject>> objects = std::move(doomedObjects_);
    doomedComponents_.clear();
    doomedObjects_.clear();
    for (const Handle<Component>& c : components) {
      // A component of a doomed object goes with its object.
      if (c && !c->gameObject().IsDestroying()) FreeComponent(*c);
    }
    for (const Handle<GameObject>& o : objects) {
      // An object whose parent is also going is left to the parent's recursion. If a button and
      // then its panel are destroyed, just the panel is handled here, and its callbacks reach the
      // button.
      if (o && !(o->parent_ && o->parent_->IsDestroying())) RunDestroyCallbacks(*o);
    }
    // Freeing waits until the callbacks of the whole batch have run, so they can still reach each
    // other's objects. The handles are tested again because a callback may have freed one.
    for (const Handle<GameObject>& o : objects) {
      if (o && !(o->parent_ && o->parent_->IsDestroying())) FreeObject(*o);
    }
  }
}

void World::KeepAcrossLoads(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("[World] KeepAcrossLoads: only top-level objects can be kept; moving " + object->name_ +
                 " to the top");
    // DestroySceneObjects reads the flag on roots alone, so a kept child would go down with its
    // parent.
    object->SetParent(nullptr);
  }
  object->keepAcrossLoads_ = true;
}

void World::DestroySceneObjects() {
  for (const auto& root : roots_) {
    // Destroy marks and queues without touching roots_, so the range loop holds; the removal
    // happens in the flush afterwards.
    if (!root->keepAcrossLoads_) Destroy(root.get());
  }
  FlushDestroys();
  SettleLists();
}

// ---- Finding -----------------------------------------------------------

namespace {

GameObject* FindByName(GameObject& object, std::string_view name, bool includeInactive) {
  // An inactive or doomed object ends the search of its whole subtree, not just its own match.
  if (object.IsDestroying() || (!includeInactive && !object.activeInHierarchy())) return nullptr;
  if (object.name() == name) return &object;
  for (const auto& c : object.children()) {
    if (GameObject* found = FindByName(*c, name, includeInactive)) return found;
  }
  return nullptr;
}

void CollectByName(GameObject& object, std::string_view name, bool includeInactive, std::vector<GameObject*>& found) {
  // Matches come out with parents before their children, in tree order.
  if (object.IsDestroying() || (!includeInactive && !object.activeInHierarchy())) return;
  if (object.name() == name) found.push_back(&object);
  for (const auto& c : object.children()) CollectByName(*c, name, includeInactive, found);
}

void CollectByTag(GameObject& object, std::string_view tag, bool includeInactive, std::vector<GameObject*>& found) {
  if (object.IsDestroying() || (!includeInactive && !object.activeInHierarchy())) return;
  if (object.tag() == tag) found.push_back(&object);
  for (const auto& c : object.children()) CollectByTag(*c, tag, includeInactive, found);
}

GameObject* FindPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path,
                     bool includeInactive) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& root : roots) {
    if (root->IsDestroying() || root->name() != top) continue;
    GameObject* found = rest.empty() ? root.get() : root->Find(rest);
    // With several roots of the same name, an inactive match under one does not stop the search in
    // the next.
    if (found && (includeInactive || found->activeInHierarchy())) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* World::Find(std::string_view nameOrPath) const {
  // A slash anywhere makes it a path from the roots: "Interface/MenuPanel" has to start at a root,
  // while "MenuPanel" is matched at any depth.
  if (nameOrPath.find('/') != std::string_view::npos) return FindPath(roots_, nameOrPath, false);
  for (const auto& root : roots_) {
    if (GameObject* found = FindByName(*root, nameOrPath, false)) return found;
  }
  return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return FindPath(roots_, nameOrPath, true);
  for (const auto& root : roots_) {
    if (GameObject* found = FindByName(*root, nameOrPath, true)) return found;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllByName(std::string_view name, bool includeInactive) const {
  std::vector<GameObject*> found;
  for (const auto& root : roots_) CollectByName(*root, name, includeInactive, found);
  return found;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> found;
  // Without this, an empty tag would match the objects that have no tag.
  if (tag.empty()) return found;
  for (const auto& root : roots_) CollectByTag(*root, tag, includeInactive, found);
  return found;
}

// ---- Stepping ----------------------------------------------------------

void World::RunStarts() {
  const std::uint64_t frame = Time::frameCount();
  starting_.Settle();
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Behaviour* b = starting_[i];
    // A behaviour enabled in this frame is not yet steppable and stays on the list for a later
    // pass.
    if (!b || b->started() || !b->isLiveForSteps(frame)) continue;
    // Taken off and marked as started before the callback, so a Start that switches the behaviour
    // off and on does not queue it again.
    starting_.Remove(*b);
    b->started_ = true;
    LifecycleCalls::Start(*b);
  }
}

namespace {

constexpr std::size_t kFetchAhead = 16;

// The first lines of a behaviour: what the pass checks, and the settings of
// a small one.
void Prefetch(const Behaviour* behaviour) {
  if (!behaviour) return;
  const char* start = reinterpret_cast<const char*>(behaviour);
  // Three addresses 64 bytes apart, at offsets 0, 64 and 128. A prefetch is a hint and does not
  // fault, so running past the end of a small object does no harm.
  __builtin_prefetch(start);
  __builtin_prefetch(start + 64);
  __builtin_prefetch(start + 128);
}

}  // namespace

// Behaviours that join the list during the pass are not stepped until the
// next frame.
void World::StepStarted(BehaviourList& list, void (*step)(Behaviour&)) {
  const std::uint64_t frame = Time::frameCount();
  list.Settle();
  // The count is fixed before the first step, so entries appended during the pass lie outside the
  // loop.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Big scenes do not fit the caches: the behaviours a few places on are
    // fetched while this one runs.
    if (i + kFetchAhead < count) Prefetch(list[i + kFetchAhead]);
    Behaviour* b = list[i];
    // Slots can be empty. The started test keeps the step callbacks from running before Start.
    if (b && b->started() && b->isLiveForSteps(frame)) step(*b);
  }
}

void World::RunFixedStep() { StepStarted(fixedUpdates_, &LifecycleCalls::FixedUpdate); }
void World::RunUpdates() { StepStarted(updates_, &LifecycleCalls::Update); }

void World::RunSequencesAndCalls() {
  timed_.Settle();
  for (std::size_t i = 0; i < timed_.size(); ++i) {
    Behaviour* b = timed_[i];
    if (!b || b->IsDestroying()) continue;
    // Delayed calls go on while the object is inactive; routines do not.
    b->RunPendingCalls();
    // The calls just run may have destroyed this behaviour or taken it off the list, so the slot
    // is read again instead of trusting the old pointer. The same holds after the sequences.
    b = timed_[i];
    if (b && !b->IsDestroying() && b->gameObject().activeInHierarchy()) b->RunSequences();
    b = timed_[i];
    // Dropped once nothing is pending; JoinTimedPass puts it back when there is new work.
    if (b && !b->HasTimedWork()) timed_.Remove(*b);
  }
}

void World::RunLateUpdates() { StepStarted(lateUpdates_, &LifecycleCalls::LateUpdate); }

void World::EndFrame() {
  // Flushing comes first, so that list changes made by the destroy callbacks are settled in the
  // same frame.
  FlushDestroys();
  SettleLists();
}

}  // namespace gorvak
