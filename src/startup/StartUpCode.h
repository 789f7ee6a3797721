#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace gorvak {

template <class T>
class FieldTable;

// The behaviour of the object "StartUp" in the scene "StartUp", where the
// game proper begins. The first stage runs when the object is created: one
// copy per process survives every later scene load, and both data texts are
// parsed into the globals mirror. The second stage runs once, in the first
// frame in which the first three scenes of the build can be loaded: saved
// data, services, visuals, language, then the scene "Loading".
class StartUpCode : public Behaviour {
 public:
  // The fields template and scene files set by name.
  static const FieldTable<StartUpCode>& Fields();

  // Resource paths of the globals text and of the shared-data text, set in
  // the scene file.
  std::string globalsText = "Texts/Globals";
  std::string sharedText = "SharedData";

  // The second stage. It runs at most once, also when one of its steps
  // fails: a half-started game is left as it is rather than started twice.
  // After a data text failed to load it only logs that start-up stops.
  void Initialize();

  // The last step of the second stage: GameData::Get().Start, the visual
  // settings, the language, then the scene "Loading" (an error is logged
  // when it cannot be loaded and the game stays where it is).
  static void FinishStartUp();

  bool initialized() const { return pInitialized; }
  // Start-up ran in this process (kept by the game state).
  static bool ranOnce();

 protected:
  void Awake() override;
  void Update() override;
  void DefineOperations(Operations& operations) override;

 private:
  void LoadTexts();
  // Whether the build scenes 0, 1 and 2 can be loaded.
  static bool BuildScenesReady();
  // Once: which of them cannot be loaded yet (a scene not built, or still
  // streaming in).
  void ReportWaiting();
  // Pauses a running mission when the window loses or gains the focus.
  void OnApplicationFocus(bool aFocus);

  bool pInitialized = false;
  // Both data texts parsed and mirrored: without them the second stage
  // stops at once.
  bool pDataLoaded = false;
  bool pFocused = true;
  // A focus loss waits for pausing to be allowed.
  bool pausePending_ = false;
  bool pReportedWaiting = false;
};

}  // namespace gorvak
