#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/GameControllers.h"
#include "platform/input/Replay.h"
#include "platform/input/VirtualInput.h"

namespace gorvak {

// Writes what the input service takes in as the steps of an input script, so
// `--replay` plays the run again. Each step carries the frame whose start
// applies it: input that arrives before a frame's input is read (the
// window's events, a script's steps) belongs to that frame, and a virtual
// press made while the frame runs to the next one.
class InputRecorder {
 public:
  explicit InputRecorder(std::ostream& out) : out_(out) {}

  void Begin(const ReplayHeader& header);
  // The end line after the run's frames; nothing is written after it, nor
  // the steps for a frame the run did not have.
  void Finish(std::uint64_t frames);

  void Key(std::uint64_t frame, int scancode, bool down);
  void MouseButton(std::uint64_t frame, int button, bool down);
  // Pixels, DY up as the look axes read it.
  void Motion(std::uint64_t frame, glm::vec2 delta);
  void Wheel(std::uint64_t frame, float steps);
  void Text(std::uint64_t frame, std::string_view text);
  void Virtual(std::uint64_t frame, const VirtualInput::Change& change);
  // Pads are read by polling: what changed since the last frame, played back
  // on the stand-in pad.
  void Controllers(std::uint64_t frame, const GameControllers& pads);

 private:
  void Step(std::uint64_t frame, const std::string& text);

  std::ostream& out_;
  bool finished_ = false;
  std::uint64_t heldFrame_ = 0;  // the frame of the steps held back
  std::string held_;
  bool padConnected_ = false;
  std::array<bool, GameControllers::kButtonCount> padHeld_{};
  std::array<float, GameControllers::kAxisCount> padAxes_{};
};

}  // namespace gorvak
