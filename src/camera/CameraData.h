#pragma once

#include <cstdint>
#include <string>

#include "camera/CameraStates.h"
#include "camera/CameraValue.h"
#include "data/RecordFields.h"

namespace gorvak {

// The state of one camera: its number, what it does, which "Cameras" set is
// applied, its frame clock and its shake. Filled from the set by field name;
// fields the set does not name keep their values.
struct CameraData {
  bool allowInput = false;
  std::int32_t id = 0;
  CameraStates state = CameraStates::Follow;
  std::string settings = "Default";
  bool useUnscaledDeltaTime = false;
  float deltaTime = 0.01f;
  float lastframe = 0.0f;     // real seconds since start-up at the previous frame
  float currentframe = 0.0f;  // the same at this frame
  float myDelta = 0.0f;       // currentframe - lastframe
  bool shake = true;
  float shakeIntensity = 0.0f;  // degrees; anybody may raise it, the camera decays it

  // What data fills and code reads and writes by name.
  static const RecordFields<CameraData>& DataFields();
};

}  // namespace gorvak
