#pragma once

#include <filesystem>
#include <string>

#include "TestTempDir.h"
#include "data/Data.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "platform/storage/PersistentStore.h"
#include "startup/GameState.h"

namespace gorvak::test {

// Writes the save of a player who has unlocked `unlocked` missions into the
// profile folder, as the game itself saves it (the shipped globals with that
// count), so a run on the profile starts from there.
inline void WriteProfileWithMissions(const std::filesystem::path& profile, int unlocked) {
  std::filesystem::create_directories(profile);
  GameState state;
  Data::Get().Initialize(ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"),
                         ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt"));
  GameData::Get().unlockedMissions = unlocked;
  PersistentStore::Open((profile / PersistentStore::kFileName).string());
  UserData::Save();
  PersistentStore::OpenInMemory();
}

}  // namespace gorvak::test
