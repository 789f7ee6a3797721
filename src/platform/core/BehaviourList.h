#pragma once

#include <cstddef>
#include <vector>

namespace gorvak {

class Behaviour;

// The behaviours one pass of the frame calls (those waiting for Start, those
// with an Update of their own, ...), in the order they joined the world.
//
// A behaviour leaves at once (its place reads as empty until the list is
// settled); one that joins is taken in at the next Settle, at its place in
// that order, so a pass never meets behaviours that joined during it.
class BehaviourList {
 public:
  // The lists a behaviour can be on; each has its own place in the behaviour.
  enum Slot { kStarting, kFixedUpdates, kUpdates, kLateUpdates, kTimed, kSlotCount };

  explicit BehaviourList(Slot slot) : slot_(slot) {}
  BehaviourList(const BehaviourList&) = delete;
  BehaviourList& operator=(const BehaviourList&) = delete;

  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  bool Contains(const Behaviour& behaviour) const;
  // Closes the gaps left and takes in those who joined. Never during a pass.
  void Settle();

  std::size_t size() const { return members_.size(); }
  // Empty where a behaviour left since the last Settle.
  Behaviour* operator[](std::size_t index) const { return members_[index]; }

 private:
  void CloseGaps();
  void TakeInJoining();

  Slot slot_;
  std::vector<Behaviour*> members_;
  std::vector<Behaviour*> joining_;
  std::size_t gaps_ = 0;
};

}  // namespace gorvak
