// Placing characters: the cap, the class table, all-or-nothing set-up, the
// record read from data, the auto-aim search and input on and off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "characters/CharacterAnimationEventCatcher.h"
#include "interface/Map.h"
#include "interface/MapIcon.h"
#include "missions/Spawner.h"
#include "missions/SpawnerManager.h"
#include "startup/Scripts.h"

namespace gorvak::test {
namespace {

using CharacterManagerTest = CharacterFixture;

// Builds spawn data in which only the position is chosen. The other fields keep the defaults of
// SpawnData, so a test that needs a rotation sets it on the returned value.
SpawnData At(const glm::vec3& position) {
  SpawnData spawnData;
  spawnData.position = position;
  return spawnData;
}

// Runs one placement per row in the same world, so each row has to clear the holder before the
// next one counts its children. The result alone isn't enough: Placed can come with no object, as
// for Stranger, so the children, the top of the scene and the log are checked as well.
TEST_F(CharacterManagerTest, EachPlacementIsAllOrNothing) {
  struct Row {
    const char* type;
    PlacementResult result;
    std::size_t children;  // under the holder once the frame is over
    LogLevel level;
    const char* line;  // empty: nothing logged at that level
  };
  // The first five types are in the fixture's class table; Nobody, BadKind and Stranger are not.
  // Nobody and BadKind still fail on their data, while Stranger, whose entry reads well, gives
  // only a warning and counts as Placed with no child. BadKind writes its health as 40 where the
  // other entries write 40.0, and that difference in kind is the error. Unregistered is Refused
  // because its class name has no registration, whereas NotACharacter names a registered class of
  // the wrong sort and so fails later.
  const Row rows[] = {
      {"Walker", PlacementResult::Placed, 1, LogLevel::Error, ""},
      {"Broken", PlacementResult::Failed, 0, LogLevel::Error, "the walker's legs are missing"},
      {"Missing", PlacementResult::Failed, 0, LogLevel::Error, "no template Prefabs/Test/Nowhere_Prefab"},
      {"Unregistered", PlacementResult::Refused, 0, LogLevel::Warning, "no character class NoSuchClass"},
      {"NotACharacter", PlacementResult::Failed, 0, LogLevel::Error, "Spawner is not a character class"},
      {"Nobody", PlacementResult::Failed, 0, LogLevel::Error, "no entry Characters/Nobody"},
      {"BadKind", PlacementResult::Failed, 0, LogLevel::Error, "Characters/BadKind: health"},
      {"Stranger", PlacementResult::Placed, 0, LogLevel::Warning, "Stranger"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    LogCapture log;
    // Counted before the placement, so that an object created outside the holder and forgotten by
    // a failed set-up shows up as a difference.
    const std::size_t objectsBefore = world().roots().size();
    EXPECT_EQ(CharacterManager::Get().AddCharacter(row.type, CharacterManager::CONTROLLER::AI, At({3, 0, 4})),
              row.result);
    // Destroyed objects leave the scene only when the frame has run, so what a failed placement
    // built can be counted as gone only after this step.
    Step();
    EXPECT_EQ(Holder().childCount(), row.children);
    EXPECT_EQ(world().roots().size(), objectsBefore) << "nothing is left at the top of the scene";
    if (*row.line) {
      EXPECT_TRUE(log.Contains(row.level, row.line));
      EXPECT_TRUE(log.Contains(row.level, row.type)) << "the message names the type";
    } else {
      EXPECT_EQ(log.Count(row.level), 0);
    }
    // Destroy leaves the child list as it is until the next step, which is why the loop may walk
    // that list while destroying its entries. The step after it empties the holder for the next
    // row.
    for (const auto& child : Holder().children()) world().Destroy(child.get());
    Step();
  }
}

// Follows the values from their sources to the finished character: health 40, score 100 and speed
// 7 come from the Walker entry in the shared text, the position from the spawn data. The capsule,
// gravity and layer mask have no key in that entry, so their numbers here pin what the placement
// itself sets.
TEST_F(CharacterManagerTest, APlacedCharacterStandsAtItsSpawnWithItsRecordCapsuleAndMotor) {
  SpawnData spawnData = At({3, 0, 4});
  spawnData.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  ASSERT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, spawnData),
            PlacementResult::Placed);
  ASSERT_EQ(Holder().childCount(), 1u);
  auto* walker = Holder().child(0)->GetComponent<TestWalker>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->type, "Walker");
  EXPECT_FLOAT_EQ(walker->characterData->health, 40.0f);
  EXPECT_EQ(walker->characterData->score, 100);
  EXPECT_EQ(walker->characterData->AIData, "None") << "a key the entry lacks keeps its default";
  EXPECT_EQ(walker->gameObject().transform().position(), glm::vec3(3, 0, 4));
  ASSERT_TRUE(walker->characterController);
  EXPECT_FLOAT_EQ(walker->characterController->radius(), 0.25f);
  EXPECT_FLOAT_EQ(walker->characterController->height(), 1.85f);
  EXPECT_EQ(walker->characterController->center(), glm::vec3(0.0f, 1.01f, 0.0f));
  ASSERT_TRUE(walker->characterMotor);
  // The record's speed of 7.0 has to arrive in the motor as its forward limit.
  EXPECT_FLOAT_EQ(walker->characterMotor->movement.maxForwardSpeed, 7.0f);
  EXPECT_FLOAT_EQ(walker->characterMotor->movement.gravity, 80.0f);
  EXPECT_FALSE(walker->characterMotor->useFixedUpdate);
  EXPECT_FALSE(walker->characterMotor->sliding.enabled);
  EXPECT_EQ(walker->layerMask, 60417u);
}

