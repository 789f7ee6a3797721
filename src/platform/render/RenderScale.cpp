#include "platform/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace gorvak {

namespace {

// A frame this much over the budget is slow; this much under leaves room.
constexpr double kSlow = 1.1;
constexpr double kRoom = 0.75;

// To the nearest step, so repeated steps do not drift.
float Rounded(float share) { return std::round(share / RenderScale::kStep) * RenderScale::kStep; }

}  // namespace

void RenderScale::SetSetting(float share) {
  setting_ = share <= kAutomatic ? kAutomatic : std::clamp(share, kSmallest, 1.0f);
  current_ = setting_ == kAutomatic ? 1.0f : setting_;
  count_ = 0;
}

void RenderScale::SetMayLower(bool software) {
  mayLower_ = software;
  if (!mayLower_ && setting_ == kAutomatic) current_ = 1.0f;
}

float RenderScale::Record(double frameSeconds) {
  if (setting_ != kAutomatic || !mayLower_) return current_;
  times_[count_++] = frameSeconds;
  if (count_ < kWindow) return current_;
  count_ = 0;
  const double median = MedianOfWindow();
  if (median > kBudgetSeconds * kSlow) {
    current_ = Rounded(std::max(kSmallest, current_ - kStep));
  } else if (median < kBudgetSeconds * kRoom) {
    current_ = Rounded(std::min(1.0f, current_ + kStep));
  }
  return current_;
}

double RenderScale::MedianOfWindow() {
  std::array<double, kWindow> sorted = times_;
  std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
  return sorted[kWindow / 2];
}

}  // namespace gorvak
