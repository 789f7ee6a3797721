#pragma once

#include <memory>

#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/resources/ContentFiles.h"
#include "startup/GameClasses.h"

namespace gorvak::test {

// What a fixture that runs the game's objects starts with: a headless
// engine with the host's services, every class of the host and of the game
// registered, and templates loaded from the asset tree.
inline std::unique_ptr<Engine> StartGameEngine() {
  auto engine = std::make_unique<Engine>(EngineSettings{});
  AddHostServices(*engine);
  RegisterHostClasses();
  RegisterGameClasses();
  ContentFiles::InstallTemplateLoader();
  return engine;
}

}  // namespace gorvak::test
