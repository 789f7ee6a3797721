// Every sound the hero plays has a recipe: the ones his own code names and
// the ones his animation clips call for (footfalls, the body's fall), each
// numbered variant included.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <string>

#include "platform/animation/ClipFile.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Paths.h"

namespace gorvak::test {
namespace {

// The names a clip's "Name_N" may play: Name1 up to Name(N - 1), or the
// name itself when it carries no count.
std::set<std::string> Variants(const std::string& name) {
  const std::size_t split = name.find('_');
  if (split == std::string::npos) return {name};
  int count = 0;
  const std::string_view digits = std::string_view(name).substr(split + 1);
  std::from_chars(digits.data(), digits.data() + digits.size(), count);
  const std::string stem = name.substr(0, split);
  std::set<std::string> names{stem + "1"};
  for (int i = 2; i < count; ++i) names.insert(stem + std::to_string(i));
  return names;
}

std::set<std::string> ClipSounds() {
  std::set<std::string> names;
  const std::filesystem::path clips = std::filesystem::path(Paths::AssetsDir()) / "Animation" / "Clips";
  for (const auto& file : std::filesystem::recursive_directory_iterator(clips)) {
    if (file.path().extension() != ".clip") continue;
    for (const AnimationEvent& event : LoadClipFile(file.path().string()).events) {
      if (event.operation == "PlaySFX") names.merge(Variants(event.argument));
    }
  }
  return names;
}

TEST(HeroSounds, EverySoundHeAndHisClipsNameHasARecipe) {
  std::set<std::string> names = ClipSounds();
  // The clips are where the footfalls come from; none found means the walk
  // is silent, not that every sound is there.
  ASSERT_TRUE(names.count("GorvakStep1")) << "no clip calls for a footfall";
  ASSERT_TRUE(names.count("GorvakBodyFall")) << "no clip calls for the body's fall";
  for (const char* own : {"GorvakJump", "GorvakLand", "GorvakSwitchWeapon"}) names.insert(own);
  for (const char* stem : {"GorvakHit", "GorvakDeath"}) names.merge(Variants(std::string(stem) + "_5"));
  for (const std::string& name : names) {
    const std::string path = "Audio/SFX/Characters/Gorvak/" + name + "_SFX";
    EXPECT_NE(AudioClips::Load(path), nullptr) << path;
  }
}

}  // namespace
}  // namespace gorvak::test
