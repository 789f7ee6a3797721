/*
 * Checks what a damaged or skidding vehicle shows and what its engine sounds like. A strip of skid
 * marks is built by passing the number each AddSkidMark returns into the next call, with -1
 * starting a new strip, and BuildMesh turns the linked marks into quads. The mark and sound tests
 * call their component directly, while the fire test runs engine frames, because burning advances
 * with game time.
 */
#include <cmath>
#include <memory>

#include "VehicleFixture.h"
#include "platform/render/Mesh.h"
#include "vehicles/CarData.h"
#include "vehicles/CarSound.h"
#include "vehicles/Skidmarks.h"
#include "vehicles/VehicleDamageEffect.h"

namespace gorvak::test {
namespace {

using EffectsTest = VehicleFixture;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Each call adds a fresh component on its own object, so marks laid for an earlier row don't count
// towards the next.
Skidmarks& Marks(World& aWorld) {
  GameObject* object = aWorld.CreateObject("Skidmark");
  return *object->AddComponent<Skidmarks>();
}

TEST_F(EffectsTest, AMarksIntensityIsCappedAtOneAndBelowZeroAddsNothing) {
  Skidmarks& marks = Marks(world());
  const struct {
    float given;
    std::int32_t number;
    float stored;
  } rows[] = {{1.5f, 0, 1.0f}, {0.4f, 1, 0.4f}, {-0.1f, -1, 0.0f}};
  for (const auto& row : rows) {
    const std::int32_t before = marks.numMarks;
    EXPECT_EQ(marks.AddSkidMark(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f), row.given, -1), row.number);
    // A refused mark's -1 would become a huge index once cast, so only an accepted number is
    // looked up.
    if (row.number >= 0) {
      EXPECT_FLOAT_EQ(marks.skidmarks[static_cast<std::size_t>(row.number)].intensity, row.stored);
    } else {
      EXPECT_EQ(marks.numMarks, before);
    }
  }
}

TEST_F(EffectsTest, TheFirstTwoPointsOfAStripMakeOneSegmentWithTheSecondsEdges) {
  Skidmarks& marks = Marks(world());
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const std::int32_t first = marks.AddSkidMark(glm::vec3(0.0f, 0.0f, 0.0f), up, 0.5f, -1);
  const std::int32_t second = marks.AddSkidMark(glm::vec3(0.0f, 0.0f, 2.0f), up, 0.5f, first);
  const markSection& a = marks.skidmarks[static_cast<std::size_t>(first)];
  const markSection& b = marks.skidmarks[static_cast<std::size_t>(second)];
  EXPECT_NEAR(b.pos.y, 0.02f, 1e-6f) << "raised by the ground offset";
  EXPECT_NEAR(glm::length(b.posl - b.posr), 0.5f, 1e-5f);
  EXPECT_EQ(a.posl, b.pos + (b.posl - b.pos)) << "the strip's first point takes the second point's edges";
  EXPECT_EQ(a.tangent, b.tangent);
  Mesh mesh;
  marks.BuildMesh(mesh);
  ASSERT_EQ(mesh.vertexCount(), 4u);
  // The two triangles share the edge between vertices 1 and 2 and run it in opposite directions,
  // so both halves of the quad face the same way.
  EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}));
  EXPECT_EQ(mesh.uv()[3], glm::vec2(0.25f, 1.0f));
  EXPECT_FLOAT_EQ(mesh.colors()[2].a, 0.5f);
}

TEST_F(EffectsTest, PastTheRingTheOldestSegmentsGo) {
  const struct {
    int marks;
    std::size_t segments;
  } rows[] = {{2, 1}, {1024, 1023}, {1030, 1023}};
  // A strip of n marks has n - 1 segments: 2 give 1 and 1024 give 1023. Past that the count stays
  // at 1023, as the oldest mark left has no predecessor to join.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.marks);
    Skidmarks& marks = Marks(world());
    std::int32_t last = -1;
    for (int i = 0; i < row.marks; ++i) {
      last = marks.AddSkidMark(glm::vec3(0.0f, 0.0f, 0.1f * static_cast<float>(i)), glm::vec3(0.0f, 1.0f, 0.0f), 0.5f,
                               last);
    }
    EXPECT_EQ(marks.SegmentCount(), row.segments);
  }
  // 1030 marks in one strip would be 1029 segments: the 6 oldest are gone.
}

