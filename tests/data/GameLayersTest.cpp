// The game's layers: the names data and code use, on the numbers the fixed
// physics masks are written over.

#include <gtest/gtest.h>

#include <string>

#include "data/GameLayers.h"
#include "data/GenericFunctionsScript.h"
#include "platform/core/Layers.h"

namespace gorvak {
namespace {

// Puts the host's layer names in place and checks them both ways, name to number and number to
// name, then checks that masks built from names equal the fixed numeric masks. The names are
// static state of Layers, so the fixture clears them before naming them again and no test sees
// names left by another.
class GameLayersTest : public testing::Test {
 protected:
  void SetUp() override {
    Layers::ClearNames();
    GameLayers::NameHostLayers();
  }
};

TEST_F(GameLayersTest, EachNameSitsOnItsNumber) {
  struct Case {
    const char* name;
    int layer;
  };
  for (const Case c : {Case{"Default", 0}, Case{"Interface", 5}, Case{"Projectiles", 8}, Case{"PickUps", 9},
                       Case{"Gorvak", 10}, Case{"Enemies", 11}, Case{"Player", 12}, Case{"Buildings", 13},
                       Case{"Destructibles", 14}, Case{"Vehicles", 15}, Case{"Skybox", 16}, Case{"Map", 17},
                       Case{"Triggers", 18}}) {
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(Layers::LayerToName(c.layer), c.name) << c.layer;
  }
  // An unknown name gives -1, since 0 would be taken for Default.
  EXPECT_EQ(Layers::NameToLayer("Water"), -1);
  EXPECT_EQ(Layers::LayerToName(1), "");
}

TEST_F(GameLayersTest, TheFixedMasksHoldTheNamedLayers) {
  // One bit per layer number: 0, 10, 11, 13, 14 and 15 give 0x1 + 0x400 + 0x800 + 0x2000 + 0x4000
  // + 0x8000 = 0xEC01.
  const std::uint32_t projectiles = Layers::Mask({"Default", "Gorvak", "Enemies", "Buildings", "Destructibles", "Vehicles"});
  EXPECT_EQ(projectiles, 0xEC01u);
  EXPECT_EQ(Layers::Mask({"Default", "Buildings", "Destructibles"}), 0x6001u);
  EXPECT_EQ(GenericFunctionsScript::kGroundAndWallMask, 0x6001u);
  EXPECT_EQ(Layers::Mask({"Default", "Buildings"}), 0x2001u);   // tank ground
  EXPECT_EQ(Layers::Mask({"Destructibles", "Vehicles"}), 49152u);  // the hero's vehicle reach
}

}  // namespace
}  // namespace gorvak
