// Spawners: when they place, where, facing which way, what they count, and
// how they cope with refusals, failures and missing sets.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "missions/SpawnerFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace gorvak::test {
namespace {

using SpawnerTest = SpawnerFixture;

// Turns seconds into engine steps: spans are written as multiples of this, so 7 * kFramesPerSecond
// is 420 steps. The placement counts expected below rest on one step advancing the game by 1/60 s.
constexpr int kFramesPerSecond = 60;

// The angle in degrees of the turn that leads from one rotation to the other. The absolute value
// is needed because q and -q are the same rotation, and the cap at 1 because rounding can push the
// dot product just above it, where acos gives NaN. A quarter turn has a dot product of 0.707, so
// acos gives 45 degrees and the doubling 90.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

TEST_F(SpawnerTest, ThreeUnitsTwoSecondsApartThenTheSpawnerGoes) {
  Spawner* spawner = PlaceSpawner("Trio");
  // PlaceSpawner has already run the step in which the spawner starts, so this frame is the zero
  // the placements are timed from.
  const std::uint64_t arrived = Time::frameCount();
  // A handle instead of the raw pointer, because the object is expected to be destroyed during the
  // run and only a handle can be asked about that afterwards.
  Handle<GameObject> object = &spawner->gameObject();
  // Trio places at 2, 4 and 6 s; the seventh second leaves time for the object to go.
  Step(7 * kFramesPerSecond);
  ASSERT_EQ(calls.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const double seconds = double(calls[i].frame - arrived) / kFramesPerSecond;
    // Half a frame of tolerance means the frame itself has to match: unit 0 is due at 2.0 s, which
    // is 120 frames after arrival.
    EXPECT_NEAR(seconds, 2.0 * double(i + 1), 0.5 / kFramesPerSecond) << "unit " << i;
  }
  EXPECT_FALSE(object);
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
}

TEST_F(SpawnerTest, LeavingTheRangeHoldsTheCountdownAndComingBackGoesOn) {
  Spawner* spawner = PlaceSpawner("Trio");
  Step(kFramesPerSecond);  // one of the two seconds
  // The spawner stands at the origin, so z is the distance: 31 is just outside Trio's range of 30,
  // and 29 further down is just inside.
  hero = glm::vec3(0.0f, 0.0f, 31.0f);
  Step(10 * kFramesPerSecond);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(spawner->spawnerData->inRange);
  // One of two seconds was used before the hero left. The ten seconds outside must neither run the
  // timer on nor set it back to 2.
  EXPECT_NEAR(spawner->spawnerData->intervalTimer, 1.0f, 0.05f);
  hero = glm::vec3(0.0f, 0.0f, 29.0f);
  // About 60 frames remain on the timer. After 58 nothing may have come yet, and the next four
  // step over the due moment with slack for a frame of rounding or of noticing the hero.
  Step(kFramesPerSecond - 2);
  EXPECT_TRUE(calls.empty());
  Step(4);
  EXPECT_EQ(calls.size(), 1u);
}

// With heroPresent off the fixture answers with a default TargetData. The timer must then still
// hold the full 2 s interval it started with, not merely be short of running out.
TEST_F(SpawnerTest, WithoutAHeroNothingCountsDown) {
  heroPresent = false;
  Spawner* spawner = PlaceSpawner("Trio");
  Step(5 * kFramesPerSecond);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(spawner->spawnerData->intervalTimer, 2.0f);
}

struct AmountCase {
  const char* set;
  int seconds;
  std::size_t placements;
  bool stays;
  // Compared only while the spawner still exists, so it has no effect in a row whose spawner goes.
  std::int32_t amountAfter;
};

class SpawnerAmountTest : public SpawnerFixture, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(SpawnerAmountTest, PlacesAndStaysAsItsAmountSays) {
  const AmountCase& row = GetParam();
  Spawner* spawner = PlaceSpawner(row.set);
  Handle<GameObject> object = &spawner->gameObject();
  // The extra half second keeps the check away from a frame in which a placement is due. Endless
  // is looked at after 5.5 s, between its fifth unit and its sixth.
  Step(row.seconds * kFramesPerSecond + kFramesPerSecond / 2);
  EXPECT_EQ(calls.size(), row.placements);
  EXPECT_EQ(bool(object), row.stays);
  if (object) {
    EXPECT_EQ(spawner->spawnerData->amount, row.amountAfter);
  }
}

// Trio is looked at after 3.5 s: one unit at 2 s, the next only at 4 s, so the amount is 3 - 1 =
// 2. Endless keeps its amount of 1 however much it places, and Empty stays in the scene although
// its amount is 0.
INSTANTIATE_TEST_SUITE_P(Rows, SpawnerAmountTest,
                         ::testing::Values(AmountCase{"Endless", 5, 5, true, 1},  // unlimited, amount 1
                                           AmountCase{"Empty", 5, 0, true, 0},    // amount 0 never places
                                           AmountCase{"Trio", 3, 1, true, 2}));

// Calls Spawn directly, without timer or range. The post is turned by 70 degrees so that a
// rotation taken over from it would show, and the repeats would reveal a random offset.
TEST_F(SpawnerTest, NoneWithNoSpreadPlacesExactlyAtTheSpawnerUnturned) {
  GameObject* object = world().CreateObject("Post");
  object->transform().SetPosition({4.0f, 1.0f, -2.0f});
  object->transform().SetEulerAngles({0.0f, 70.0f, 0.0f});
  SpawnerData data;
  data.rotation = SpawnerRotation::None;
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(SpawnerManager::Get().Spawn(*object, data), PlacementResult::Placed);
    EXPECT_EQ(calls.back().spawnData.position, glm::vec3(4.0f, 1.0f, -2.0f));
    EXPECT_EQ(calls.back().spawnData.rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(calls.back().spawnData.gameObject.get(), object);
  }
}

TEST_F(SpawnerTest, GameObjectModeLinesUnitsUpAcrossAndWholeStepsAhead) {
  GameObject* object = world().CreateObject("Gate");
  object->transform().SetPosition({10.0f, 0.0f, 5.0f});
  object->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +X, right is -Z
  SpawnerData data;
  data.rotation = SpawnerRotation::GameObject;
  // The first number bounds the shift to either side, here up to 2. The second bounds the whole
  // steps ahead, which start at 0.
  data.minMaxOffset = {2.0f, 3.0f};
  std::set<int> steps;
  for (int i = 0; i < 400; ++i) {
    SpawnerManager::Get().Spawn(*object, data);
    const SpawnData& placed = calls.back().spawnData;
    // Projecting the shift on the object's own axes undoes its turn. A unit at (12, 0, 4) is (2,
    // 0, -1) from the gate: 2 ahead along +X and 1 across along -Z.
    const glm::vec3 local = placed.position - object->transform().position();
    const float across = glm::dot(local, object->transform().right());
    const float ahead = glm::dot(local, object->transform().forward());
    EXPECT_LE(std::abs(across), 2.0f + 1e-4f);
    EXPECT_NEAR(ahead, std::round(ahead), 1e-4f);
    steps.insert(int(std::round(ahead)));
    EXPECT_LT(AngleBetween(placed.rotation, object->transform().rotation()), 0.1f);
  }
  // The sets must be equal, so each of the three steps has to turn up as well. With 400 draws from
  // the fixture's fixed seed that is no matter of luck from run to run.
  EXPECT_EQ(steps, (std::set<int>{0, 1, 2}));  // 3 only for a draw of exactly 3
}

struct FacingCase {
  SpawnerRotation mode;
  // Handed to Spawn as minMaxOffset; a spread of zero gives an offset without a direction.
  glm::vec2 spread;
  // What the unit faces: +1 away from the spawner, -1 towards it, 0 as the spawner does.
  int facing;
};

class SpawnerFacingTest : public SpawnerFixture, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(SpawnerFacingTest, FacesAsItsModeSays) {
  const FacingCase& row = GetParam();
  GameObject* object = world().CreateObject("Post");
  object->transform().SetPosition({-3.0f, 0.0f, 8.0f});
  object->transform().SetEulerAngles({0.0f, 135.0f, 0.0f});
  SpawnerData data;
  data.rotation = row.mode;
  data.minMaxOffset = row.spread;
  for (int i = 0; i < 50; ++i) {
    SpawnerManager::Get().Spawn(*object, data);
    const SpawnData& placed = calls.back().spawnData;
    // Turning a zero offset into a direction would divide by zero and give NaN, so this is checked
    // before the rotation is used.
    ASSERT_FALSE(std::isnan(placed.rotation.w));
    // The record's offset has to describe the same shift as its position, at least in length,
    // because the facing is judged by it below.
    EXPECT_NEAR(glm::length(placed.offset), glm::length(placed.position - object->transform().position()), 1e-4f);
    if (row.facing == 0) {
      EXPECT_LT(AngleBetween(placed.rotation, object->transform().rotation()), 0.1f);
      // The rows with facing 0 have a zero offset, which cannot be normalized, so they must not
      // reach the lines below.
      continue;
    }
    const glm::vec3 outward = glm::normalize(placed.offset);
    const glm::vec3 forward = placed.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Both vectors have length 1, so the dot product is 1 when the unit looks straight away from
    // the spawner and -1 when it looks straight back at it.
    EXPECT_NEAR(glm::dot(forward, outward), float(row.facing), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SpawnerFacingTest,
                         ::testing::Values(FacingCase{SpawnerRotation::Offset, {1.0f, 4.0f}, +1},
                                           FacingCase{SpawnerRotation::InverseOffset, {1.0f, 4.0f}, -1},
                                           // no offset points nowhere: face as the spawner does
                                           FacingCase{SpawnerRotation::Offset, {0.0f, 0.0f}, 0},
                                           FacingCase{SpawnerRotation::InverseOffset, {0.0f, 0.0f}, 0}));

// Height is compared exactly, because a unit must not be lifted at all. The length gets a little
// slack for rounding, and only its upper limit of 4 is checked.
TEST_F(SpawnerTest, RandomOffsetsStayWithinTheirLengthAndOnTheGround) {
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 offset = SpawnerManager::GetOffset({1.0f, 4.0f});
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_LE(glm::length(offset), 4.0f + 1e-4f);
  }
}

TEST_F(SpawnerTest, AListWithRandomMakesOneOfTheOthersAndNoneMakesNothing) {
  std::set<std::string> made;
  for (int round = 0; round < 40; ++round) {
    // Each round begins with no spawners, so the count of 1 shows that "Random" made a single
    // choice instead of adding the whole list.
    SpawnerManager::Get().Reset();
    const std::vector<std::string> list{"Trio", "Random", "Tanks"};
    SpawnerManager::Get().AddSpawners({1.0f, 0.0f, 1.0f}, list);
    ASSERT_EQ(SpawnerManager::Get().SpawnerCount(), 1u);
    made.insert(SpawnerManager::Get().spawners[0]->spawner);
    EXPECT_EQ(list.size(), 3u);
  }
  // Over 40 rounds both real sets have to be chosen at least once, and "Random" itself never.
  EXPECT_EQ(made, (std::set<std::string>{"Trio", "Tanks"}));

  SpawnerManager::Get().Reset();
  // Without "Random" in the list every real set is added, so dropping "None" leaves two of three.
  SpawnerManager::Get().AddSpawners({0.0f, 0.0f, 0.0f}, {"Trio", "None", "Tanks"});
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 2u);
}

// A scene going lets go of its spawners and their holder, so the registry
// never grows across reloads, while where the units go stays as set.
TEST_F(SpawnerTest, ANewSceneForgetsTheSpawnersButNotWhereUnitsGo) {
  PlaceSpawner("Trio");
  const std::size_t withSpawner = gameState_.RegistrySize();
  gameState_.OnSceneReplaced("Game");
  EXPECT_TRUE(SpawnerManager::Get().spawners.empty());
  EXPECT_FALSE(SpawnerManager::Get().spawnerHolder);
  // The one entry that goes is Trio's, the only spawner placed so far.
  EXPECT_EQ(gameState_.RegistrySize(), withSpawner - 1);
  SpawnerManager::Get().Initialize();
  PlaceSpawner("Endless");
  // Endless has an interval of one second, so its first unit is due within these 61 steps. It
  // reaches the calls list only if the links set in SetUp are still in place.
  Step(kFramesPerSecond + 1);
  EXPECT_FALSE(calls.empty()) << "the test's placements are still asked";
}

// Unlike a scene spawner, one added at run time is active without any call to SetSpawnersActive,
// and its timer starts at the full interval.
TEST_F(SpawnerTest, ARunTimeSpawnerRunsAtOnceUnderTheHolder) {
  const auto data = SpawnerManager::Get().AddSpawner("Tanks", {5.0f, 0.0f, 5.0f});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->entry, "Tanks");
  EXPECT_FLOAT_EQ(data->intervalTimer, 1.0f);
  const Spawner& spawner = *SpawnerManager::Get().spawners.at(0);
  EXPECT_TRUE(spawner.spawnerActive);
  EXPECT_TRUE(spawner.dynamic);
  EXPECT_EQ(spawner.spawnerData, data);
  EXPECT_EQ(spawner.gameObject().name(), "Spawner");
  EXPECT_EQ(spawner.gameObject().parent(), SpawnerManager::Get().spawnerHolder.get());
  EXPECT_EQ(spawner.gameObject().transform().position(), glm::vec3(5.0f, 0.0f, 5.0f));
  hero = {5.0f, 0.0f, 10.0f};
  // Tanks places at 1 s and 2 s and then has used up its amount of 2.
  Step(2 * kFramesPerSecond + kFramesPerSecond / 2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, "Vehicle");
  EXPECT_EQ(calls[0].subType, "Tank");
}

