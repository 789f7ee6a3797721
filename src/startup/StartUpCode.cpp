#include "startup/StartUpCode.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "ads/AdsScript.h"
#include "data/Data.h"
#include "data/DataError.h"
#include "platform/text/TextFile.h"
#include "data/GameData.h"
#include "data/ServiceSlot.h"
#include "data/TextLoader.h"
#include "data/UserData.h"
#include "missions/MedalsManager.h"
#include "missions/MissionManager.h"
#include "platform/app/Application.h"
#include "platform/app/CrashReport.h"
#include "platform/app/Engine.h"
#include "platform/core/FatalError.h"
#include "platform/core/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/resources/ResourceStore.h"
#include "startup/BeforeQuit.h"
#include "startup/BuildScenes.h"
#include "startup/GameState.h"
#include "startup/Languages.h"
#include "startup/MissionRunOptions.h"
#include "startup/LevelCalls.h"
#include "startup/Options.h"
#include "startup/RunOverrides.h"
#include "startup/Scripts.h"
#include "startup/WindowPlacement.h"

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

bool StartUpCode::ranOnce() { return GameState::Get().pRanOnce(); }

void StartUpCode::Awake() {
  Log::Info("[StartUpCode] Awake() called.");
  bool& pRanOnce = GameState::Get().pRanOnce();
  if (pRanOnce) {
    // The scene "StartUp" was opened again: the first copy lives on.
    gameObject().world()->Destroy(&gameObject());
    return;
  }
  pRanOnce = true;
  gameObject().world()->KeepAcrossLoads(&gameObject());
  try {
    LoadTexts();
  } catch (const std::exception& error) {
    FatalError::Report(error.what());
    return;
  }
  pDataLoaded = true;
  // Found, not got: a report written after the game state is gone (an
  // exception that left the run) still gets written.
  CrashReport::SetDetail("mission", [] {
    const GameData* game = ServiceSlot<GameData>::Find();
    const MissionManager* missions = ServiceSlot<MissionManager>::Find();
    if (!game || !missions) return std::string("none (the game state is gone)");
    return std::to_string(game->mission) + (missions->missionInProgress ? " (in progress)" : " (not started)");
  });
  // A desktop build has no editor to keep running in the background for.
  Application::SetTargetFrameRate(Data::Get().targetFrameRate);
}

void StartUpCode::LoadTexts() {
  const std::string globals = ReadText(globalsText);
  const std::string shared = ReadText(sharedText);
  try {
    Data::Get().Initialize(globals, shared);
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
  // A focus lost while pausing was not allowed (a cinematic shot, the
  // introduction) pauses once it is, if the window is still unfocused.
  if (pausePending_ && Data::Get().pausingAllowed) {
    pausePending_ = false;
    if (!Application::isFocused()) OnApplicationFocus(false);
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
  try {
    if (Data::Get().loadUserData) {
      UserData::Load();
      MissionManager::Get().LoadMissionProgress(GameData::Get().missionProgress);
    }
    WindowPlacement::Get().Apply();
    Application::SetFullScreenToggle([] { WindowPlacement::Get().ToggleFullScreen(); });
    if (Engine::HasCurrent()) Engine::Current().AddQuitHandler(StoreBeforeQuit);
    Scripts::Get().Initialize();
    FinishStartUp();
  } catch (const std::exception& error) {
    // The texts read but do not hold what the game needs (a medal table, a
    // mission set): start-up cannot finish.
    FatalError::Report(std::string("[StartUpCode] Start-up failed: ") + error.what());
  }
}

// The last step of start-up. The medals manager belongs with the game state's
// start, but the data layer cannot see the missions: it is made right after.
void StartUpCode::FinishStartUp() {
  // --platform plays this run as another platform; the globals keep theirs.
  if (const std::string& platform = MissionRunOptions::Get().platform; !platform.empty()) {
    Data::Get().platform = platform;
  }
  GameData::Get().Start();
  if (AdsScript* ads = AdsScript::EnsureInstance(World::Current())) ads->StartService();
  MedalsManager::Install();
  Options::SetVisuals();
  Languages::Init();
  RunOverrides::Get().ApplyQualityAndLanguage();
  BuildScenes::LoadIfPossible(BuildScenes::kLoading, "StartUpCode");
}

void StartUpCode::OnApplicationFocus(bool aFocus) {
  if (Data::Get().pause || Data::Get().scene != "Level" || !MissionManager::Get().missionInProgress) return;
  if (!Data::Get().pausingAllowed) {
    pausePending_ = !aFocus;
    return;
  }
  LevelCalls::PauseGame();
}

void StartUpCode::DefineOperations(Operations& operations) {
  operations.Define("Initialize", [this] { Initialize(); });
  // The focus as a window reports it: "true" gained, anything else lost.
  operations.Define("OnApplicationFocus", [this](std::string_view aFocus) { OnApplicationFocus(aFocus == "true"); });
}

const FieldTable<StartUpCode>& StartUpCode::Fields() {
  static const FieldTable<StartUpCode> table = FieldTable<StartUpCode>()
                                                   .Add("globalsText", &StartUpCode::globalsText)
                                                   .Add("sharedText", &StartUpCode::sharedText);
  return table;
}

}  // namespace gorvak
