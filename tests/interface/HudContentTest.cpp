// The content the HUD relies on: the hero's health scale, every sprite it
// names, the announced entries with their texts in every language, and a
// HUD template with every element in place.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"

namespace gorvak::test {
namespace {

// Adds nothing to the fixture, so no mission, hero or HUD exists until a test sets it up. The
// tests that check data alone do without them.
class HudContent : public HudFixture {};

TEST_F(HudContent, TheHerosHealthIsOnTheBarsScale) {
  // The bar shows health x 0.01 and warns below 34: the hero's full health
  // must be 100 for it to read right.
  const DataDictionary& hero = Data::Get().SharedEntry("Characters", "Gorvak").d();
  EXPECT_FLOAT_EQ(static_cast<float>(hero.At("maxHealth").f()), 100.0f);
}

// The names are kept here by hand, so a sprite the HUD starts to use has to be added to the table
// to be covered.
TEST_F(HudContent, EverySpriteTheHudNamesIsInItsAtlas) {
  const AtlasManager& atlases = AtlasManager::Get();
  struct Names {
    const char* atlas;
    // Points at the manager's own handle instead of copying it. The handle is checked for null
    // before the atlas behind it is asked for a sprite.
    const std::shared_ptr<Atlas>* in;
    std::vector<std::string> names;
  };
  std::vector<std::string> crosshairs;
  // Each base name gives an On and an Off sprite, such as ShotgunOn and ShotgunOff, ten in all.
  for (const char* base : {"Default", "SubMachineGun", "Shotgun", "RocketLauncher", "MiniGun"}) {
    crosshairs.push_back(std::string(base) + "On");
    crosshairs.push_back(std::string(base) + "Off");
  }
  const std::vector<Names> all = {
      {"interface",
       &atlases.gorvak2InterfaceAtlas,
       {"Hit1", "Hit2", "Hit3", "DoubleKill", "TripleKill", "MultiKill", "UltraKill", "GodLikeKill", "BarFill"}},
      {"crosshairs", &atlases.gorvak2CrosshairsAtlas, crosshairs},
      {"icons",
       &atlases.gorvak2IconsAtlas,
       {"DesertEagle", "Magnum", "Remington", "AK47", "Rpg", "Grenade", "Infinity"}},
      {"targets",
       &atlases.gorvak2TargetsAtlas,
       {"Gorvak", "Traffic", "Enemy", "Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter", "Apache", "F22"}},
      {"minimap icons", &atlases.gorvak2MinimapIconsAtlas, {"MinimapIconOutfitSign", "MinimapIconParkingSign"}},
  };
  LogCapture log;
  for (const Names& names : all) {
    ASSERT_TRUE(*names.in) << names.atlas;
    // Expectations, not assertions, so one run names all the missing sprites.
    for (const std::string& name : names.names) EXPECT_TRUE((*names.in)->Get(name)) << names.atlas << " " << name;
  }
}

// Splits at the first " = ", so a text may contain the same characters itself. Lines without it
// are skipped. A file that cannot be opened gives an empty set, and then each key is reported as
// missing.
std::set<std::string> KeysOf(const std::filesystem::path& file) {
  std::set<std::string> keys;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos) keys.insert(line.substr(0, equals));
  }
  return keys;
}

// An announcement needs both halves: an entry with a value and a sound in the shared data, and a
// header and description in each language file.
TEST_F(HudContent, TheAnnouncedNamesHaveTheirEntryAndTheirTextsInEveryLanguage) {
  const std::vector<std::string> announced = {"OneKill",   "DoubleKill",  "TripleKill", "MultiKill",
                                              "UltraKill", "GodLikeKill", "Headshot"};
  const DataDictionary& pickUps = Data::Get().Shared->At("PickUps").d();
  std::vector<std::string> keys = {"ControlsHintText"};
  for (const std::string& name : announced) {
    SCOPED_TRACE(name);
    // Stops the test here, because the lines below look inside the entry.
    ASSERT_TRUE(pickUps.Contains(name));
    EXPECT_TRUE(pickUps.At(name).d().Contains("value"));
    EXPECT_TRUE(pickUps.At(name).d().Contains("sound"));
    // The text keys are built from the name, so DoubleKill needs PickUpDoubleKillHeaderText and
    // PickUpDoubleKillDescriptionText.
    keys.push_back("PickUp" + name + "HeaderText");
    keys.push_back("PickUp" + name + "DescriptionText");
  }
  for (const char* vehicle : {"Turret", "MissileTurret", "Tank", "MammothTank", "Helicopter", "Apache", "F22"}) {
    keys.push_back(std::string(vehicle) + "HeaderText");
    keys.push_back(std::string(vehicle) + "DescriptionText");
  }
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(Paths::AssetsDir() + "/Localization")) {
    if (file.path().extension() != ".txt") continue;
    ++files;
    const std::set<std::string> found = KeysOf(file.path());
    for (const std::string& key : keys) EXPECT_TRUE(found.count(key)) << file.path().filename() << ": " << key;
  }
  // Also keeps the loop honest: with an empty folder no key would be checked and the test would
  // pass. A new language file means raising this number.
  EXPECT_EQ(files, 4);
}

TEST_F(HudContent, TheShippedHudHasEveryElementItLooksFor) {
  RunMission();
  PlaceHero(false);
  // Must begin before the HUD is shown, so that what it reports while looking up its elements is
  // caught.
  LogCapture log;
  ShowHud();
  Step(3);
  // (The radar has no map here; only the HUD's own reports count.)
  for (const LogCapture::Line& line : log.Lines()) {
    EXPECT_FALSE(line.level == LogLevel::Error && line.text.rfind("[GamePanel]", 0) == 0) << line.text;
  }
  // The minimap's place is a picture the map draws into.
  EXPECT_NE(Element("Minimap").GetComponent("RawImage"), nullptr);
}

// Builds the panel by hand, because ShowHud would switch it on before an element could be taken
// out. That leaves panel_ null, so Element and its helpers cannot be used here and paths are
// looked up from the local panel.
TEST_F(HudContent, AMissingElementIsReportedOnceAndTheRestWorksOn) {
  MissionData& mission = RunMission();
  PlaceHero(false);
  GameObject* root = world().CreateObject("Interface");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>();
  GameObject* panel = world().Instantiate(*ResourceStore::LoadTemplate("Prefabs/Interface/GamePanel"), root);
  // Removed at once and before the panel is switched on, so the HUD does not find it on its first
  // look.
  world().DestroyImmediate(panel->Find("Score"));
  LogCapture log;
  panel->SetActive(true);
  mission.targetsLeft = 6;
  // Several frames, so a report repeated on each pass would push the count above one.
  Step(3);
  int reports = 0;
  for (const LogCapture::Line& line : log.Lines()) {
    if (line.level == LogLevel::Error && line.text.rfind("[GamePanel]", 0) == 0) {
      ++reports;
      EXPECT_EQ(line.text, "[GamePanel] Interface/GamePanel: no element Score below the panel; it is left out");
    }
  }
  EXPECT_EQ(reports, 1);
  // An element that has nothing to do with the missing one is still filled in, and below, a pickup
  // still pays.
  EXPECT_EQ(panel->Find("Target/TargetValue")->GetComponent<Text>()->text, "x 6");
  auto* hud = panel->GetComponent<GamePanel>();
  ASSERT_NE(hud, nullptr);
  hud->PickUp("CashSmall");
  EXPECT_EQ(GameData::Get().cash, 50);
}

}  // namespace
}  // namespace gorvak::test