// The level's map as the characters meet it, with an icon kind for the walkers.
class CharacterMapIconTest : public CharacterFixture {
 protected:
  // The fixture's SetUp calls this when it initializes the data, so the added MapIcons section is
  // already there when the test body starts. The character entries stay in front because the
  // placements here still read them.
  std::string SharedText() const override {
    return std::string(kCharacterShared) +
           "MapIcons_Begin\nWalker [#prefab:TestIcon,#scale:6.0,#minimapIcon:false]\nMapIcons_End\n";
  }
};

// Places one walker that succeeds and one that fails against a live map, then expects a single
// icon. That icon must be the first walker's, which its name and the path of the object it follows
// both confirm.
TEST_F(CharacterMapIconTest, AnEnemyGetsItsMapIconAndAFailedOneNone) {
  ResourceStore::RegisterTemplate("Prefabs/2D/TestIcon_Prefab", [] { return GameObject::CreateDetached("TestIcon"); });
  GameObject* root = world().CreateObject("Map");
  // The root is off while its MapIcons child and the Map component are put on, so the map becomes
  // active only when its tree is complete.
  root->SetActive(false);
  GameObject* icons = world().CreateObject("MapIcons", root);
  root->AddComponent<Map>();
  root->SetActive(true);
  ASSERT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
            PlacementResult::Placed);
  ASSERT_EQ(CharacterManager::Get().AddCharacter("Broken", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
            PlacementResult::Failed);
  ASSERT_EQ(icons->childCount(), 1u);
  const MapIcon* icon = icons->child(0)->GetComponent<MapIcon>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icons->child(0)->name(), "WalkerMapIcon");
  // The icon follows the top object of the template, directly under the holder, and not the nested
  // child that is also called Walker.
  EXPECT_EQ(icon->itemTransform->Path(), "Characters/Walker_Prefab");
}

// Fills the holder to the cap, shows that one more is refused, then frees a place. With the cap of
// 21, the 22nd placement is refused; after one Destroy and a step 20 are left, and the next one is
// placed.
TEST_F(CharacterManagerTest, TheCapRefusesUntilADeadCharacterIsRemoved) {
  struct Row {
    bool mobile;
    std::int32_t cap;
  };
  for (const Row row : {Row{true, 21}, Row{false, 250}}) {
    SCOPED_TRACE(row.cap);
    // A fresh manager forgets the class table of the fixture, so the Walker entry has to be added
    // again. The mobile flag must be set before Initialize, since the cap is expected to be right
    // straight after it.
    CharacterManager::Get() = CharacterManager{};
    CharacterManager::Get().classes.push_back({"Walker", "TestWalker", "Test/", true});
    GameData::Get().mobile = row.mobile;
    CharacterManager::Get().Initialize();
    EXPECT_EQ(CharacterManager::Get().maximumAllowedCharacters, row.cap);
    for (std::int32_t i = 0; i < row.cap; ++i) {
      ASSERT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
                PlacementResult::Placed);
    }
    EXPECT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
              PlacementResult::Refused);
    EXPECT_EQ(Holder().childCount(), static_cast<std::size_t>(row.cap));
    world().Destroy(Holder().child(0));
    EXPECT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
              PlacementResult::Refused)
        << "a dead character counts until its object is gone";
    Step();
    EXPECT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
              PlacementResult::Placed);
    // Removes the holder with the characters in it, so the second row doesn't run on top of the
    // first row's crowd.
    world().Destroy(&Holder());
    Step();
  }
}

