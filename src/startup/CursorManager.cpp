#include "startup/CursorManager.h"

#include "data/GameData.h"
#include "platform/app/Application.h"

namespace gorvak {

void CursorManager::SetCursor(bool aState) {
  if (GameData::Get().mobile) return;
  Application::SetCursorVisible(aState);
  Application::SetCursorLocked(!aState);
}

}  // namespace gorvak
