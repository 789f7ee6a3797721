#pragma once

#include <set>
#include <string>
#include <string_view>

namespace gorvak {

class VirtualInput;

// What the bot presses: the virtual layer's named axes and buttons, the same
// names a player's keys, mouse and pad drive. The bot never touches the game
// any other way. Only changes reach the layer, so a recording of the run
// holds a step per change, not one per frame.
class BotInput {
 public:
  // The move axes, -1 to 1: "Horizontal" (right) and "Vertical" (forward).
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kVertical = "Vertical";
  // The look axes, in the units of a mouse's motion.
  static constexpr std::string_view kLookX = "Mouse X";
  static constexpr std::string_view kLookY = "Mouse Y";
  static constexpr std::string_view kFire = "Fire1";
  static constexpr std::string_view kThrow = "Fire2";
  static constexpr std::string_view kJump = "Jump";
  static constexpr std::string_view kUse = "Use";
  static constexpr std::string_view kBulletTime = "GorvakTime";
  static constexpr std::string_view kNextWeapon = "NextPrimaryWeapon";
  static constexpr std::string_view kPreviousWeapon = "PreviousPrimaryWeapon";

  // None: every call does nothing (no input service).
  explicit BotInput(VirtualInput* layer);

  void SetAxis(std::string_view name, float value);
  // Held from now until let go.
  void Hold(std::string_view name, bool held);
  // Pressed for one frame: held now and let go at the next BeginFrame, so a
  // reader of "pressed this frame" (or "held") sees it in one frame.
  void Tap(std::string_view name);
  // Lets go of the taps of the last frame.
  void BeginFrame();
  // Every axis back to rest and every button let go.
  void ReleaseAll();

  bool held(std::string_view name) const { return held_.count(std::string(name)) > 0; }

 private:
  VirtualInput* layer_;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> axes_;
  std::set<std::string, std::less<>> tapped_;
};

}  // namespace gorvak
