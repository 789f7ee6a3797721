/*
 * Declares a tween of a camera's field of view that overrides ChangeValue as well, so that nothing
 * is computed while the Camera is absent.
 */
#pragma once

#include "interface/KTweenValue.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Camera;

// Changes a camera's field of view.
class KTweenFOV : public KTweenValue<float> {
 public:
  static const FieldTable<KTweenFOV>& Fields();

  KTweenFOV() : KTweenValue(50.0f, 0.0f, 50.0f, 0.0f, 50.0f) {}


  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;

 private:
  Camera* camera() const;
};

}  // namespace gorvak
