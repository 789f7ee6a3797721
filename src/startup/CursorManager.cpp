/*
 * Turns one flag into releasing or capturing the application's pointer, and does nothing when the
 * game data says mobile.
 */
#include "startup/CursorManager.h"

#include "data/GameData.h"
#include "platform/app/Application.h"

namespace gorvak {

void CursorManager::SetCursor(bool aState) {
  if (GameData::Get().mobile) return;
  if (aState) {
    Application::ReleasePointer();
  } else {
    Application::CapturePointer();
  }
}

}  // namespace gorvak
