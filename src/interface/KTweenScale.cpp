#include "interface/KTweenScale.h"

#include "interface/TweenTargets.h"
#include "platform/core/GameObject.h"

namespace gorvak {

void KTweenScale::SetValue() {
  value = transform().localScale();
  start = from;
  end = to;
}

void KTweenScale::ObjectType() { transform().SetLocalScale(value); }

}  // namespace gorvak
