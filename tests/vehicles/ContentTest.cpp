// The shipped city as mission set-up makes its destructibles: every
// building becomes a building of its entry, standing on its foot with a
// height and a collider; the props of the industrial blocks become barrels
// and crates; the landmarks stay as they are.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../content/CityFixture.h"
#include "data/Data.h"
#include "data/DicEntry.h"
#include "data/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshFilter.h"
#include "platform/text/TextFile.h"
#include "vehicles/Destructible.h"
#include "vehicles/DestructibleBuilding.h"
#include "vehicles/DestructibleEntry.h"
#include "vehicles/DestructibleManager.h"

namespace gorvak::test {
namespace {

// Sets the city up once for each test: data first, then the engine and the scene, then the
// manager, which is handed the Street, Buildings and Misc branches. Landmarks is deliberately not
// handed over, and the landmark test relies on that.
class DestructibleContent : public CityFixture {
 protected:
  void SetUp() override {
    Data::Get().Initialize(ReadWholeFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/Texts/Globals.txt"),
                           ReadWholeFile(std::string(GORVAK_DEFAULT_ASSETS_DIR) + "/SharedData.txt"));
    StartEngine(false);
    LoadScene("Game");
    DestructibleManager& manager = DestructibleManager::Get();
    manager.Initialize();
    manager.AddDestructiblesFromChildren(*world().Find("Street"), {"Dynamic", "Street", "", false});
    manager.AddDestructiblesFromChildren(*world().Find("Buildings"),
                                         {"Building", "None", "DestructibleBuilding", false});
    manager.AddDestructiblesFromChildren(*world().Find("Misc"), {"Dynamic", "None", "Destructible", true});
  }
};

TEST_F(DestructibleContent, EveryBuildingStandsOnItsFootWithAHeightAColliderAndAnEntry) {
  const GameObject* buildings = world().Find("Buildings");
  ASSERT_NE(buildings, nullptr);
  const DataDictionary& entries = Data::Get().Shared->At("Destructibles").d();
  // A floor on the count keeps the loop below from passing on an empty or half-loaded branch.
  ASSERT_GE(buildings->childCount(), 200u);
  for (const auto& object : buildings->children()) {
    SCOPED_TRACE(object->name());
    const auto* building = object->GetComponent<DestructibleBuilding>();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(object->layer(), GameLayers::kBuildings);
    EXPECT_GT(building->height(), 0.0f);
    EXPECT_NE(object->GetComponent<Collider>(), nullptr);
    // The key is derived from the object's name, and it must be in the table itself; a building
    // that merely fell back on another entry would fail here.
    EXPECT_TRUE(entries.Contains(DestructibleKey(object->name()))) << "an entry of its own, by its height class";
    EXPECT_EQ(building->destructible, "Building");
    // The ground just outside its foot.
    RaycastHit ground;
    const glm::vec3 foot = building->sourcePosition;
    // Starts 2 m above the foot and 0.4 m outside the side wall. The extent is half the width, so
    // for a building 10 m wide the ray drops 5.4 m from the middle.
    const glm::vec3 beside = foot + glm::vec3(building->bounds().extents.x + 0.4f, 2.0f, 0.0f);
    // The mask holds only the default layer, so buildings, which sit on their own layer, cannot be
    // taken for ground. The ray is 5 m long and so reaches 3 m below the foot.
    ASSERT_TRUE(Physics::Raycast(beside, {0, -1, 0}, ground, 5.0f, Layers::Bit(GameLayers::kDefault)));
    EXPECT_NEAR(ground.point.y, foot.y, 0.3f);
  }
}

TEST_F(DestructibleContent, TheLandmarksStayAsTheyAreAndTheYardsHoldBarrelsAndCrates) {
  const GameObject* landmarks = world().Find("Landmarks");
  ASSERT_NE(landmarks, nullptr);
  ASSERT_GT(landmarks->childCount(), 10u);
  for (const auto& part : landmarks->children()) {
    // Landmarks share the buildings' layer but have no Destructible, so the layer alone does not
    // tell whether something can be brought down.
    EXPECT_EQ(part->GetComponent<Destructible>(), nullptr) << part->name();
    EXPECT_EQ(part->layer(), GameLayers::kBuildings) << part->name();
  }
  std::set<std::string> kinds;
  int barrels = 0;
  for (const Handle<Destructible>& handle : DestructibleManager::Get().destructibles) {
    // A handle in the list may no longer point to an object, so it is tested before use.
    if (!handle) continue;
    kinds.insert(handle->destructible);
    barrels += handle->destructible == "RedBarrel" ? 1 : 0;
  }
  EXPECT_GE(barrels, 30) << "three to five on each industrial block";
  for (const char* kind :
       {"Lamp", "TrafficLight", "Hydrant", "Tree", "Bench", "Kiosk", "Bin", "Crate", "RedBarrel", "Building"}) {
    // Collecting the kinds in a set makes this a check for presence only; how many there are is
    // checked just for the barrels and in the total below.
    EXPECT_TRUE(kinds.count(kind)) << kind;
  }
  // Default is the entry used when a name has none of its own, so finding it here would mean that
  // some prop was left out of the table.
  EXPECT_FALSE(kinds.count("Default")) << "every prop of the city has an entry of its own";
  const DestructibleCounts counts = DestructibleManager::Get().Counts();
  EXPECT_GT(counts.props + counts.buildings, 1200u);
}

}  // namespace
}  // namespace gorvak::test
