#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Atlas;
struct MissionData;

// Mission select: ten missions a page on three pages, each button with its
// number, title, description, target icon and the player's marks
// (completed, score beaten, time beaten, hidden package found). A mission
// is locked above the unlocked ones, above the last mission of the loop and
// when the data has no entry for it; a locked one is greyed out and never
// starts. Choosing an unlocked one starts it.
class MissionSelectPanel : public Behaviour {
 public:
  static const FieldTable<MissionSelectPanel>& Fields();

  static constexpr int kMissionsPerPage = 10;

  std::string missionButtonPrefab = "Prefabs/Interface/MissionButton_Prefab";
  std::string missionLockedButtonPrefab = "Prefabs/Interface/MissionLockedButton_Prefab";
  std::string missionList = "MissionList";
  std::string missionSelectBackButton = "MissionSelectBackButton";
  std::string previousPageButton = "PreviousPageButton";
  std::string nextPageButton = "NextPageButton";
  std::int32_t currentPage = 1;
  std::int32_t totalPages = 3;
  // The record of the button built last, filled afresh for each button.
  std::shared_ptr<MissionData> missionData;
  std::shared_ptr<Atlas> gorvak2TargetsAtlas;

  void OnButton(const std::string& aButtonName);
  void OnClick(GameObject* anObject);
  void ReBuildMissions();
  // Whether mission n can be started: unlocked, within the loop, with data.
  static bool IsPlayable(int n);

  bool building() const { return sequence_ != 0 && IsSequenceRunning(sequence_); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence MissionSelectPanelSequence();
  void StartBuilding();
  void BuildButton(int i, int n);
  void MarkProgress(GameObject& button, int n, const MissionData& fromData) const;
  GameObject* Find(const std::string& path) const;
  void Show(const std::string& path, bool shown) const;

  bool shownBefore_ = false;
  bool built_ = false;
  SequenceId sequence_ = 0;
};

}  // namespace gorvak
