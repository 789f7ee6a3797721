#pragma once

#include "interface/KTweener.h"

namespace gorvak {

class Camera;

// Changes a camera's field of view.
class KTweenFOV : public KTweener {
 public:
  float from = 50.0f;
  float to = 0.0f;
  float start = 50.0f;
  float end = 0.0f;
  float value = 50.0f;

  void SetValue() override;
  void ChangeValue(float factor) override;
  void ObjectType() override;
  void SetStartValue() override { start = value, end = to; }
  void SetEndValue() override { start = from, end = value; }

 private:
  Camera* camera() const;
};

}  // namespace gorvak
