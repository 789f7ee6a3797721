// The shipped pickups, shop items and medals: every pickup entry has its
// template (inside its box, without colliders), its effect and its sound;
// every name the HUD announces has its value, sound and texts in every
// language; the shop's items have prices and icons, the medals targets and
// icons; the level's pickup spawners place only pickups that exist.

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CityFixture.h"
#include "TestTempDir.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GenericFunctionsScript.h"
#include "missions/PickUp.h"
#include "missions/PickUpData.h"
#include "missions/Spawner.h"
#include "missions/SpawnerData.h"
#include "platform/physics/Collider.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "startup/GameState.h"

namespace gorvak::test {
namespace {

std::string Asset(const std::string& path) { return ReadTestFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/" + path); }

// "NAME" of every line "sprite NAME ..." of a sprite sheet.
std::set<std::string> SpriteNames(const std::string& sheet) {
  std::set<std::string> names;
  std::istringstream in(Asset(sheet));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first, name;
    // Both words must be read before they count, so an empty line or a lone "sprite" adds nothing.
    // A name listed twice is kept once.
    if (words >> first >> name && first == "sprite") names.insert(name);
  }
  return names;
}

// The keys of every language file.
std::vector<std::pair<std::string, std::set<std::string>>> LanguageKeys() {
  // Pairs of file name and keys rather than bare key sets, so that a missing text can be reported
  // with the language file that lacks it.
  std::vector<std::pair<std::string, std::set<std::string>>> languages;
  for (const auto& file :
       std::filesystem::directory_iterator(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Localization")) {
    std::set<std::string> keys;
    std::istringstream in(ReadTestFile(file.path().string()));
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(" = ");
      // The separator test has to come first: only a line that holds " = " is sure to have a
      // character at index 0. The key is what stands before the first " = ", so "A = b = c" gives
      // "A". A line that starts with '#' is passed over even when it contains the separator.
      if (at != std::string::npos && line[0] != '#') keys.insert(line.substr(0, at));
    }
    languages.emplace_back(file.path().filename().string(), std::move(keys));
  }
  return languages;
}

// Sound name -> length in seconds, from every recipe.
std::map<std::string, float> RecipeLengths() {
  std::map<std::string, float> lengths;
  // The key is the part between "Audio/SFX/" and "_SFX", the form in which a pickup's sound field
  // names it: a line that starts with sound "Audio/SFX/X_SFX" length=0.4 gives X and 0.4. The
  // leading ^ leaves out indented lines.
  const std::regex line(R"(^sound "Audio/SFX/([^"]+)_SFX" length=([0-9.]+))");
  for (const auto& file :
       std::filesystem::directory_iterator(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Audio/Recipes")) {
    std::istringstream in(ReadTestFile(file.path().string()));
    for (std::string text; std::getline(in, text);) {
      std::smatch match;
      // A name found in two recipes keeps the length read last, and the order in which the
      // directory is walked is not fixed.
      if (std::regex_search(text, match, line)) lengths[match[1]] = std::stof(match[2]);
    }
  }
  return lengths;
}

class PickUpContentTest : public CityFixture {
 protected:
  void SetUp() override {
    StartEngine(false);
    Data::Get().Initialize(Asset("Texts/Globals.txt"), Asset("SharedData.txt"));
  }

  const DataDictionary& Set(const char* name) { return Data::Get().Shared->At(name).d(); }

  GameState gameState_;
};

TEST_F(PickUpContentTest, EveryPickupHasItsTemplateInsideItsBoxItsEffectAndItsSound) {
  const std::map<std::string, float> sounds = RecipeLengths();
  int templates = 0;
  for (const auto& [name, entry] : Set("PickUps")) {
    SCOPED_TRACE(name);
    PickUpData data;
    GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
    // Both keys are asked of the dictionary entry itself, so an entry has to write them out. A
    // pickup without a sound says "None" instead of leaving the key away.
    ASSERT_TRUE(entry->d().Contains("value") && entry->d().Contains("sound"));
    if (data.sound != "None") {
      // An assertion, not an expectation, because the length is fetched below with at(), which
      // throws for a name that has no recipe.
      ASSERT_TRUE(sounds.count(data.sound)) << "no recipe for Audio/SFX/" << data.sound << "_SFX";
      // What the hero collects sounds short; the streak awards, only
      // announced, may play a longer jingle.
      if (!data.prefab.empty()) {
        EXPECT_LT(sounds.at(data.sound), 1.0f) << data.sound;
      }
    }
    // An entry without a prefab ends here, after its sound was checked; it has no template to
    // measure and its effect is not looked at.
    if (data.prefab.empty()) continue;  // only announced
    ++templates;
    // The prefab's name follows from the entry's key: HiddenPackage must name PickUpHiddenPackage,
    // which is then loaded as Prefabs/PickUps/PickUpHiddenPackage_Prefab.
    EXPECT_EQ(data.prefab, "PickUp" + name);
    const GameObject* original = ResourceStore::LoadTemplate("Prefabs/PickUps/" + data.prefab + "_Prefab");
    ASSERT_NE(original, nullptr);
    GameObject* copy = world().Instantiate(*original);
    // The copy must stand at the origin without being moved there: the mesh bounds below are taken
    // in world space and compared with a box centred on the origin.
    EXPECT_EQ(copy->transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(copy->GetComponentsInChildren<Collider>(true).empty());
    // Half the edge of the allowed box, so the package may fill a cube of 1 m and the others one
    // of 0.8 m.
    const float half = name == "HiddenPackage" ? 0.5f : 0.4f;
    for (const MeshFilter* filter : copy->GetComponentsInChildren<MeshFilter>(true)) {
      // Each mesh is measured through its own transform, so offsets, turns and scales of child
      // objects count. The 1e-4 in the comparison leaves room for rounding at the faces of the
      // box.
      const Bounds part = filter->sharedMesh()->bounds().Transformed(filter->transform().localToWorldMatrix());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(part.min(), glm::vec3(-half - 1e-4f))) &&
                  glm::all(glm::lessThanEqual(part.max(), glm::vec3(half + 1e-4f))))
          << filter->gameObject().name() << " leaves the box of " << 2 * half << " m";
    }
    // The reach a player meets: 1.25 m, the package's 1.9.
    EXPECT_NEAR(PickUp::SizeOf(*copy) * 2.5f, name == "HiddenPackage" ? 1.875f : 1.25f, 1e-3f);
    // An effect has to be stated even when there is none: an empty name fails, while "None" passes
    // and skips the particle checks.
    ASSERT_FALSE(data.effect.empty());
    if (data.effect == "None") continue;
    const GameObject* effect = ResourceStore::LoadTemplate("Prefabs/Effects/" + data.effect + "_PS");
    ASSERT_NE(effect, nullptr) << data.effect;
    const std::vector<ParticleSystem*> systems = effect->GetComponentsInChildren<ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    for (const ParticleSystem* system : systems) {
      EXPECT_FALSE(system->looping) << data.effect;
      EXPECT_EQ(system->blendMode, BlendMode::Additive) << data.effect;
      // A particle can be emitted as late as the end of the duration and then live for the longest
      // lifetime, so the sum bounds the whole effect: 0.3 s of emission with lifetimes up to 0.4 s
      // is over by 0.7 s. The bound holds only because looping was ruled out above.
      EXPECT_LT(system->duration + system->startLifetime.max, 0.8f) << data.effect;
    }
  }
  // Counts the entries that name a prefab. The showcase scene holds the same number of pickups, so
  // a new one changes both tests.
  EXPECT_EQ(templates, 19);
}

TEST_F(PickUpContentTest, EveryPickupNameHasItsTextsInEveryLanguage) {
  const auto languages = LanguageKeys();
  // Pins the number of languages, and keeps the loops below from passing on an empty folder.
  ASSERT_EQ(languages.size(), 4u);
  // Runs over the whole set, so entries without a prefab need their texts too. For HiddenPackage
  // the keys are PickUpHiddenPackageHeaderText and PickUpHiddenPackageDescriptionText.
  for (const auto& [name, entry] : Set("PickUps")) {
    for (const auto& [language, keys] : languages) {
      for (const char* part : {"HeaderText", "DescriptionText"}) {
        EXPECT_TRUE(keys.count("PickUp" + name + part)) << language << " lacks PickUp" << name << part;
      }
    }
  }
}

TEST_F(PickUpContentTest, TheRewardsAnnouncedNamesHaveEntries) {
  for (const char* name : {"Magnum", "Remington", "AK47", "Rpg", "TimeFreeze", "Pigeon", "Magnet", "CashForKills",
                           "RapidFire", "GadgetBonus", "Score", "Weapon", "Explosive"}) {
    // Only the entry's presence is asked here; its sound and texts are covered by the tests that
    // walk the whole set.
    EXPECT_TRUE(Set("PickUps").Contains(name)) << name;
  }
}

TEST_F(PickUpContentTest, EveryShopItemHasAPriceAndAnIcon) {
  const std::set<std::string> icons = SpriteNames("Sprites/Gorvak2ShopItems.txt");
  for (int item = 1; item <= 15; ++item) {
    const std::string id = "ShopItem" + std::to_string(item);
    ASSERT_TRUE(Set("ShopItems").Contains(id)) << id;
    // A price of 0 is allowed, a negative one is not. The icon's sprite carries the same id as the
    // item.
    EXPECT_GE(Set("ShopItems").At(id).d().At("CashPrice").i(), 0) << id;
    EXPECT_TRUE(icons.count(id)) << id;
  }
}

TEST_F(PickUpContentTest, EveryMedalHasATargetOfAtLeastOneAndAnIcon) {
  const std::set<std::string> icons = SpriteNames("Sprites/Gorvak2Achievements.txt");
  for (int medal = 1; medal <= 10; ++medal) {
    const std::string key = "Medal" + std::to_string(medal);
    ASSERT_TRUE(Set("Medals").Contains(key)) << key;
    EXPECT_GE(Set("Medals").At(key).d().At("Data").i(), 1) << key;
    // The sprite sheet uses another prefix than the data: Medal3 is drawn with the sprite
    // Achievement3.
    EXPECT_TRUE(icons.count("Achievement" + std::to_string(medal))) << key;
    // The progress of a medal is kept in the Globals under the same key as its target in the
    // shared data, and must be a whole number like the target.
    EXPECT_EQ(Data::Get().Globals->At("MedalProgression").d().At(key).type, EntryType::INT) << key;
  }
}

TEST_F(PickUpContentTest, EveryPickupSpawnerPlacesAPickupThatExists) {
  int pickUpSets = 0;
  for (const auto& [name, entry] : Set("Spawners")) {
    SpawnerData data;
    GenericFunctionsScript::ParseDictionaryToClass(entry->d(), data);
    // Spawners of other types are left out, since their subType is not looked up among the
    // pickups.
    if (data.type != SpawnerTypes::PickUp) continue;
    ++pickUpSets;
    EXPECT_TRUE(Set("PickUps").Contains(data.subType)) << name << " places " << data.subType;
  }
  // Without a lower bound the test would also pass when no spawner of this type was read.
  EXPECT_GE(pickUpSets, 4);
}

TEST_F(PickUpContentTest, EachMissionHasItsPickupSpawnersAndTheOddOnesACold) {
  LoadScene("Game");
  for (int mission = 1; mission <= 10; ++mission) {
    SCOPED_TRACE(mission);
    // The search includes inactive objects, so a mission is found whether or not it is switched on
    // in the loaded scene.
    const GameObject* child = world().FindIncludingInactive("Mission/Mission" + std::to_string(mission));
    ASSERT_NE(child, nullptr);
    const GameObject* spawners = child->Find("PickUpSpawners");
    ASSERT_NE(spawners, nullptr);
    // A multiset, because the two HealthPoint spawners must both be counted; a plain set would not
    // notice one missing. The order of the points plays no part.
    std::multiset<std::string> sets;
    for (const auto& point : spawners->children()) {
      for (const Spawner* spawner : point->GetComponents<Spawner>()) sets.insert(spawner->spawner);
    }
    EXPECT_EQ(sets, (std::multiset<std::string>{"HealthPoint", "HealthPoint", "ValuablePoint"}));
    const GameObject* cold = child->Find("ColdOne");
    // True for missions 1, 3, 5, 7 and 9. The comparison below works both ways, so a ColdOne in an
    // even mission fails as well.
    const bool wanted = mission % 2 == 1 && mission < 10;
    EXPECT_EQ(cold != nullptr, wanted);
    if (cold) {
      ASSERT_NE(cold->GetComponent<Spawner>(), nullptr);
      EXPECT_EQ(cold->GetComponent<Spawner>()->spawner, "ColdOne");
    }
  }
}

TEST_F(PickUpContentTest, TheShowcaseHoldsEachPickupOnce) {
  LoadScene("PickUpShowcase");
  const GameObject* row = world().Find("PickUpRow");
  ASSERT_NE(row, nullptr);
  std::set<std::string> names;
  for (const auto& child : row->children()) names.insert(child->name());
  EXPECT_EQ(row->childCount(), 19u);
  // The two counts together prove that nothing is doubled: a repeated name would leave 19 children
  // but only 18 distinct names.
  EXPECT_EQ(names.size(), 19u);
}

}  // namespace
}  // namespace gorvak::test
