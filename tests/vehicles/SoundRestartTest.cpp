#include <gtest/gtest.h>

#include "platform/audio/LoopbackFixture.h"

namespace gorvak::test {
namespace {

using SoundRestartTest = LoopbackFixture;

// The vehicles' loops are made switched off and switched on while they are
// wanted (an engine while it drives, a turret's whine while it turns).
TEST_F(SoundRestartTest, ALoopSwitchedOffWhilePlayingStartsAgainWhenSwitchedOn) {
  AudioSource* loop = AddSource({0, 0, 1}, 0.0f);
  loop->playOnAwake = false;
  loop->loop = true;
  loop->Play();
  Step();
  loop->SetEnabled(false);
  Step();
  EXPECT_FALSE(loop->isPlaying());
  loop->SetEnabled(true);
  Step();
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_GT(Rms(), 0.05f);

  AudioSource* idle = AddSource({0, 0, 1}, 0.0f);
  idle->playOnAwake = false;
  idle->SetEnabled(false);
  idle->SetEnabled(true);
  Step();
  EXPECT_FALSE(idle->isPlaying()) << "one never played stays silent";
}

}  // namespace
}  // namespace gorvak::test
