#pragma once

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The hero's power: one object per hero, made from its data and stepped
// every frame with the power button. The base has no effect; a kind
// overrides what it changes.
class Power {
 public:
  virtual ~Power() = default;

  // The class name once initialised ("PowerSlowMo").
  std::string type = "Default";

  // Takes the class name as type, then the kind's own set-up.
  void Initialize(GameObject& aParent);

  virtual void InitializeSpecific(GameObject& aParent);
  // Once per frame; returns whether the power counts as on this frame.
  virtual bool Update(bool aPowerOn);
  virtual void UpdateEffects();
  virtual void Destroy();

 protected:
  virtual std::string_view ClassName() const { return "Power"; }
  // The object the power hangs on (the hero's), empty once it is gone.
  GameObject* Parent() const { return parent_.get(); }
  // Whether the owner is there and takes input now.
  bool OwnerAllowsInput() const;

 private:
  Handle<GameObject> parent_;
};

}  // namespace gorvak
