#include "bot/BotInput.h"

#include "platform/input/VirtualInput.h"

namespace gorvak {

BotInput::BotInput(VirtualInput* layer) : layer_(layer) {}

void BotInput::SetAxis(std::string_view name, float value) {
  if (!layer_) return;
  layer_->SetAxis(name, value);
  axes_.emplace(name);
}

// The layer's own state counts: the interface lets go of the touch buttons
// at times (a mission's end), and a button let go there is pressed again.
void BotInput::Hold(std::string_view name, bool held) {
  if (!layer_) return;
  const bool down = layer_->ButtonHeld(name);
  if (held) {
    if (!down) layer_->PressButton(name);
    held_.emplace(name);
  } else {
    if (down && held_.count(name) > 0) layer_->ReleaseButton(name);
    if (const auto found = held_.find(name); found != held_.end()) held_.erase(found);
  }
}

void BotInput::Tap(std::string_view name) {
  if (held(name)) return;
  Hold(name, true);
  tapped_.emplace(name);
}

void BotInput::BeginFrame() {
  for (const std::string& name : tapped_) Hold(name, false);
  tapped_.clear();
}

void BotInput::ReleaseAll() {
  while (!held_.empty()) Hold(*held_.begin(), false);
  tapped_.clear();
  if (!layer_) return;
  for (const std::string& name : axes_) layer_->ClearAxis(name);
  axes_.clear();
}

}  // namespace gorvak
