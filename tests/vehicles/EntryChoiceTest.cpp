// Which "Destructibles" entry and behaviour each mesh of a level branch
// takes, or whether it stays plain scenery: by its name's first part, its
// branch's type, the branch's wildcard and the entries there are.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DestructiblesFixture.h"
#include "interface/Map.h"
#include "interface/MapIcon.h"

namespace gorvak::test {
namespace {

// The branches as mission set-up hands them over.
const DestructibleRequest kStreet{"Dynamic", "Street", "", false};
// The DestructibleBuilding behaviour named here goes to names holding "Building", as BuildingOdd_1
// shows. Awning_2 takes the same Building entry but becomes a plain Destructible.
const DestructibleRequest kBuildings{"Building", "None", "DestructibleBuilding", false};
const DestructibleRequest kMiscEntry{"Dynamic", "None", "Destructible", true};

// The cases fill these fields by position, so a new field belongs at the end, where its default
// covers the existing rows.
struct ChoiceCase {
  const char* name;
  const char* object;
  const DestructibleRequest* branch;
  const char* entryKey = "";   // an entry changed for the case ...
  const char* entryLine = "";  // ... to this line ("" removes it)
  bool createDestructibles = true;
  // What it becomes: the entry ("" stays scenery), the record's type, the
  // behaviour and the layer.
  const char* entry = "";
  // The type is what the test compares; the entry only tells scenery from destructible. The two
  // can differ: the BuildingTall entry gives the type Building.
  const char* type = "";
  const char* behaviour = "";
  int layer = GameLayers::kDefault;
  // Counted over both set-up passes of the test, so a missing or unreadable entry is expected to
  // be reported once, not once per object.
  int errors = 0;
};

// The rows show the order of choice. The key is the name up to its first underscore, and its own
// entry comes first, so Bench_Street_2 becomes a Bench although it holds the wildcard Street.
// Without an entry, a name holding the wildcard stays scenery, and other names take Default in a
// Dynamic branch or Building in a Building one. An entry that is there but can't be mapped does
// not fall back to Default.
const ChoiceCase kCases[] = {
    {"ANameKeyWithAnEntryTakesIt", "Lamp_0_0_0", &kStreet, "", "", true, "Lamp", "Lamp", "Destructible",
     GameLayers::kDestructibles},
    {"StreetScenerySharingTheWildcardStaysScenery", "Street_Pavement_0_0", &kStreet, "", "", true, "", "", "", 0},
    {"ALampsArmHoldsTheWildcardAndStaysScenery", "StreetLampArm", &kStreet, "", "", true, "", "", "", 0},
    {"AnOwnEntryWinsOverTheWildcard", "Bench_Street_2", &kStreet, "", "", true, "Bench", "Bench", "Destructible",
     GameLayers::kDestructibles},
    {"AKeyWithoutAnEntryInADynamicBranchTakesDefault", "Mailbox_3", &kStreet, "", "", true, "Default", "Default",
     "Destructible", GameLayers::kDestructibles},
    {"AKeyWhoseEntryIsGoneFallsBackToDefault", "Hydrant_3_3", &kStreet, "Hydrant", "", true, "Default", "Default",
     "Destructible", GameLayers::kDestructibles},
    {"AMiscPropTakesItsEntry", "Kiosk_4_4_0", &kMiscEntry, "", "", true, "Kiosk", "Kiosk", "Destructible",
     GameLayers::kDestructibles},
    {"ABuildingOfAHeightClassIsABuilding", "BuildingTall_5_4_1", &kBuildings, "", "", true, "BuildingTall", "Building",
     "DestructibleBuilding", GameLayers::kBuildings},
    {"ABenchAmongTheBuildingsIsAPropOfItsOwnEntry", "Bench_9", &kBuildings, "", "", true, "Bench", "Bench",
     "Destructible", GameLayers::kDestructibles},
    {"AMeshWithoutAnEntryAmongTheBuildingsIsABuildingProp", "Awning_2", &kBuildings, "", "", true, "Building",
     "Building", "Destructible", GameLayers::kDestructibles},
    {"ANameWithBuildingButNoEntryTakesTheBranchsEntry", "BuildingOdd_1", &kBuildings, "", "", true, "Building",
     "Building", "DestructibleBuilding", GameLayers::kBuildings},
    {"NothingBecomesDestructibleWithCreateDestructiblesOff", "Lamp_0_0_1", &kStreet, "", "", false, "", "", "", 0},
    {"WithoutDefaultAnObjectWithoutAnEntryStaysScenery", "Mailbox_4", &kMiscEntry, "Default", "", true, "", "", "", 0, 1},
    {"WithoutDefaultAnObjectWithAnEntryStillBecomesOne", "Lamp_5", &kMiscEntry, "Default", "", true, "Lamp", "Lamp",
     "Destructible", GameLayers::kDestructibles},
    {"AnEntryThatDoesNotMapLeavesItsObjectsScenery", "Lamp_6", &kMiscEntry, "Lamp", "Lamp [#health:tall,#score:20]", true,
     "", "", "", 0, 1},
};

class EntryChoice : public DestructiblesFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(EntryChoice, EachMeshTakesItsEntryAndBehaviourOrStaysScenery) {
  const ChoiceCase& c = GetParam();
  if (*c.entryKey) WithEntry("Destructibles", c.entryKey, c.entryLine);
  // Set after WithEntry, which loads the data again, so no reload comes between the flag and the
  // set-up.
  GameData::Get().createDestructibles = c.createDestructibles;
  GameObject* branch = world().CreateObject("Branch");
  GameObject* object = Prop(c.object, glm::vec3(0.0f, 0.5f, 0.0f), branch);
  // Capture starts once the data is loaded, so the count covers only what set-up itself logs.
  LogCapture log;
  DestructibleManager::Get().AddDestructiblesFromChildren(*branch, *c.branch);
  // A second object of the same entry reports nothing new.
  Prop(std::string(c.object) + "b", glm::vec3(5.0f, 0.5f, 0.0f), branch);
  // This pass meets the first object again as well as the new one, which is what the component
  // count at the end relies on.
  DestructibleManager::Get().AddDestructiblesFromChildren(*branch, *c.branch);
  EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
  Destructible* destructible = object->GetComponent<Destructible>();
  if (!*c.entry) {
    EXPECT_EQ(destructible, nullptr) << "it stays scenery";
    EXPECT_EQ(object->layer(), GameLayers::kDefault);
    return;
  }
  ASSERT_NE(destructible, nullptr);
  EXPECT_EQ(destructible->ClassName(), c.behaviour);
  EXPECT_EQ(destructible->destructible, c.type);
  EXPECT_EQ(destructible->destructibleData.type, c.type);
  EXPECT_EQ(object->layer(), c.layer);
  EXPECT_EQ(object->GetComponents<Destructible>().size(), 1u) << "a second set-up adds nothing";
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EntryChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

using EntrySetUp = DestructiblesFixture;

TEST_F(EntrySetUp, AMiscPropHangsUnderTheSurfaceBelowItNeverUnderItselfOrItsParts) {
  Ground();
  GameObject* misc = world().CreateObject("Misc");
  GameObject* kiosk = Prop("Kiosk_4_4_0", glm::vec3(0.0f, 1.3f, 0.0f), misc, glm::vec3(3.0f, 2.6f, 2.4f));
  // A part of its own right below its pivot: the probe passes through it.
  GameObject* shelf = Prop("KioskShelf", glm::vec3(0.0f, 0.9f, 0.0f), kiosk, glm::vec3(0.9f, 0.05f, 0.9f));
  // No frame has run yet, so the new colliders are synced by hand before set-up probes for the
  // surface below.
  Physics::SyncTransforms();
  DestructibleManager::Get().AddDestructiblesFromChildren(*misc, kMiscEntry);
  ASSERT_NE(kiosk->GetComponent<Destructible>(), nullptr);
  ASSERT_NE(kiosk->parent(), nullptr);
  EXPECT_EQ(kiosk->parent()->name(), "Street_Ground");
  EXPECT_EQ(shelf->parent(), kiosk) << "its part stays with it";
  EXPECT_EQ(shelf->GetComponent<Destructible>(), nullptr) << "a part of no entry of its own breaks with its prop";
  // Changing parents must keep the world position: the ground's origin is at -0.5, so an unchanged
  // local height of 1.3 would put the kiosk at 0.8.
  EXPECT_NEAR(kiosk->transform().position().y, 1.3f, 1e-4f) << "it stays where it stood";
}

TEST_F(EntrySetUp, TheWalkGoesOverTheBranchAsItWasSoAMovedPropIsSetUpOnce) {
  Ground();
  GameObject* misc = world().CreateObject("Misc");
  std::vector<GameObject*> benches;
  for (int k = 0; k < 4; ++k)
    benches.push_back(Prop("Bench_" + std::to_string(k), glm::vec3(k * 3.0f, 0.3f, 0.0f), misc));
  Physics::SyncTransforms();
  // Each bench leaves misc for the ground as it is set up. Walking the live child list by index
  // would then skip some: with Bench_0 gone, Bench_1 slides to index 0 while the walk goes on at 1
  // with Bench_2.
  DestructibleManager::Get().AddDestructiblesFromChildren(*misc, kMiscEntry);
  for (GameObject* bench : benches) {
    EXPECT_EQ(bench->GetComponents<Destructible>().size(), 1u) << bench->name();
    EXPECT_EQ(bench->parent()->name(), "Street_Ground") << bench->name();
  }
  EXPECT_EQ(DestructibleManager::Get().destructibles.size(), 4u);
}

TEST_F(EntrySetUp, ADynamicPropGetsABodyOfItsMassAndAMassOfNothingBecomesOneKilogram) {
  WithEntry("Destructibles", "Bin", "Bin [#health:30.0,#score:10,#dynamic:true,#mass:0]");
  GameObject* misc = world().CreateObject("Misc");
  GameObject* crate = Prop("Crate_1", glm::vec3(0.0f, 0.5f, 0.0f), misc);
  GameObject* bin = Prop("Bin_1", glm::vec3(4.0f, 0.5f, 0.0f), misc);
  LogCapture log;
  DestructibleManager::Get().AddDestructiblesFromChildren(*misc, kMiscEntry);
  ASSERT_NE(crate->GetComponent<Rigidbody>(), nullptr);
  EXPECT_FLOAT_EQ(crate->GetComponent<Rigidbody>()->mass(), 20.0f);
  EXPECT_EQ(crate->parent(), misc) << "a loose body hangs under nothing";
  ASSERT_NE(bin->GetComponent<Rigidbody>(), nullptr);
  EXPECT_FLOAT_EQ(bin->GetComponent<Rigidbody>()->mass(), 1.0f);
  // The one warning belongs to the bin's mass of 0, as the crate's 20 is used as given.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(EntrySetUp, EachDestructibleOfAKindTheMapShowsGetsItsIconAndSceneryNone) {
  WithEntry("MapIcons", "Kiosk", "Kiosk [#prefab:TestIcon,#scale:6.0,#minimapIcon:false]");
  // The entry's prefab name TestIcon is looked up under this path, so the template has to be
  // registered before set-up makes the icon.
  ResourceStore::RegisterTemplate("Prefabs/2D/TestIcon_Prefab", [] { return GameObject::CreateDetached("TestIcon"); });
  GameObject* root = world().CreateObject("Map");
  // The root stays off until its MapIcons child and the Map are both in place, so that switching
  // it on starts a complete tree.
  root->SetActive(false);
  GameObject* icons = world().CreateObject("MapIcons", root);
  root->AddComponent<Map>();
  root->SetActive(true);
  GameObject* street = world().CreateObject("Street");
  Prop("Kiosk_4_4_0", glm::vec3(0.0f, 1.0f, 0.0f), street);
  Prop("Bench_4_4", glm::vec3(0.0f, 0.3f, 4.0f), street);
  Prop("Street_Pavement_4_4", glm::vec3(0.0f, 0.1f, 8.0f), street);
  DestructibleManager::Get().AddDestructiblesFromChildren(*street, kStreet);
  ASSERT_EQ(icons->childCount(), 1u) << "benches have no kind on the map";
  EXPECT_EQ(icons->child(0)->name(), "KioskMapIcon");
  const MapIcon* icon = icons->child(0)->GetComponent<MapIcon>();
  ASSERT_NE(icon, nullptr);
  // No ground lies below here, so the kiosk stays under Street, and the path shows that the icon
  // follows that very object.
  EXPECT_EQ(icon->itemTransform->Path(), "Street/Kiosk_4_4_0");
}

}  // namespace
}  // namespace gorvak::test
