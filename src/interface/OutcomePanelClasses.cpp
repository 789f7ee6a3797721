/*
 * Binds each panel class to the name it is created by. The strings have to match those in the
 * scene and template files, so renaming a class must leave its string unchanged.
 */
#include "interface/OutcomePanelClasses.h"

#include "interface/AchievementsOverviewPanel.h"
#include "interface/EndGamePanel.h"
#include "interface/GameOverPanel.h"
#include "interface/ResultsPanel.h"
#include "interface/ShopPanel.h"
#include "platform/core/ComponentRegistry.h"

namespace gorvak {

void RegisterOutcomePanelClasses() {
  ComponentRegistry::Register<ShopPanel>("ShopPanel");
  ComponentRegistry::Register<ResultsPanel>("ResultsPanel");
  ComponentRegistry::Register<GameOverPanel>("GameOverPanel");
  ComponentRegistry::Register<EndGamePanel>("EndGamePanel");
  ComponentRegistry::Register<AchievementsOverviewPanel>("AchievementsOverviewPanel");
}

}  // namespace gorvak
