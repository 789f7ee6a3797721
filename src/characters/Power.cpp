#include "characters/Power.h"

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

bool Power::OwnerAllowsInput() const { return Parent() != nullptr; }

}  // namespace gorvak