// The unknown name comes first on purpose: its error must not end the loop over the list.
TEST_F(SpawnerTest, AMissingRunTimeSetIsNamedAndTheRestOfTheListIsAdded) {
  LogCapture log;
  SpawnerManager::Get().AddSpawners({0.0f, 0.0f, 0.0f}, {"Nowhere", "Trio"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[SpawnerManager] No such spawner (Nowhere) in SharedData.txt."));
  ASSERT_EQ(SpawnerManager::Get().SpawnerCount(), 1u);
  EXPECT_EQ(SpawnerManager::Get().spawners[0]->spawner, "Trio");
}

TEST_F(SpawnerTest, RandomAloneIsAnErrorAndAddsNothing) {
  LogCapture log;
  SpawnerManager::Get().AddSpawners({0.0f, 0.0f, 0.0f}, {"Random"});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Random"));
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
  // No half-made object may be left in the scene when there was nothing to choose from.
  EXPECT_EQ(world().Find("Spawner"), nullptr);
}

// The spawner sits two levels below the truck, so DestroySpawners has to search the whole
// hierarchy under the object it is given.
TEST_F(SpawnerTest, ADestroyedVehicleCountsTheUnitsItsSpawnerStillHeld) {
  GameObject* truck = world().CreateObject("ArmyTruck_Prefab");
  GameObject* holder = world().CreateObject("Spawners", truck);
  GameObject* back = world().CreateObject("Back", holder);
  back->AddComponent<Spawner>()->spawner = "Cargo";
  // The spawner registers when it starts, which takes a step; before that there would be nothing
  // for DestroySpawners to find.
  Step();
  ASSERT_EQ(SpawnerManager::Get().SpawnerCount(), 1u);
  SpawnerManager::Get().DestroySpawners(truck, true);
  SpawnerManager::Get().DestroySpawners(truck, true);  // a second blow in the same frame counts nothing more
  // Cargo holds 4 units and none was placed, so four soldiers are booked at 250 each, one entry
  // per unit instead of one sum.
  EXPECT_EQ(targets, (std::vector<std::pair<std::string, std::int32_t>>(4, {"EnemySoldier", 250})));
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
  Handle<GameObject> backHandle = back;
  Step();
  EXPECT_FALSE(backHandle);
  EXPECT_EQ(SpawnerManager::GetScore(SpawnerData{.type = SpawnerTypes::PickUp}), 0);
}

// The fixture writes this score as 150.0, which is not read as a whole number. GetScore must throw
// instead of rounding it or returning 0.
TEST_F(SpawnerTest, AScoreThatIsNotAWholeNumberIsADataError) {
  SpawnerData swats;
  swats.subType = "EnemySwat";
  try {
    SpawnerManager::GetScore(swats);
    // Reached only when GetScore returns normally; without it the test would pass although nothing
    // was thrown.
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Got uninitialized int");
  }
  SpawnerData tank{.type = SpawnerTypes::Vehicle, .subType = "Tank"};
  EXPECT_EQ(SpawnerManager::GetScore(tank), 1000);
}

TEST_F(SpawnerTest, DestroyingWithoutCountingCountsNothing) {
  GameObject* van = world().CreateObject("Van_Prefab");
  world().CreateObject("Spawners", van)->AddComponent<Spawner>()->spawner = "Cargo";
  Step();
  SpawnerManager::Get().DestroySpawners(van, false);
  // A null object is accepted and counts nothing, even with counting switched on.
  SpawnerManager::Get().DestroySpawners(nullptr, true);
  EXPECT_TRUE(targets.empty());
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
}

// A placement refused waits one interval; a placement that fails (the unit
// or its template cannot be built) is reported once and the spawner stops.
struct OutcomeCase {
  const char* set;
  PlacementResult answer;
  std::size_t requests;  // in 3.5 s of the hero in range: exactly one for a failure, at least as many for a refusal
  bool backsOff;
  int errorLines;
};

class SpawnerOutcomeTest : public SpawnerFixture, public ::testing::WithParamInterface<OutcomeCase> {};

// The amount may fall only when the answer is Placed, so both a refusal and a failure must leave
// it as it was.
TEST_P(SpawnerOutcomeTest, CountsOnlyWhatWasReallyPlaced) {
  const OutcomeCase& row = GetParam();
  answer = row.answer;
  LogCapture log;
  Spawner* spawner = PlaceSpawner(row.set);
  const std::int32_t amountBefore = spawner->spawnerData->amount;
  Step(3 * kFramesPerSecond + kFramesPerSecond / 2);
  // A failed spawner stops asking, so its count is exact. A refused one asks again each interval,
  // and how those fall on frames can vary, so only a lower bound is set.
  if (row.backsOff) {
    EXPECT_EQ(calls.size(), row.requests);
  } else {
    EXPECT_GE(calls.size(), row.requests);
  }
  EXPECT_EQ(spawner->backedOff(), row.backsOff);
  EXPECT_EQ(spawner->spawnerData->amount, amountBefore);
  EXPECT_EQ(log.Count(LogLevel::Error), row.errorLines);
  // Switching the spawners on again at a later start does not wake a failed one.
  const std::size_t before = calls.size();
  SpawnerManager::Get().SetSpawnersActive(true);
  Step(3 * kFramesPerSecond);
  if (row.backsOff) {
    EXPECT_EQ(calls.size(), before);
  } else {
    EXPECT_GT(calls.size(), before);
  }
}

// In 3.5 s Endless asks at 1, 2 and 3 s. Package, with its interval of 0.1 s, could ask about 35
// times; 25 leaves room for intervals stretched to whole frames.
INSTANTIATE_TEST_SUITE_P(Rows, SpawnerOutcomeTest,
                         ::testing::Values(OutcomeCase{"Endless", PlacementResult::Refused, 3, false, 0},
                                           OutcomeCase{"Endless", PlacementResult::Failed, 1, true, 1},
                                           // a pickup without its template places nothing
                                           OutcomeCase{"Package", PlacementResult::Failed, 1, true, 1},
                                           OutcomeCase{"Package", PlacementResult::Refused, 25, false, 0}));

// Both are placed without the switch-on, so what is seen here is the state their own start gives
// them.
TEST_F(SpawnerTest, SceneSpawnersStartOffExceptTheBoss) {
  Spawner* squad = PlaceSpawner("Trio", glm::vec3(0.0f), false);
  Spawner* boss = PlaceSpawner("BigBoss", glm::vec3(0.0f), false);
  EXPECT_FALSE(squad->spawnerActive);
  EXPECT_TRUE(boss->spawnerActive);
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 2u);
  EXPECT_FLOAT_EQ(squad->spawnerData->intervalTimer, 2.0f);
  EXPECT_EQ(squad->spawnerData->entry, "Trio");
  // The mission set-up switches every registered spawner off, the boss too.
  SpawnerManager::Get().Initialize();
  EXPECT_FALSE(boss->spawnerActive);
}

// SetSpawnersActive reaches only the spawners registered at that moment and is not remembered for
// later ones.
TEST_F(SpawnerTest, ASpawnerStartingAfterTheMissionStartStaysOff) {
  SpawnerManager::Get().SetSpawnersActive(true);
  Spawner* late = PlaceSpawner("Trio", glm::vec3(0.0f), false);
  EXPECT_FALSE(late->spawnerActive);
  Step(5 * kFramesPerSecond);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SpawnerTest, ADisabledSpawnerRegistersOnlyOnceEnabled) {
  GameObject* object = world().CreateObject("EnemySpawner");
  auto* spawner = object->AddComponent<Spawner>();
  spawner->spawner = "Trio";
  spawner->SetEnabled(false);
  Step(3);
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
  spawner->SetEnabled(true);
  Step(2);
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 1u);
}

