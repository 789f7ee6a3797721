#include "platform/input/VirtualInput.h"

namespace gorvak {

void VirtualInput::PressButton(std::string_view name) {
  Button& b = buttons_[std::string(name)];
  if (b.held) return;
  b.held = true;
  b.pressedLatched = true;
  Tell(Change::Kind::Press, name);
}

void VirtualInput::ReleaseButton(std::string_view name) {
  const auto it = buttons_.find(name);
  if (it == buttons_.end() || !it->second.held) return;
  it->second.held = false;
  it->second.releasedLatched = true;
  Tell(Change::Kind::Release, name);
}

void VirtualInput::SetAxis(std::string_view name, float value) {
  const auto it = axes_.find(name);
  if (it != axes_.end() && it->second == value) return;
  axes_[std::string(name)] = value;
  Tell(Change::Kind::SetAxis, name, value);
}

void VirtualInput::ClearAxis(std::string_view name) {
  const auto it = axes_.find(name);
  if (it == axes_.end()) return;
  const std::string cleared = it->first;  // name may view the key that the erase frees
  axes_.erase(it);
  Tell(Change::Kind::ClearAxis, cleared);
}

void VirtualInput::Tell(Change::Kind kind, std::string_view name, float value) const {
  if (listener_) listener_(Change{kind, std::string(name), value});
}

void VirtualInput::ReleaseAll() {
  for (auto& [name, button] : buttons_) {
    if (button.held) ReleaseButton(name);
  }
  while (!axes_.empty()) {
    const std::string name = axes_.begin()->first;  // a copy: the erase frees the key
    ClearAxis(name);
  }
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
