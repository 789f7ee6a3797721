#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace gorvak {

// The in-game HUD on the panel "GamePanel". Shown by the interface when the
// game starts, it plays the mission's introduction ("GET READY !", the
// mission's card and goals, the go sign), starts the game music and then
// the mission. It registers as Scripts::Get().gamePanel.
//
// The cards are found by path below the panel (layout fields "getReady",
// "go", "mission", "progress"); the rest of the HUD hangs below the same
// panel and is shown and hidden as a whole by GamePanelObjectsSetActive.
class GamePanel : public Behaviour {
 public:
  static const FieldTable<GamePanel>& Fields();

  // Paths below the panel.
  std::string getReadyPath = "GetReady";
  std::string goPath = "Go";
  std::string missionPath = "Mission";
  std::string progressPath = "Progress";
  // The children GamePanelObjectsSetActive shows and hides together: the
  // HUD's boxes, bars and texts, by name.
  std::vector<std::string> hudObjects{"Weapon", "Crosshair",  "Gadgets", "Controls", "PickUpCards",
                                      "Score",  "Cash",       "Message", "Target",   "Time",
                                      "Player", "BulletTime", "Health",  "Hit",      "Minimap"};

  bool gamePanelSequenceInProgress = false;
  std::string currentWeapon;
  std::string oldWeapon;

  // Every direct child but the introduction's cards.
  void GamePanelObjectsSetActive(bool state);
  // Fills the goals card from the stored record of the current mission.
  void CheckProgress(GameObject& progress);

  // The game's seconds of the introduction: get ready, the cards, the gap,
  // get ready again, the go sign.
  static constexpr float kGetReadySeconds = 1.0f;
  static constexpr float kCardsSeconds = 3.5f;
  static constexpr float kGapSeconds = 0.5f;
  static constexpr float kReadySeconds = 2.0f;
  static constexpr float kGoSeconds = 3.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Sequence GamePanelSequence();
  void EndSequence();
  void StartMissionOnce();
  void StartGameMusic();
  GameObject* Card(const std::string& path) const;

  Handle<GameObject> getReady_;
  Handle<GameObject> go_;
  Handle<GameObject> mission_;
  Handle<GameObject> progress_;
  bool interrupted_ = false;
  bool musicStarted_ = false;
};

}  // namespace gorvak
