#include "bot/MenuPilot.h"

#include <iostream>
#include <string_view>

#include "data/GameData.h"
#include "missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerTargets.h"
#include "platform/ui/Button.h"

namespace gorvak {

namespace {

// How often it looks, and how long the interface gets to answer a click
// (a page opens 1.5 s after its button), in real seconds.
constexpr double kLookSeconds = 0.25;
constexpr double kAfterClickSeconds = 1.75;

// Mission select shows ten missions a page, on three pages.
constexpr std::int32_t kMissionsPerPage = 10;
constexpr std::int32_t kMissionButtons = 30;

// The buttons on the way to mission select, the first one shown wins: the
// rating panel covers everything, play is offered once the title show ends,
// which the skip button ends at once.
constexpr std::string_view kOnTheWay[] = {"RateCloseButton", "PlayButton", "MenuSkipButton"};

bool Shown(std::string_view name) {
  const InputSystem* input = InputSystem::Current();
  const PointerTargets* targets = input ? input->pointerTargets() : nullptr;
  return targets && targets->ShownCentre(name).has_value();
}

std::int32_t PageOf(std::int32_t mission) { return (mission - 1) / kMissionsPerPage; }

// The page shown is told by the first mission button on it; none when it
// is the mission's page (its button is still being built).
std::optional<std::string> PageTowards(std::int32_t mission, const MenuPilot::ShownTest& shown) {
  for (std::int32_t first = 1; first <= kMissionButtons; ++first) {
    if (!shown(std::to_string(first))) continue;
    if (PageOf(first) == PageOf(mission)) return std::nullopt;
    const char* page = PageOf(first) < PageOf(mission) ? "NextPageButton" : "PreviousPageButton";
    return shown(page) ? std::optional<std::string>(page) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> MenuPilot::ButtonTowards(std::int32_t mission, const ShownTest& shown) {
  if (shown(kOnTheWay[0])) return std::string(kOnTheWay[0]);
  const std::string missionButton = std::to_string(mission);
  if (shown(missionButton)) return missionButton;
  if (std::optional<std::string> page = PageTowards(mission, shown)) return page;
  for (const std::string_view name : kOnTheWay) {
    if (shown(name)) return std::string(name);
  }
  return std::nullopt;
}

void MenuPilot::Update() {
  if (done_) return;
  if (MissionManager::Get().missionState != MissionState::None) return CheckTheMissionStarted();
  const double now = Time::realtimeSinceStartup();
  if (now < nextLook_) return;
  nextLook_ = now + kLookSeconds;
  const std::optional<std::string> button = ButtonTowards(mission, Shown);
  if (!button) return;
  if (*button == std::to_string(mission) && MissionButtonLocked())
    return GiveUp("its button in mission select is locked");
  InputSystem* input = InputSystem::Current();
  if (!input || !input->ClickShown(*button)) return;
  Log::Info("[MenuPilot] Clicked " + *button);
  nextLook_ = now + kAfterClickSeconds;
}

// A locked mission shows its number without a button to press.
bool MenuPilot::MissionButtonLocked() const {
  const GameObject* shown = World::Current().Find(std::to_string(mission));
  const Button* button = shown ? shown->GetComponent<Button>() : nullptr;
  return !button || !button->interactable();
}

// With one mission open, play starts it without mission select.
void MenuPilot::CheckTheMissionStarted() {
  done_ = true;
  const MissionData* started = MissionManager::Get().missionData.get();
  if (started && started->mission == mission) {
    Log::Info("[MenuPilot] Mission " + std::to_string(mission) + " started from the menu");
    return;
  }
  GiveUp("the menu started mission " + (started ? std::to_string(started->mission) : std::string("none")) + " instead");
}

void MenuPilot::GiveUp(const std::string& why) {
  done_ = true;
  const std::string message =
      "--from-menu --mission " + std::to_string(mission) + ": " + why +
      " (missions unlocked on this profile: " + std::to_string(GameData::Get().unlockedMissions) + ")";
  Log::Error("[MenuPilot] " + message);
  std::cerr << "gorvak: " << message << '\n';
  if (quit) quit(1);
}

}  // namespace gorvak
