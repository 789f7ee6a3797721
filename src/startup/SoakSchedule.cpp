/*
 * Steps through a list of missions, repeating failed ones and counting plays.
 */
#include "startup/SoakSchedule.h"

#include <algorithm>
#include <stdexcept>

namespace gorvak {

SoakSchedule::SoakSchedule(std::vector<std::int32_t> missions, std::int32_t first) : missions_(std::move(missions)) {
  if (missions_.empty()) throw std::invalid_argument("a soak needs at least one mission");
  const auto found = std::find(missions_.begin(), missions_.end(), first);
  at_ = found == missions_.end() ? 0 : static_cast<std::size_t>(found - missions_.begin());
}

std::int32_t SoakSchedule::Next(bool completed) {
  ++played_;
  if (completed) ++completed_;
  // With kRetries at 2, a mission that keeps failing is played three times: the third failure
  // resets the count and moves on.
  if (!completed && retries_ < kRetries) {
    ++retries_;
    return current();
  }
  retries_ = 0;
  at_ = (at_ + 1) % missions_.size();
  return current();
}

}  // namespace gorvak