// Equal points leave a direction of zero length, and normalising that would put NaN into the edges
// and tangents of the mesh.
TEST_F(EffectsTest, DriftingAtAStandstillWritesNoNaN) {
  Skidmarks& marks = Marks(world());
  std::int32_t last = -1;
  for (int i = 0; i < 3; ++i)
    last = marks.AddSkidMark(glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f), 0.3f, last);
  Mesh mesh;
  marks.BuildMesh(mesh);
  for (const glm::vec3& v : mesh.vertices()) EXPECT_TRUE(Finite(v));
  for (const glm::vec4& t : mesh.tangents()) EXPECT_TRUE(std::isfinite(t.x));
}

TEST_F(EffectsTest, OneHitFromElevenToFourSmokesThenBurnsAndBurningOutWrecksIt) {
  gorvak::Vehicle* car = Place("TrafficSedan", glm::vec3(0.0f));
  car->vehicleData->health = 11.0f;
  car->Damage(Shot(7.0f), HitData{});
  VehicleDamageEffect* effect = car->vehicleData->vehicleDamageEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->smoke);
  EXPECT_FALSE(effect->onFire);
  Run(2);
  EXPECT_TRUE(effect->onFire);
  EXPECT_TRUE(effect->fire);
  EXPECT_EQ(effect->smoke->transform().parent()->gameObject().name(), "TrafficSedanSmoke");
  // At 3 health, not in use, one point a second: wrecked after 3 s of fire.
  // The record outlives the wreck's root, which goes at the end of its frame.
  const std::shared_ptr<VehicleData> data = car->vehicleData;
  data->health = 3.0f;
  // A full second on the timer drops what the earlier frames used up, so the points fall at about
  // 1, 2 and 3 seconds: one is left after 2.5 and none after 3.1.
  effect->damageTimer = 1.0f;
  RunSeconds(2.5f);
  EXPECT_FALSE(data->destroyed);
  RunSeconds(0.6f);
  EXPECT_TRUE(data->destroyed);
  EXPECT_EQ(Booked("TrafficSedan"), 1);
}

TEST_F(EffectsTest, TheEngineSoundFollowsTheThrottleAndTheGears) {
  auto data = std::make_shared<CarData>();
  data->soundSet = "Car";
  data->maxSpeed = 36.0f;
  GameObject* object = world().CreateObject("Engine");
  CarSound* sound = object->AddComponent<CarSound>();
  sound->Initialize(data, nullptr);
  // Throttle released at a standstill: the volume factor drops to 0.5 at once.
  sound->Step(0.0f);
  EXPECT_NEAR(sound->currentVolume, 0.505f, 1e-4f);
  EXPECT_FLOAT_EQ(sound->drivingVolume, 0.0f);
  EXPECT_FLOAT_EQ(sound->idleVolume, 1.0f);
  const struct {
    float gear, share, throttle, after;
  } rows[] = {{1.0f, 0.25f, 1.0f, 2.0f}, {2.0f, 0.15f, 0.0f, 1.0f}, {2.0f, 0.3f, 0.0f, 2.0f}, {5.0f, 1.2f, 1.0f, 5.0f}};
  // Each row sets the gear itself, so none depends on the one before. Gear 1 shifts up at a share
  // of 0.25, gear 2 drops back at 0.15 yet holds at 0.3, and gear 5 stays even at 1.2.
  for (const auto& row : rows) {
    sound->currentGear = row.gear;
    data->currentSpeedPerc = row.share;
    sound->Step(row.throttle);
    EXPECT_FLOAT_EQ(sound->currentGear, row.after) << row.gear << " at " << row.share;
  }
}

}  // namespace
}  // namespace gorvak::test
