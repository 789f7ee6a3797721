/*
 * Keeps the behaviours of one pass sorted by schedule order while others join and leave. Add puts
 * newcomers in a waiting vector and Remove leaves a null behind, so neither shifts the members;
 * Settle later closes the gaps and merges the newcomers in. Each behaviour holds its own index for
 * this slot, so removal needs no search.
 */
#include "platform/core/BehaviourList.h"

#include <algorithm>

#include "platform/core/Behaviour.h"

namespace gorvak {

namespace {

bool Earlier(const Behaviour* a, const Behaviour* b) { return a->scheduleOrder() < b->scheduleOrder(); }

}  // namespace

void BehaviourList::Add(Behaviour& behaviour) {
  Behaviour::ListPlace& place = behaviour.places_[slot_];
  if (place.member) return;
  place = Behaviour::ListPlace{static_cast<std::uint32_t>(joining_.size()), true, true};
  joining_.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
  Behaviour::ListPlace& place = behaviour.places_[slot_];
  if (!place.member) return;
  if (place.joining) {
    // Not counted as a gap: TakeInJoining erases the nulls among the newcomers itself.
    joining_[place.index] = nullptr;
  } else {
    members_[place.index] = nullptr;
    ++gaps_;
  }
  place = Behaviour::ListPlace{};
}

bool BehaviourList::Contains(const Behaviour& behaviour) const { return behaviour.places_[slot_].member; }

void BehaviourList::Settle() {
  // Gaps go first, because TakeInJoining compares members by schedule order and would read through
  // a null.
  CloseGaps();
  TakeInJoining();
}

void BehaviourList::CloseGaps() {
  if (gaps_ == 0) return;
  std::size_t next = 0;
  for (Behaviour* b : members_) {
    if (!b) continue;
    b->places_[slot_].index = static_cast<std::uint32_t>(next);
    members_[next++] = b;
  }
  members_.resize(next);
  gaps_ = 0;
}

void BehaviourList::TakeInJoining() {
  if (joining_.empty()) return;
  std::erase(joining_, nullptr);
  std::sort(joining_.begin(), joining_.end(), Earlier);
  // Most join as new objects are made, after everyone already here.
  const bool after = members_.empty() || joining_.empty() || Earlier(members_.back(), joining_.front());
  // Appending leaves earlier indexes valid, but a merge can shift anyone: orders 1, 4, 9 joined by
  // 5 become 1, 4, 5, 9, so all are numbered again.
  const std::size_t first = after ? members_.size() : 0;
  const auto joined = static_cast<std::ptrdiff_t>(joining_.size());
  members_.insert(members_.end(), joining_.begin(), joining_.end());
  joining_.clear();
  if (!after) std::inplace_merge(members_.begin(), members_.end() - joined, members_.end(), Earlier);
  for (std::size_t i = first; i < members_.size(); ++i) {
    members_[i]->places_[slot_].index = static_cast<std::uint32_t>(i);
    members_[i]->places_[slot_].joining = false;
  }
}

}  // namespace gorvak
