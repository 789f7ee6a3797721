#pragma once

#include <array>
#include <string>
#include <vector>

namespace gorvak {

// The connected game controllers, through SDL's game-controller layer and
// its mapping database, so any mapped pad reads with the same button and
// stick names. Controllers come and go while the game runs: each frame looks
// for new devices and lets go of unplugged ones.
class GameControllers {
 public:
  // SDL's counts of controller buttons and axes, checked where SDL is seen.
  static constexpr int kButtonCount = 21;
  static constexpr int kAxisCount = 6;

  GameControllers();
  ~GameControllers();
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // Adds mappings in SDL's text form from a file; returns how many, or -1
  // (and logs why) when the file cannot be read.
  static int AddMappingsFromFile(const std::string& path);

  // Picks up plugged and unplugged devices and reads every controller.
  void BeginFrame();

  // Over all controllers: held on any, and the strongest deflection.
  bool ButtonHeld(int button) const;
  bool ButtonPressedThisFrame(int button) const;
  bool ButtonReleasedThisFrame(int button) const;
  // Sticks -1..1 with SDL's sense (down and right positive), triggers 0..1.
  float AxisValue(int axis) const;

  // The stand-in pad of scripted runs: once connected it reads like one more
  // controller, its buttons held as the script sets them. Its events carry
  // kStandInId as the device.
  static constexpr const char* kStandInName = "Stand-in pad";
  static constexpr int kStandInId = -1;
  void ConnectStandIn();
  bool standInConnected() const { return standIn_; }
  void SetStandInButton(int button, bool held);
  // A stick or trigger of the stand-in, with SDL's sense and range.
  void SetStandInAxis(int axis, float value);

  // Names of the connected controllers, in the order they were connected.
  std::vector<std::string> Names() const;
  std::size_t count() const;

 private:
  struct Pad;

  void OpenNewDevices();
  void CloseUnplugged();
  void ReadState();

  std::vector<Pad> pads_;
  std::array<bool, kButtonCount> held_{};
  std::array<bool, kButtonCount> heldBefore_{};
  std::array<float, kAxisCount> axes_{};
  bool started_ = false;
  bool standIn_ = false;
  std::array<bool, kButtonCount> standInHeld_{};
  std::array<float, kAxisCount> standInAxes_{};
};

}  // namespace gorvak
