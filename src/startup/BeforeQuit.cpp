#include "startup/BeforeQuit.h"

#include "data/Data.h"
#include "data/UserData.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "startup/WindowPlacement.h"

namespace gorvak {

void StoreBeforeQuit() {
  const bool windowChanged = WindowPlacement::Get().TakeChangesIntoData();
  // A run that did not load the saved data must not overwrite it.
  if (!Data::Get().loadUserData) {
    Log::Info("[BeforeQuit] Quitting without the saved data: nothing is stored");
    return;
  }
  if (MissionManager::Get().missionInProgress) {
    // Closing the window leaves a running mission as quitting it does: the
    // mission is aborted, which books and saves its record, and the window's
    // changes are saved with it.
    Log::Info("[BeforeQuit] Storing the mission progress before quitting");
    MissionManager::Get().AbortMission();
    return;
  }
  if (!windowChanged) {
    Log::Info("[BeforeQuit] Quitting: nothing changed that is not stored yet");
    return;
  }
  Log::Info("[BeforeQuit] Storing the window's size and place before quitting");
  UserData::Save();
}

}  // namespace gorvak
