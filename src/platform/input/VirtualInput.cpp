#include "platform/input/VirtualInput.h"

namespace gorvak {

void VirtualInput::PressButton(std::string_view name) {
  Button& b = buttons_[std::string(name)];
  if (b.held) return;
  b.held = true;
  b.pressedLatched = true;
}

void VirtualInput::ReleaseButton(std::string_view name) {
  const auto it = buttons_.find(name);
  if (it == buttons_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.releasedLatched = true;
}

void VirtualInput::SetAxis(std::string_view name, float value) { axes_[std::string(name)] = value; }

void VirtualInput::ClearAxis(std::string_view name) {
  if (const auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

void VirtualInput::ReleaseAll() {
  for (auto& [name, button] : buttons_) {
    if (button.held) ReleaseButton(name);
  }
  axes_.clear();
}

void VirtualInput::BeginFrame() {
  for (auto& [name, b] : buttons_) {
    b.pressed = b.pressedLatched;
    b.released = b.releasedLatched;
    b.pressedLatched = false;
    b.releasedLatched = false;
  }
}

const VirtualInput::Button* VirtualInput::FindButton(std::string_view name) const {
  const auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

bool VirtualInput::ButtonHeld(std::string_view name) const {
  const Button* b = FindButton(name);
  return b && b->held;
}

bool VirtualInput::ButtonPressedThisFrame(std::string_view name) const {
  const Button* b = FindButton(name);
  return b && b->pressed;
}

bool VirtualInput::ButtonReleasedThisFrame(std::string_view name) const {
  const Button* b = FindButton(name);
  return b && b->released;
}

std::optional<float> VirtualInput::Axis(std::string_view name) const {
  const auto it = axes_.find(name);
  if (it == axes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace gorvak
