#pragma once

// What a benchmark of the shipped content needs before its first scene:
// every class registered, the assets folder, and the template and scene
// readers; the text of an asset file; and the city opened as a mission's
// start opens it.

#include <string>

#include "data/Data.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextFile.h"
#include "startup/GameClasses.h"
#include "startup/Scripts.h"

namespace gorvak::bench {

inline void PrepareGameContent() {
  static const bool ready = [] {
    RegisterHostClasses();
    RegisterGameClasses();
    Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
    ContentFiles::InstallTemplateLoader();
    ContentFiles::RegisterSceneFiles();
    return true;
  }();
  (void)ready;
}

inline std::string ReadAsset(const std::string& path) {
  return ReadWholeFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path);
}

// The content prepared and the game's data read: before the engine is made.
inline void ReadGameData() {
  PrepareGameContent();
  Data::Get().Initialize(ReadAsset("Texts/Globals.txt"), ReadAsset("SharedData.txt"));
}

// The host's services on the engine, the start-up object kept across loads,
// the city ("Game") loaded and stepped once, and the scripts started: what
// a mission is then set up in.
inline void OpenCity(Engine& engine, LogLevel level) {
  AddHostServices(engine);
  Log::SetLevel(level);
  engine.world().KeepAcrossLoads(engine.world().CreateObject("StartUp"));
  SceneManager::LoadScene("Game");
  engine.Step();
  Scripts::Get().Initialize();
}

}  // namespace gorvak::bench
