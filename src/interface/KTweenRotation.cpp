#include "interface/KTweenRotation.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"

namespace gorvak {

void KTweenRotation::SetValue() {
  value = transform().eulerAngles();
  start = from;
  end = to;
}

void KTweenRotation::ObjectType() { transform().SetEulerAngles(value); }

}  // namespace gorvak
