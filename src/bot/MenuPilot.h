#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace gorvak {

// Takes the interface from the splash to the start of one mission as a
// player would (--from-menu): it looks at the buttons shown and clicks the
// one that leads on, through the same input a player's clicks arrive by.
// Its work ends when a mission is set up; a mission the menu will not
// start (locked on this profile) ends the run. It lives on an object kept
// across scene loads.
class MenuPilot : public Behaviour {
 public:
  // The mission whose button it presses.
  std::int32_t mission = 1;
  // Ends the run with an exit code.
  std::function<void(int code)> quit;

  // Whether the player sees an object of that name.
  using ShownTest = std::function<bool(std::string_view name)>;
  // The button that leads on towards the mission, among those shown; none
  // while nothing leads on (a panel is still opening).
  static std::optional<std::string> ButtonTowards(std::int32_t mission, const ShownTest& shown);

 protected:
  void Update() override;

 private:
  bool MissionButtonLocked() const;
  void CheckTheMissionStarted();
  void GiveUp(const std::string& why);

  double nextLook_ = 0.0;  // real time of the next look at the screen
  bool done_ = false;
};

}  // namespace gorvak
