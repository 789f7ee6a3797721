#pragma once

#include <string_view>

#include "data/DataDictionary.h"

namespace gorvak {

// The camera tables of the shared data: "Cameras" and "CameraMouseSettings".
// A missing table or set is the data's missing-key error.
class CameraSets {
 public:
  CameraSets() = delete;

  // The "Cameras" set of that name, or none.
  static const DataDictionary* FindCamera(std::string_view aSetting);
  static const DataDictionary& Camera(std::string_view aSetting);
  static const DataDictionary& MouseSettings(std::string_view aSetting);
};

}  // namespace gorvak
