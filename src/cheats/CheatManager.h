#pragma once

#include <string>
#include <string_view>

namespace gorvak {

// The developer cheats. They sleep until the code ("CheatText") is typed on
// the menu and ended with Return (or the data switch "Cheats" is on); then
// menu keys hand out medals, missions and cash, and mission keys make the
// hero invulnerable, end the mission, speed his gun, hide him, or drop any
// pickup five metres ahead of him. Once on they stay on for the run; nothing
// of them is saved.
//
// One plain object for the whole run, made by Scripts::Initialize and stepped
// once a frame by the level behaviour.
class CheatManager {
 public:
  // Reads this frame's typing and key releases.
  void Update();

  // What has been typed on the menu since the last Return.
  const std::string& pCheatText() const { return pCheatText_; }

 private:
  void ReadCode();
  void EndCode();
  void MenuKeys() const;
  void MissionKeys() const;
  void DropKeys() const;

  std::string pCheatText_;
};

}  // namespace gorvak
