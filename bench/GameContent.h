#pragma once

// What a benchmark of the shipped content needs before its first scene:
// every class registered, the assets folder, and the template and scene
// readers; and the text of an asset file.

#include <string>

#include "platform/app/HostServices.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentFiles.h"
#include "platform/text/TextFile.h"
#include "startup/GameClasses.h"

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

}  // namespace gorvak::bench
