#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/DicEntry.h"
#include "data/TextLoader.h"
#include "platform/core/Paths.h"

namespace gorvak::test {
namespace {

// The sets the game asks for by name, and the kind each recognised key must
// have for the manager to read it.
TEST(ShippedSoundSetsTest, EverySetTheGameUsesIsThereWithKeysOfTheRightKind) {
  std::ifstream file(Paths::AssetsDir() + "/SharedData.txt");
  ASSERT_TRUE(file);
  std::ostringstream text;
  text << file.rdbuf();
  DataDictionary shared;
  TextLoader::LoadText(text.str(), shared);
  const DicEntry* sets = shared.Find("SoundSet");
  ASSERT_NE(sets, nullptr);
  const struct {
    const char* key;
    EntryType type;
  } kinds[] = {{"Volume", EntryType::FLOAT},       {"Loop", EntryType::INT},
               {"Pitch", EntryType::FLOAT},        {"DopplerLevel", EntryType::FLOAT},
               {"RolloffMode", EntryType::STRING}, {"MinDistance", EntryType::FLOAT},
               {"MaxDistance", EntryType::FLOAT},  {"PanLevel", EntryType::FLOAT},
               {"Spread", EntryType::FLOAT}};
  for (const char* name : {"Default", "Aiming", "FireGun", "Weapon", "CarAudio", "Impact", "Medium"}) {
    const DicEntry* set = sets->d().Find(name);
    ASSERT_NE(set, nullptr) << name;
    for (const auto& k : kinds) {
      if (const DicEntry* value = set->d().Find(k.key)) {
        EXPECT_EQ(value->type, k.type) << name << " " << k.key;
      }
    }
  }
  // Engine, rotor, track and fire loops run until their owner stops them.
  for (const char* looping : {"Aiming", "CarAudio", "Medium"}) {
    EXPECT_EQ(sets->d().At(looping).d().At("Loop").i(), -1) << looping;
  }
}

}  // namespace
}  // namespace gorvak::test
