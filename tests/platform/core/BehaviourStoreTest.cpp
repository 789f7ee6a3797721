/*
 * Checks how the packed store lays out behaviours of one size: neighbours sit one rounded size
 * apart, and a freed place goes to the next behaviour of that size. Objects go through a real
 * engine and world, so the addresses come from the ordinary AddComponent and destroy path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/BehaviourStore.h"

namespace gorvak::test {
namespace {

// A size no other behaviour of the tests has, so its places are its own.
class OddSized : public Behaviour {
 public:
  char settings[700] = {};
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

std::uintptr_t AddressOf(const Behaviour* behaviour) { return reinterpret_cast<std::uintptr_t>(behaviour); }

TEST(BehaviourStoreTest, BehavioursOfOneSizeSitSideBySideAndAFreedPlaceIsTakenAgain) {
  if (!BehaviourStore::Packing()) GTEST_SKIP() << "a build that checks memory allocates each on its own";
  Engine engine;
  World& world = engine.world();
  std::vector<OddSized*> made;
  for (int i = 0; i < 3; ++i) made.push_back(world.CreateObject("Actor")->AddComponent<OddSized>());
  // Rounds the size up to a multiple of 16: 720 stays 720, while 724 becomes 736.
  const std::uintptr_t stride = (sizeof(OddSized) + 15) / 16 * 16;
  EXPECT_EQ(AddressOf(made[1]) - AddressOf(made[0]), stride);
  EXPECT_EQ(AddressOf(made[2]) - AddressOf(made[1]), stride);
  // Kept as a number because the behaviour itself is gone after the next line.
  const std::uintptr_t freed = AddressOf(made[1]);
  world.DestroyImmediate(&made[1]->gameObject());
  OddSized* next = world.CreateObject("Next")->AddComponent<OddSized>();
  EXPECT_EQ(AddressOf(next), freed);
  engine.Step();
  EXPECT_EQ(next->updates, 1);
  EXPECT_EQ(made[2]->updates, 1) << "its neighbour's place taken again, it is untouched";
}

}  // namespace
}  // namespace gorvak::test
