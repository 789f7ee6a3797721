#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/BehaviourList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

class Behaviour;

// The running scene's objects, and the stepping of their behaviours. There
// is one world at a time; the engine makes it current.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // A new empty object, at the top or under a parent.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

  // Copies an object tree (a template or a live object) with all its
  // components into the world. The copy is active if the original was.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                          const glm::quat& rotation, GameObject* parent = nullptr);
  // Copies an object tree into a new detached tree, outside every world:
  // templates built from other templates.
  static std::unique_ptr<GameObject> CopyDetached(const GameObject& original);

  // Destroys an object (with its children) or one component at the end of
  // this frame, or once the delay in game seconds has passed.
  void Destroy(GameObject* object, float delaySeconds = 0.0f);
  void Destroy(Component* component, float delaySeconds = 0.0f);
  // Frees at once. Only for tools and tests, never from inside a callback.
  void DestroyImmediate(GameObject* object);

  // Marks a top-level object to survive scene loads.
  void KeepAcrossLoads(GameObject* object);
  // Destroys everything that is not kept; used when a scene is replaced.
  void DestroySceneObjects();

  // The first active object with this name, or with this path from the top
  // ("Mission/Mission1"); none when there is none.
  GameObject* Find(std::string_view nameOrPath) const;
  // The same, inactive objects included.
  GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindAllByName(std::string_view name, bool includeInactive = false) const;
  // Every object carrying the tag, in tree order; none for an empty tag.
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag, bool includeInactive = false) const;

  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (root->IsDestroying()) continue;
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& root : roots_) {
      if (root->IsDestroying()) continue;
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    }
    return found;
  }

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::size_t ObjectCount() const;

  // The steps of one frame, in the order the main loop calls them.
  void RunStarts();
  void RunFixedStep();
  void RunUpdates();
  void RunSequencesAndCalls();
  void RunLateUpdates();
  // Frees what was destroyed this frame (and delayed destroys that are due).
  void EndFrame();

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Component;

  struct Placement {
    glm::vec3 position;
    glm::quat rotation;
  };
  GameObject* Instantiate(const GameObject& original, const Placement* placement, GameObject* parent);

  struct DelayedDestroy {
    Handle<Object> target;
    bool isObject;
    double due;
  };

  // Tree changes that keep the lifecycle right.
  void AdoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);
  void OnAttached(GameObject& owner, Component& component);
  void OnEnabledChanged(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  static std::unique_ptr<GameObject> CopyTree(const GameObject& original);
  void EnterWorld(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void Schedule(Behaviour& behaviour);
  void Unschedule(Behaviour& behaviour);
  // A working behaviour is on the passes it has callbacks for.
  void JoinPasses(Behaviour& behaviour);
  void LeavePasses(Behaviour& behaviour);
  void LeavePass(Behaviour& behaviour, BehaviourList::Slot slot);
  void JoinTimedPass(Behaviour& behaviour);
  BehaviourList& ListFor(BehaviourList::Slot slot);
  void MarkDestroying(GameObject& object);
  void RunDestroyCallbacks(GameObject& object);
  void FreeObject(GameObject& object);
  void FreeComponent(Component& component);
  void SettleLists();
  // Runs one step of every started behaviour on the list that is live this
  // frame.
  void StepStarted(BehaviourList& list, void (*step)(Behaviour&));
  void FlushDestroys();

  std::vector<std::unique_ptr<GameObject>> roots_;
  // The frame's passes: who waits for Start, who has each callback, who has
  // sequences or delayed calls. Each in the order behaviours joined the world.
  std::uint64_t nextScheduleOrder_ = 1;
  BehaviourList starting_{BehaviourList::kStarting};
  BehaviourList fixedUpdates_{BehaviourList::kFixedUpdates};
  BehaviourList updates_{BehaviourList::kUpdates};
  BehaviourList lateUpdates_{BehaviourList::kLateUpdates};
  BehaviourList timed_{BehaviourList::kTimed};
  std::vector<Handle<GameObject>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<DelayedDestroy> delayed_;
};

}  // namespace gorvak
