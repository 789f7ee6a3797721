#pragma once

#include <glm/glm.hpp>

#include "data/RecordFields.h"

namespace gorvak {

// How look input turns a follow camera: which axes it reads, how far the
// vertical angle may go and how strongly each axis counts. Filled from a
// "CameraMouseSettings" set; x and y are the look of the running camera.
struct CameraMouseSettings {
  bool invertMouse = false;  // always GameData::Get().invertMouse
  bool mouseLookX = false;
  bool mouseLookY = false;
  glm::vec2 mouseLookYLimit{0.0f, 0.0f};  // lowest (x) and highest (y) vertical angle, degrees
  glm::vec2 mouseSensitivity{1.0f, 1.0f};
  float x = 0.0f;        // yaw turn of this frame, degrees
  float y = 0.0f;        // vertical look angle, degrees (the hero bends its upper body by it)
  float storedY = 0.0f;  // y when the vertical input last rested

  static const RecordFields<CameraMouseSettings>& DataFields();
};

}  // namespace gorvak
