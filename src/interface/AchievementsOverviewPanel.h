#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTable.h"

namespace gorvak {

class Atlas;

// The medal overview: at every showing ten rows built anew, 0.1 s apart,
// in two columns of five, each with the medal's name, description and
// progress; then each obtained medal's icon, with a sound. Unobtained medals
// show no icon. Escape acts as its back button (the controller's).
class AchievementsOverviewPanel : public Behaviour {
 public:
  static const FieldTable<AchievementsOverviewPanel>& Fields();

  static constexpr int kRowCount = 10;

  std::string achievementPrefab = "Prefabs/Interface/AchievementRow_Prefab";
  // Paths below the panel (from the scene's top after "/").
  std::string achievementsOverview = "AchievementsOverview";
  std::string achievementsBackButton = "AchievementsBackButton";
  std::shared_ptr<Atlas> gorvak2AchievementsAtlas;

  void ReBuildAchievements();
  GameObject* Find(const std::string& path) const;
  bool building() const { return sequence_ != 0 && IsSequenceRunning(sequence_); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void DefineOperations(Operations& ops) override;

 private:
  Sequence AchievementsOverviewPanelSequence();
  void BuildRow(GameObject& list, int n);
  void ShowIcon(GameObject& list, int n);

  SequenceId sequence_ = 0;
};

}  // namespace gorvak
