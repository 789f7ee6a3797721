#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"

namespace gorvak {

// Returns a pooled effect to its pool once all its particles have died out.
class DestroyOnParticlesDone : public Behaviour {
 public:
  // Remembers the pool and every particle system of the object and its
  // descendants (inactive ones too), and stops them looping.
  void Initialize(const std::string& aPrefab);

 protected:
  void Update() override;

 private:
  bool AnyAlive() const;

  std::string pPrefab;
  std::vector<Handle<ParticleSystem>> pSystems;
};

}  // namespace gorvak
