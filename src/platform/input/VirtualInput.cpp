/*
 * Keeps named buttons and axes in two copies: the one that callers change at any time, and the one
 * that the queries read, which BeginFrame refreshes. Calls that change nothing return early, so
 * the listener hears of real changes only, and hears of them at once rather than at the next
 * frame. Unlike a button's edges, an axis value stays from frame to frame until it is set again or
 * cleared.
 */
#include "platform/input/VirtualInput.h"

namespace gorvak {

void VirtualInput::PressButton(std::string_view name) {
  // Creates the entry on first use. Releasing does not remove it, since BeginFrame still has to
  // deliver the release edge from it.
  Button& b = buttons_[std::string(name)];
  if (b.heldNext) return;
  b.heldNext = true;
  // The latch outlives a release before the next frame: press then release gives pressed and
  // released both true, with held false.
  b.pressedLatched = true;
  Tell(Change::Kind::Press, name);
}

void VirtualInput::ReleaseButton(std::string_view name) {
  const auto it = buttons_.find(name);
  if (it == buttons_.end() || !it->second.heldNext) return;
  it->second.heldNext = false;
  it->second.releasedLatched = true;
  Tell(Change::Kind::Release, name);
}

void VirtualInput::SetAxis(std::string_view name, float value) {
  const auto it = axesNext_.find(name);
  // The entry must exist for this shortcut, so setting a new axis to 0 still counts as a change.
  if (it != axesNext_.end() && it->second == value) return;
  axesNext_[std::string(name)] = value;
  axesChanged_ = true;
  Tell(Change::Kind::SetAxis, name, value);
}

void VirtualInput::ClearAxis(std::string_view name) {
  const auto it = axesNext_.find(name);
  if (it == axesNext_.end()) return;
  const std::string cleared = it->first;  // name may view the key that the erase frees
  axesNext_.erase(it);
  axesChanged_ = true;
  Tell(Change::Kind::ClearAxis, cleared);
}

void VirtualInput::Tell(Change::Kind kind, std::string_view name, float value) const {
  if (listener_) listener_(Change{kind, std::string(name), value});
}

void VirtualInput::ReleaseAll() {
  for (auto& [name, button] : buttons_) {
    // ReleaseButton looks the name up and alters the entry in place, so this loop's iterator stays
    // valid.
    if (button.heldNext) ReleaseButton(name);
  }
  while (!axesNext_.empty()) {
    const std::string name = axesNext_.begin()->first;  // a copy: the erase frees the key
    ClearAxis(name);
  }
}

void VirtualInput::BeginFrame() {
  for (auto& [name, b] : buttons_) {
    b.held = b.heldNext;
    b.pressed = b.pressedLatched;
    b.released = b.releasedLatched;
    b.pressedLatched = false;
    b.releasedLatched = false;
  }
  // The map is copied only after a change; otherwise the values read last frame still hold.
  if (axesChanged_) axes_ = axesNext_;
  axesChanged_ = false;
}

const VirtualInput::Button* VirtualInput::FindButton(std::string_view name) const {
  // Looks up without inserting, so asking about an unknown button adds no entry and reads as not
  // pressed.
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
  // No value is distinct from 0: an axis set to 0 returns 0, a cleared one returns none.
  if (it == axes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace gorvak
