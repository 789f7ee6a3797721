/*
 * Supplies the defaults a kind of power inherits, and the set-up they share. Parent and type are
 * filled before InitializeSpecific, so a kind's own set-up can already use both.
 */
#include "characters/Power.h"

#include "characters/Character.h"

namespace gorvak {

void Power::Initialize(GameObject& aParent) {
  parent_ = Handle<GameObject>(&aParent);
  type = std::string(ClassName());
  InitializeSpecific(aParent);
}

void Power::InitializeSpecific(GameObject&) {}

bool Power::Update(bool) { return false; }

void Power::UpdateEffects() {}

void Power::Destroy() {}

bool Power::OwnerAllowsInput() const {
  const GameObject* parent = Parent();
  const Character* owner = parent != nullptr ? parent->GetComponent<Character>() : nullptr;
  return owner != nullptr && owner->allowInput && !owner->IsDead();
}

}  // namespace gorvak
