#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gorvak {

namespace {

std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

constexpr glm::vec2 kDirections[4] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};

}  // namespace

const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::OnEnable() {
  Registry().push_back(this);
  ApplyTint();
}

void Selectable::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  hovered_ = pressed_ = false;
  ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Selectable::IsSelectable() const { return interactable_ && isActiveAndEnabled() && !IsDestroying(); }

Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  if (pressed_ && hovered_) return State::Pressed;
  if (hovered_ || selected_) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::tinted() const {
  // A copy made from a template still names the template's graphic; only one
  // in the same world as this selectable counts.
  Graphic* chosen = targetGraphic.get();
  if (chosen && chosen->attached() && attached() && chosen->gameObject().world() == gameObject().world()) return chosen;
  return attached() ? gameObject().GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() const {
  Graphic* graphic = tinted();
  if (!graphic) return;
  const Color tints[4] = {normalColor, highlightedColor, pressedColor, disabledColor};
  graphic->SetTint(tints[static_cast<int>(state())]);
}

glm::vec2 Selectable::CanvasCenter() const {
  const RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return glm::vec2(transform().position());
  const auto corners = rect->CanvasCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
  if (navigation == Navigation::None) return nullptr;
  if (navigation == Navigation::Explicit) {
    const Handle<Selectable> targets[4] = {selectOnLeft, selectOnUp, selectOnRight, selectOnDown};
    Selectable* target = targets[static_cast<int>(direction)].get();
    return target && target->IsSelectable() ? target : nullptr;
  }
  // The nearest one ahead, favouring those straight ahead over those to the side.
  const glm::vec2 axis = kDirections[static_cast<int>(direction)];
  const glm::vec2 from = CanvasCenter();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* other : All()) {
    if (other == this || !other->IsSelectable() || other->navigation == Navigation::None) continue;
    const glm::vec2 offset = other->CanvasCenter() - from;
    const float ahead = glm::dot(offset, axis);
    if (ahead <= 0.0f) continue;
    const float score = ahead / glm::dot(offset, offset);
    if (score > bestScore) {
      bestScore = score;
      best = other;
    }
  }
  return best;
}

void Selectable::OnPointerEnter() {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit() {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnPointerDown() {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp() {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyTint();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyTint();
}

}  // namespace gorvak
