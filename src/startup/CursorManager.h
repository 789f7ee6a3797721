#pragma once

namespace gorvak {

// The pointer's visibility. On mobile there is no pointer and nothing changes.
class CursorManager {
 public:
  CursorManager() = delete;
  // True shows the pointer and frees it; false hides it and holds it in the
  // window.
  static void SetCursor(bool aState);
};

}  // namespace gorvak
