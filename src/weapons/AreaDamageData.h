#pragma once

#include <glm/glm.hpp>

#include "data/RecordFields.h"

namespace gorvak {

// One entry of "AreaDamage": a sphere that grows from `start` to `end`
// metres over `lifeTime` seconds while its damage falls to nothing. The
// values at creation are kept aside when it is made; data never sets them.
struct AreaDamageData {
  glm::vec3 position{0.0f};  // the centre
  float damage = 10.0f;      // dealt now
  float strength = 5.0f;     // push
  float start = 3.0f;        // radius at creation
  float end = 15.0f;         // radius at the end of its life
  float radius = 3.0f;       // now
  float size = 0.0f;         // end - start
  float lifeTime = 0.3f;     // seconds left
  float lifePercentage = 1.0f;

  float sourceDamage() const { return sourceDamage_; }
  float sourceLifeTime() const { return sourceLifeTime_; }
  // Takes the values read from data as those at creation (AddAreaDamage).
  void Begin(const glm::vec3& aPosition);

  static const RecordFields<AreaDamageData>& DataFields();

 private:
  float sourceDamage_ = 10.0f;
  float sourceLifeTime_ = 0.3f;
};

}  // namespace gorvak
