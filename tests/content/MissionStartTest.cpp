// Where each mission puts the hero: never inside the reach of the armour and
// turrets the mission places (they aim and fire at once, and two turrets
// kill a hero standing there in under two seconds, before a player could
// run or get into a car).

#include <string>

#include "CityFixture.h"
#include "TestTempDir.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameData.h"

namespace gorvak::test {
namespace {

std::string ReadAssetText(const std::string& path) {
  return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path);
}

class MissionStartTest : public CityFixture {
 protected:
  void SetUp() override {
    Data::Get().Initialize(ReadAssetText("Texts/Globals.txt"), ReadAssetText("SharedData.txt"));
    StartEngine(false);
    LoadScene("Game");
  }
  void TearDown() override {
    CityFixture::TearDown();
    gameState_.Reset();
  }

  static const DataDictionary& Set(const std::string& name) { return Data::Get().Shared->At(name).d(); }

  // How near the AI of a placed unit aims at the hero: its settings' reach,
  // 0 for what does not fire on its own (cars, aircraft still lifting off).
  static float Reach(const std::string& key) {
    const DicEntry* entry = Set("Vehicles").Find(key);
    if (!entry) return 0.0f;
    const std::string type = entry->d().At("type").s();
    const char* settings = type == "Tank" ? "TankSettings" : type == "Turret" ? "TurretSettings" : nullptr;
    if (!settings) return 0.0f;
    const DicEntry* tuning = Set(settings).Find(entry->d().At("typeSetting").s());
    return tuning ? tuning->d().At("idleToAimRange").f() : 0.0f;
  }

  GameState gameState_;
};

TEST_F(MissionStartTest, NoMissionStartsTheHeroWithinTheReachOfItsArmour) {
  const glm::vec3 defaultStart = world().Find("GorvakSpawnDefault")->transform().position();
  int armed = 0;
  for (int n = 1; n <= GameData::Get().loopMissionsAt; ++n) {
    const std::string mission = "Mission/Mission" + std::to_string(n);
    const GameObject* ownStart = world().FindIncludingInactive(mission + "/GorvakSpawn");
    const glm::vec3 start = ownStart ? ownStart->transform().position() : defaultStart;
    const GameObject* units = world().FindIncludingInactive(mission + "/Units");
    ASSERT_NE(units, nullptr) << mission;
    for (const auto& unit : units->children()) {
      const std::string& name = unit->name();
      if (!name.ends_with("_Prefab")) continue;
      const float reach = Reach(name.substr(0, name.size() - 7));
      if (reach <= 0.0f) continue;
      ++armed;
      const glm::vec3 at = unit->transform().position();
      const float distance = glm::length(glm::vec2(at.x - start.x, at.z - start.z));
      EXPECT_GT(distance, reach) << unit->Path() << " is " << distance << " m from the start of " << mission;
    }
  }
  // Missions 4, 5 and 8 place armour: the check saw them.
  EXPECT_GE(armed, 10);
}

}  // namespace
}  // namespace gorvak::test