// The type is the one the other tests place without trouble, so the refusal can come only from the
// switch. The holder is checked without a step in between: nothing may be built, not even for a
// frame.
TEST_F(CharacterManagerTest, WithTheAIOffNoEnemyIsBuilt) {
  GameData::Get().buildAI = false;
  EXPECT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
            PlacementResult::Refused);
  EXPECT_EQ(Holder().childCount(), 0u);
}

TEST_F(CharacterManagerTest, AFailingUnitIsReportedOnceAndItsSpawnerBacksOff) {
  // The spawner's own links: the real placement through this manager.
  SpawnerManager::Get().links = SpawnerLinks::Default();
  // Reports a target one metre away for whichever object asks, well within the squad's range of
  // 30, so the spawner has a reason to act without a player in the world.
  SpawnerManager::Get().links.getTargetData = [](const GameObject&) {
    TargetData data;
    data.target = true;
    data.distance = 1.0f;
    return data;
  };
  // The character entries are passed again next to the spawner's, because the squad's units are of
  // type Broken and need their record after this second Initialize.
  Data::Get().Initialize(ReadTestFile(Paths::AssetsDir() + "/Texts/Globals.txt"),
                         std::string(kCharacterShared) +
                             "Spawners_Begin\n"
                             "Squad [#type:Enemy,#subType:Broken,#amount:5,#interval:0.1,#range:30.0,#rotation:None]\n"
                             "Spawners_End\n");
  SpawnerManager::Get().Initialize();
  GameObject* object = world().CreateObject("EnemySpawner");
  object->AddComponent<Spawner>()->spawner = "Squad";
  Step();
  SpawnerManager::Get().SetSpawnersActive(true);
  LogCapture log;
  Step(120);  // two seconds: twenty intervals
  // Counts only errors about set-up, so other log lines don't matter. A report at each 0.1 second
  // interval would give about twenty in the two seconds; one is allowed.
  int setUpErrors = 0;
  for (const auto& line : log.Lines()) {
    if (line.level == LogLevel::Error && line.text.find("could not be set up") != std::string::npos) ++setUpErrors;
  }
  EXPECT_EQ(setUpErrors, 1);
  EXPECT_EQ(Holder().childCount(), 0u);
}

// Pins the edges of the damage bands: 1.0 is still small and 1.01 medium, 5.0 is still medium and
// 5.01 large. Death overrides the damage, so 0.5 on a dead character gives EnemyDie and not
// EnemyHitSmall.
TEST_F(CharacterManagerTest, TheImpactOfAHitFollowsItsDamageAndDeath) {
  TestWalker* walker = PlaceByHand("Walker", {0, 0, 0});
  struct Row {
    float damage;
    bool dead;
    const char* impact;
  };
  const Row rows[] = {
      {0.0f, false, "EnemyHitSmall"},  {1.0f, false, "EnemyHitSmall"},  {1.01f, false, "EnemyHitMedium"},
      {5.0f, false, "EnemyHitMedium"}, {5.01f, false, "EnemyHitLarge"}, {100.0f, false, "EnemyHitLarge"},
      {0.5f, true, "EnemyDie"},        {50.0f, true, "EnemyDie"},
  };
  for (const Row& row : rows) {
    walker->characterData->playerDead = row.dead;
    EXPECT_EQ(walker->GetImpactType(row.damage), row.impact) << row.damage << (row.dead ? " dead" : "");
  }
}