// PlaceSpawner switches on whatever is registered. This one is not, so it stays idle, yet it still
// gets its data with the entry name.
TEST_F(SpawnerTest, ASpawnerNamedNoneIsNeverRegistered) {
  Spawner* spawner = PlaceSpawner("None");
  Step(3 * kFramesPerSecond);
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(spawner->spawnerData->entry, "None");
}

TEST_F(SpawnerTest, AMissingOrBrokenSceneSetIsNamedAndTheSpawnerStaysOff) {
  // "Nowhere" is absent from the data, while "Broken" is there but has no sub-type, amount or
  // range. Each must give a single error line, even though PlaceSpawner then switches the spawners
  // on.
  for (const char* set : {"Nowhere", "Broken"}) {
    LogCapture log;
    Spawner* spawner = PlaceSpawner(set);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << set;
    EXPECT_FALSE(spawner->spawnerActive) << set;
  }
  LogCapture log;
  PlaceSpawner("Nowhere", glm::vec3(0.0f), false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Spawner] No such spawner (Nowhere) in SharedData.txt."));
  EXPECT_EQ(SpawnerManager::Get().SpawnerCount(), 0u);
  Step(3 * kFramesPerSecond);
  EXPECT_TRUE(calls.empty());
}

// Both copies come from one detached original. After 2.5 s each has placed once, leaving 3 - 1 =
// 2; a shared record would have been counted down twice, to 1.
TEST_F(SpawnerTest, ACopiedSpawnerKeepsItsOwnCounters) {
  auto original = GameObject::CreateDetached("Squad");
  original->AddComponent<Spawner>()->spawner = "Trio";
  GameObject* first = world().Instantiate(*original);
  GameObject* second = world().Instantiate(*original);
  Step();
  SpawnerManager::Get().SetSpawnersActive(true);
  Step(2 * kFramesPerSecond + kFramesPerSecond / 2);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(first->GetComponent<Spawner>()->spawnerData->amount, 2);
  EXPECT_EQ(second->GetComponent<Spawner>()->spawnerData->amount, 2);
}

// The record names the parent as its object but takes position and rotation from the car itself,
// with no offset between them.
TEST_F(SpawnerTest, AnExistingObjectsRecordIsWhereItStands) {
  GameObject* parent = world().CreateObject("PlayerUnitsMain");
  GameObject* car = world().CreateObject("Sedan_Prefab", parent);
  car->transform().SetPosition({3.0f, 0.5f, -7.0f});
  car->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  const SpawnData data = SpawnerManager::GetExistingSpawnData(parent, *car);
  EXPECT_EQ(data.gameObject.get(), parent);
  EXPECT_EQ(data.position, car->transform().position());
  EXPECT_LT(AngleBetween(data.rotation, car->transform().rotation()), 0.1f);
  EXPECT_EQ(data.offset, glm::vec3(0.0f));
}

}  // namespace
}  // namespace gorvak::test
