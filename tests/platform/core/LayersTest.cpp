// The host's layers are numbered slots; the names are the game's.

#include <gtest/gtest.h>

#include "platform/core/Layers.h"

namespace gorvak {
namespace {

// Layer names are static and would pass from one test to the next, so they are cleared on both
// sides of each.
class LayersTest : public testing::Test {
 protected:
  void SetUp() override { Layers::ClearNames(); }
  void TearDown() override { Layers::ClearNames(); }
};

TEST_F(LayersTest, UnnamedUntilTheGameNamesThem) {
  EXPECT_EQ(Layers::NameToLayer("Default"), -1);
  EXPECT_EQ(Layers::LayerToName(0), "");
  EXPECT_EQ(Layers::Mask({"Default", "Walls"}), 0u);
  ASSERT_TRUE(Layers::SetName(0, "Default"));
  ASSERT_TRUE(Layers::SetName(9, "Walls"));
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::LayerToName(9), "Walls");
  // Each named layer sets the bit of its number: 1 for layer 0 and 512 for layer 9, together
  // 0x201. The unknown "Clouds" adds no bit and is no error.
  EXPECT_EQ(Layers::Mask({"Default", "Walls", "Clouds"}), 0x201u);
}

TEST_F(LayersTest, ANameSitsOnOneLayerAndNumbersStayInRange) {
  ASSERT_TRUE(Layers::SetName(13, "Walls"));
  // The refusal leaves the name where it was, on layer 13.
  EXPECT_FALSE(Layers::SetName(3, "Walls"));
  EXPECT_EQ(Layers::NameToLayer("Walls"), 13);
  // The count is one past the last valid number, so it is the first one too high.
  EXPECT_FALSE(Layers::SetName(Layers::kCount, "Far"));
  EXPECT_FALSE(Layers::SetName(-1, "Below"));
  EXPECT_EQ(Layers::LayerToName(Layers::kCount), "");
  // Taking the name away frees it for another layer.
  EXPECT_TRUE(Layers::SetName(13, ""));
  EXPECT_EQ(Layers::NameToLayer("Walls"), -1);
  EXPECT_TRUE(Layers::SetName(3, "Walls"));
  EXPECT_EQ(Layers::NameToLayer("Walls"), 3);
}

}  // namespace
}  // namespace gorvak