TEST_F(CharacterManagerTest, AutoAimPicksTheNearestEnemyInTheConeJustBelowTheEye) {
  // The eye at 1.5 m looking along +z.
  GameObject* eye = world().CreateObject("Eye");
  eye->transform().SetPosition({0, 1.5f, 0});
  struct Placed {
    const char* type;  // "EnemyX" is an enemy of the table, "EnemyZelka" a boss
    glm::vec3 position;
  };
  // The angle is measured from the line of sight to the target. At 20 m ahead and half a metre
  // down, 0.3 m to the side gives about 1.7 degrees, inside a cone of 2, while 2 m to the side
  // gives about 5.9 and falls outside. The two-metre rows use 10 degrees because that drop alone
  // is about 5.7, which leaves the height limit as the only thing that separates -0.5 from -0.51.
  struct Row {
    const char* name;
    std::vector<Placed> placed;
    float maxAngle;
    int expected;  // index into placed, -1 for none
  };
  // The cone's angle counts the drop too: two metres down needs a wide cone
  // within 50 m.
  const Row rows[] = {
      {"two metres below the eye", {{"EnemySuit", {0, -0.5f, 20}}}, 10.0f, 0},
      {"level with the eye", {{"EnemySuit", {0, 1.5f, 20}}}, 10.0f, -1},
      {"more than two metres below", {{"EnemySuit", {0, -0.51f, 20}}}, 10.0f, -1},
      {"outside the cone", {{"EnemySuit", {2, 1.0f, 20}}}, 2.0f, -1},
      {"inside the cone", {{"EnemySuit", {0.3f, 1.0f, 20}}}, 2.0f, 0},
      {"beyond the distance", {{"EnemySuit", {0, 1.0f, 50.1f}}}, 2.0f, -1},
      {"at the distance", {{"EnemySuit", {0, 1.0f, 49.99f}}}, 2.0f, 0},
      {"the nearer one", {{"EnemySuit", {0, 1.0f, 30}}, {"EnemySwat", {0, 1.0f, 20}}}, 2.0f, 1},
      {"equal distances: the later one", {{"EnemySuit", {0.1f, 1.0f, 20}}, {"EnemySwat", {-0.1f, 1.0f, 20}}}, 2.0f, 1},
      {"bosses are no candidates", {{"EnemyZelka", {0, 1.0f, 20}}}, 2.0f, -1},
      {"behind the eye", {{"EnemySuit", {0, 1.0f, -20}}}, 2.0f, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Kept in the order of the row's list, so the expected index finds its walker. The order also
    // matters to the search: at equal distances the one placed later wins.
    std::vector<TestWalker*> walkers;
    for (const Placed& p : row.placed) walkers.push_back(PlaceByHand(p.type, p.position));
    Character* found = CharacterManager::Get().AutoAimEnemy(*eye, 50.0f, row.maxAngle);
    if (row.expected < 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      EXPECT_EQ(found, walkers[static_cast<std::size_t>(row.expected)]);
    }
    // Walkers left under the holder would be candidates for the next row, so they are destroyed
    // and a frame is run before it starts.
    for (TestWalker* walker : walkers) world().Destroy(&walker->gameObject());
    Step();
  }
}

TEST_F(CharacterManagerTest, InputOffStopsACharacterOnTheSpotAndSwitchesItsControllerOff) {
  ASSERT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
            PlacementResult::Placed);
  auto* walker = Holder().child(0)->GetComponent<TestWalker>();
  TestWalker* boss = PlaceByHand("EnemyZelka", {5, 0, 0});
  TestWalker* enemy = PlaceByHand("EnemySuit", {-5, 0, 0});
  for (TestWalker* w : {walker, boss, enemy}) {
    // The placed walker got its controller in its set-up. The two made by hand skipped that set-up
    // and need one here before the fields below can be written.
    if (!w->controller) {
      auto* input = w->gameObject().AddComponent<CharacterInputController>();
      w->controller = input;
    }
    w->allowInput = true;
    CharacterInputController& input = *w->controller;
    input.verAxis = 1.0f;
    input.horAxis = -0.5f;
    input.primaryFire = input.secondaryFire = input.powerOn = input.use = input.jump = input.dive = true;
    input.bulletTime = input.nextPrimary = input.previousPrimary = true;
    input.selectedVehicle = 3;
  }
  walker->characterMotor->inputMoveDirection = {1, 1, 1};
  walker->AllowInput(false);
  EXPECT_EQ(walker->characterMotor->inputMoveDirection, glm::vec3(0.0f));
  EXPECT_FALSE(walker->allowInput);
  EXPECT_FALSE(walker->controller->enabled());
  // The axes were left away from rest above, so a physics step that still read them would give the
  // motor a direction again within these frames.
  Step(3);
  EXPECT_EQ(walker->characterMotor->inputMoveDirection, glm::vec3(0.0f)) << "no physics step steers it again";

  // The enemies go off together; the boss is not one of them.
  CharacterManager::Get().AllowInputEnemies(false);
  EXPECT_FALSE(enemy->allowInput);
  EXPECT_TRUE(boss->allowInput);
  EXPECT_FALSE(enemy->controller->enabled());
}

