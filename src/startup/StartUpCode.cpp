#include "startup/StartUpCode.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "data/Data.h"
#include "data/DataError.h"
#include "platform/text/TextFile.h"
#include "data/GameData.h"
#include "data/TextLoader.h"
#include "data/UserData.h"
#include "missions/MissionManager.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "startup/LevelCalls.h"
#include "startup/Scripts.h"

namespace gorvak {

namespace {

std::string ReadText(const std::string& aPath) {
  const std::optional<std::string> text = ResourceStore::LoadText(aPath);
  if (!text) throw std::runtime_error("[StartUpCode] The data text " + aPath + " cannot be read.");
  return std::string(StripUtf8Bom(*text));
}

// Which of the two texts a format error came from: the globals are read
// first, so when they parse on their own the shared text is at fault.
bool ParsesOnItsOwn(const std::string& aText) {
  DataDictionary scratch;
  try {
    TextLoader::LoadText(aText, scratch);
  } catch (const DataFormatError&) {
    return false;
  }
  return true;
}

}  // namespace

void StartUpCode::Awake() {
  Log::Info("[StartUpCode] Awake() called.");
  if (pRanOnce) {
    // The scene "StartUp" was opened again: the first copy lives on.
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  pRanOnce = true;
  gameObject().world()->KeepAcrossLoads(&gameObject());
  LoadTexts();
  pDataLoaded = true;
  // A desktop build has no editor to keep running in the background for.
  Application::SetTargetFrameRate(Data::targetFrameRate);
}

void StartUpCode::LoadTexts() {
  const std::string globals = ReadText(globalsText);
  const std::string shared = ReadText(sharedText);
  try {
    Data::Initialize(globals, shared);
  } catch (const DataFormatError& error) {
    const std::string& file = ParsesOnItsOwn(globals) ? sharedText : globalsText;
    throw DataError("[StartUpCode] " + file + ":" + std::to_string(error.line()) + ":" +
                    std::to_string(error.column()) + ": " + error.what());
  } catch (const DataError& error) {
    throw DataError("[StartUpCode] " + globalsText + ": " + error.what());
  }
}

bool StartUpCode::BuildScenesReady() {
  return SceneManager::CanLoadScene(0) && SceneManager::CanLoadScene(1) && SceneManager::CanLoadScene(2);
}

void StartUpCode::ReportWaiting() {
  if (pReportedWaiting) return;
  pReportedWaiting = true;
  std::string missing;
  const std::vector<std::string>& build = SceneManager::BuildList();
  for (int index = 0; index < 3; ++index) {
    if (SceneManager::CanLoadScene(index)) continue;
    const auto at = static_cast<std::size_t>(index);
    missing += " " + std::to_string(index) + (at < build.size() ? " (" + build[at] + ")" : std::string(" (none)"));
  }
  Log::Warning("[StartUpCode] Waiting for the build scenes to become loadable:" + missing);
}

void StartUpCode::Update() {
  if (!pInitialized) {
    if (BuildScenesReady()) {
      Initialize();
    } else {
      ReportWaiting();
    }
  }
  const bool focused = Application::isFocused();
  if (focused != pFocused) {
    pFocused = focused;
    OnApplicationFocus(focused);
  }
}

void StartUpCode::Initialize() {
  Log::Info("[StartUpCode] Initialize() called.");
  if (pInitialized) return;
  pInitialized = true;
  if (!pDataLoaded) {
    // The game would run on half its data: start-up ends with the error the
    // first stage logged.
    Log::Error("[StartUpCode] Initialize: the data texts did not load; start-up stops here.");
    return;
  }
  if (Data::loadUserData) {
    UserData::Load();
    MissionManager::LoadMissionProgress(GameData::missionProgress);
  }
  Scripts::Initialize();
  GameData::Start();
}

void StartUpCode::OnApplicationFocus(bool) {
  if (Data::pause || Data::scene != "Level" || !MissionManager::missionInProgress) return;
  LevelCalls::PauseGame();
}

void StartUpCode::DefineOperations(Operations& operations) {
  operations.Define("Initialize", [this] { Initialize(); });
  // The focus as a window reports it: "true" gained, anything else lost.
  operations.Define("OnApplicationFocus", [this](std::string_view aFocus) { OnApplicationFocus(aFocus == "true"); });
}

}  // namespace gorvak