TEST_F(CharacterManagerTest, ThePhysicsStepSteersAlongTheHeadingOnly) {
  ASSERT_EQ(CharacterManager::Get().AddCharacter("Walker", CharacterManager::CONTROLLER::AI, At({0, 0, 0})),
            PlacementResult::Placed);
  auto* walker = Holder().child(0)->GetComponent<TestWalker>();
  // The walker's own set-up leaves its controller switched off, so it is switched on before its
  // axes are expected to steer.
  walker->controller->SetEnabled(true);
  // At a yaw of 90 degrees forward is +x and right is -z, as the second and third rows show. The y
  // part is 1 in each row. In the last row a pitch of 30 degrees must not shorten the forward
  // part, which would drop to about 0.87 if the tilt counted.
  struct Row {
    glm::vec3 euler;  // pitch, yaw, roll of the character
    float hor, ver;
    glm::vec3 expected;
  };
  const Row rows[] = {
      {{0, 0, 0}, 0, 1, {0, 1, 1}},
      {{0, 90, 0}, 0, 1, {1, 1, 0}},
      {{0, 90, 0}, 1, 0, {0, 1, -1}},
      {{30, 90, 0}, 0, 1, {1, 1, 0}},  // a pitch leaves the heading as it is
  };
  for (const Row& row : rows) {
    walker->gameObject().transform().SetEulerAngles(row.euler);
    walker->controller->horAxis = row.hor;
    walker->controller->verAxis = row.ver;
    const glm::vec3 direction = walker->MoveDirection();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(direction[axis], row.expected[axis], 1e-5f);
  }
}

// Sends the same kind of message in two phases: first to a character marked dead, which answers
// for itself, then to the catcher that stands in once the character component is gone.
TEST_F(CharacterManagerTest, AnimationEventsReachTheCharacterAndAfterDeathTheCatcher) {
  TestWalker* walker = PlaceByHand("Walker", {0, 0, 0});
  walker->characterData->playerDead = true;
  LogCapture log;
  walker->gameObject().SendMessage("ResetAnimation", "Hit1");
  EXPECT_TRUE(log.Contains("[Character] I am already dead!"));
  // Destroys only the component, not its object. The walker pointer stays usable until the step
  // below, so the catcher is added and the reference to the object taken before that step.
  world().Destroy(walker);
  walker->gameObject().AddComponent<CharacterAnimationEventCatcher>();
  GameObject& object = walker->gameObject();
  Step();
  log.Clear();
  object.SendMessage("SetAnimation", "Jump");
  object.SendMessage("ResetAnimation", "Jump");
  object.SendMessage("PlaySFX", "GorvakStep_5");
  EXPECT_TRUE(log.Contains("[CharacterAnimationEventCatcher] We're dead, but still let's try to SET: Jump"));
  EXPECT_TRUE(log.Contains("[CharacterAnimationEventCatcher] We're dead, but still let's try to RESET: Jump"));
  EXPECT_TRUE(
      log.Contains("[CharacterAnimationEventCatcher] We're dead, but still let's try to play a SFX: GorvakStep_5"));
}

}  // namespace
}  // namespace gorvak::test
