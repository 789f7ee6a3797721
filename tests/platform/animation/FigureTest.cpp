/*
 * Loads the real figures and checks their structure, their skin and how their controllers move
 * them. Figure builds one by its type name and Skin returns its vertices as drawn, from which
 * HeightRange tells where it touches the ground and how tall it stands. Time passes only through
 * Advance, which the tests call with fixed steps. PlantedFootSlide goes further and moves the
 * object too, as a character's motor would, to see whether the feet keep up with the ground.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/FigureBuilder.h"
#include "platform/app/Engine.h"
#include "platform/app/HostServices.h"
#include "platform/core/Log.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace gorvak::test {
namespace {

const char* const kTypes[] = {"Gorvak",          "EnemySuit",    "EnemySwat",      "EnemyArmored",
                              "EnemySoldier",    "EnemyZelka",   "EnemyJuggernaut", "EnemyBigBoss"};

class FigureTest : public ::testing::Test {
 protected:
  GameObject* Figure(const std::string& type) { return LoadFigure(engine.world(), type); }

  // Returns a copy of the vertices, so a test can hold the skin from before a change next to the
  // one after it. The body must be the first child.
  static std::vector<glm::vec3> Skin(GameObject* figure) {
    const Mesh* mesh = figure->child(0)->GetComponent<SkinnedMeshRenderer>()->DrawnMesh();
    return mesh ? mesh->vertices() : std::vector<glm::vec3>{};
  }

  static std::pair<float, float> HeightRange(const std::vector<glm::vec3>& vertices) {
    const auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(),
                                                 [](const glm::vec3& a, const glm::vec3& b) { return a.y < b.y; });
    return {low->y, high->y};
  }

  Engine engine{EngineSettings{}};
};

TEST_F(FigureTest, EveryFigureHasItsBonesBodyAndController) {
  for (const std::string type : kTypes) {
    GameObject* figure = Figure(type);
    // Must hold before the two children are looked at by index.
    ASSERT_EQ(figure->childCount(), 2u) << type;
    EXPECT_EQ(figure->child(0)->name(), type) << "the body comes first";
    EXPECT_EQ(figure->child(1)->name(), type + " Bip") << "the skeleton is the second child";
    EXPECT_NE(figure->Find(type + " Bip/" + type + " Spine1"), nullptr) << type;
    auto* skin = figure->child(0)->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr) << type;
    // An empty text means the mesh has no problem to report.
    EXPECT_EQ(skin->sharedMesh()->Problem(), "") << type;
    const auto bones = skin->bones();
    EXPECT_TRUE(std::none_of(bones.begin(), bones.end(), [](GameObject* b) { return b == nullptr; })) << type;
    EXPECT_NE(figure->GetComponent<Animator>(), nullptr) << type;
  }
}

TEST_F(FigureTest, ACopiedFigureMovesItsOwnBones) {
  RegisterHostClasses();  // templates copy what the registry knows
  GameObject* original = Figure("EnemySwat");
  GameObject* copy = engine.world().Instantiate(*original, glm::vec3(5.0f, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
  Animator* animator = copy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller(), nullptr) << "the copy plays the same controller";
  animator->Play("Death1");
  // One and a half seconds, enough for the fall to reach the ground.
  for (int frame = 0; frame < 90; ++frame) animator->Advance(1.0f / 60.0f);
  const char* spine = "EnemySwat Bip/EnemySwat Spine1";
  EXPECT_LT(copy->Find(spine)->transform().position().y, 0.5f) << "the copy lies down";
  // The original's own animator is never advanced here. If its spine had dropped, the copy's
  // animator would be moving the wrong bones.
  EXPECT_GT(original->Find(spine)->transform().position().y, 1.0f) << "the original still stands";
  EXPECT_LT(HeightRange(Skin(copy)).second, 0.8f) << "and its skin follows its own bones";
}

TEST_F(FigureTest, TheHeroStandsOnTheGroundAtItsHeightWhileIdle) {
  GameObject* hero = Figure("Gorvak");
  hero->transform().SetPosition({3.0f, 0.0f, -2.0f});
  Animator* animator = hero->GetComponent<Animator>();
  // Checked on every frame, because the feet must neither sink nor lift at any point of the idle,
  // not just at its end.
  for (int frame = 0; frame < 90; ++frame) {
    animator->Advance(1.0f / 60.0f);
    const auto [feet, top] = HeightRange(Skin(hero));
    ASSERT_NEAR(feet, 0.0f, 0.02f) << "frame " << frame;
    ASSERT_NEAR(top, 1.85f, 0.03f) << "frame " << frame;
  }
  // With both axes left at zero the hero stays in Move, so his idle pose comes out of that state's
  // blend.
  EXPECT_EQ(animator->CurrentStateName(0), "Move");
}

TEST_F(FigureTest, FiguresDifferInOutlineAndColour) {
  std::set<std::pair<int, int>> outlines;
  std::set<std::vector<int>> palettes;
  for (const std::string type : kTypes) {
    GameObject* figure = Figure(type);
    const std::vector<glm::vec3> skin = Skin(figure);
    float width = 0.0f;
    for (const glm::vec3& v : skin) width = std::max(width, std::abs(v.x));
    // Whole centimetres, so that figures differing by less than rounding count as the same
    // outline.
    const int height = static_cast<int>(std::lround(HeightRange(skin).second * 100.0f));
    outlines.insert({height, static_cast<int>(std::lround(width * 100.0f))});
    std::set<int> colours;
    for (const Color& c : figure->child(0)->GetComponent<SkinnedMeshRenderer>()->sharedMesh()->colors()) {
      // Packs the three channels into one number, in hundredths: 0.25, 0.5 and 0.75 give 255075.
      // The set drops repeats and sorts them, so the order of the vertices has no influence on the
      // palette.
      colours.insert(static_cast<int>(c.r * 100) * 10000 + static_cast<int>(c.g * 100) * 100 + static_cast<int>(c.b * 100));
    }
    palettes.insert(std::vector<int>(colours.begin(), colours.end()));
  }
  // The set keeps one entry for equal outlines, so the sizes match only if no two types share one.
  // The palettes work the same way.
  EXPECT_EQ(outlines.size(), std::size(kTypes));
  EXPECT_EQ(palettes.size(), std::size(kTypes));
}

TEST_F(FigureTest, TheSkinFollowsItsBonesByWeight) {
  GameObject* hero = Figure("Gorvak");
  const std::vector<glm::vec3> before = Skin(hero);
  // The forearm's box hangs from the elbow, whose vertices also follow the
  // upper arm by half; the hand below follows the forearm whole.
  hero->Find("Gorvak Bip/Gorvak Spine1/Gorvak Spine2/Gorvak LUpperArm/Gorvak LForearm")
      ->transform()
      .Translate({0.0f, 1.0f, 0.0f});
  // No Advance comes in between, so the moved forearm is the only difference between the two
  // skins.
  const std::vector<glm::vec3> after = Skin(hero);
  ASSERT_EQ(before.size(), after.size());
  int half = 0, whole = 0, still = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const float moved = after[i].y - before[i].y;
    half += std::abs(moved - 0.5f) < 1e-4f;
    whole += std::abs(moved - 1.0f) < 1e-4f;
    still += std::abs(moved) < 1e-4f;
  }
  EXPECT_EQ(half, 12) << "the elbow's four top corners on three faces";
  // A box has four vertices on each of six faces, 24 in all. The forearm has 12 left after the
  // elbow's, and the hand adds its 24.
  EXPECT_EQ(whole, 12 + 24) << "the rest of the forearm and the hand";
  // The three groups must make up the whole skin, so no vertex may have moved by any other amount.
  EXPECT_EQ(still + half + whole, static_cast<int>(before.size()));
}

TEST_F(FigureTest, ControllersOfferWhatTheCharactersSet) {
  const struct {
    const char* type;
    std::vector<std::string> parameters;
    std::vector<std::string> states;
  } cases[] = {
      {"Gorvak",
       {"Horizontal", "Vertical", "Jump", "Fire1", "Fire3", "Death1", "Death4", "DesertEagle", "Remington", "AK47",
        "Rpg", "Hit1"},
       {"Hit1", "Hit2", "Hit3", "Hit4", "GorvakDeath1", "GorvakDeath2", "GorvakDeath3", "GorvakDeath4"}},
      {"EnemySwat",
       {"Horizontal", "Vertical", "Hit1", "Hit2", "Hit3", "Hit4", "Death1", "Death2", "Death3", "Death4", "Fire1",
        "EnemyShotgun"},
       {"Death1", "Death2", "Death3", "Death4"}},
      {"EnemyZelka",
       {"Horizontal", "Vertical", "Hit1", "Hit4", "Fire1", "Jump"},
       {"Death1", "Death2", "Death3", "Death4", "Taunt", "Jump"}},
  };
  for (const auto& c : cases) {
    // Missing names are warned of and do not stop anything, so the test has to count warnings. The
    // capture opens before the figure loads and is new for each type.
    LogCapture log;
    Animator* animator = Figure(c.type)->GetComponent<Animator>();
    for (const std::string& p : c.parameters) EXPECT_TRUE(animator->HasParameter(p)) << c.type << " " << p;
    for (const std::string& s : c.states) {
      animator->Play(s);
      EXPECT_EQ(animator->CurrentStateName(0), s) << c.type;
    }
    EXPECT_EQ(animator->layerCount(), 2) << "layer 1 aims and fires";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.type;
  }
}

TEST_F(FigureTest, WalkingSwingsTheLegsAndFiringRaisesTheArm) {
  GameObject* hero = Figure("Gorvak");
  Animator* animator = hero->GetComponent<Animator>();
  GameObject* thigh = hero->Find("Gorvak Bip/Gorvak LThigh");
  GameObject* arm = hero->Find("Gorvak Bip/Gorvak Spine1/Gorvak Spine2/Gorvak RUpperArm");
  animator->SetFloat("Vertical", 1.0f);
  animator->SetBool("AK47", true);
  float lowest = 0.0f, highest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    animator->Advance(1.0f / 60.0f);
    const float swing = QuatToEulerDegrees(thigh->transform().localRotation()).x;
    // Angles may come as 0 to 360, so a backward swing of 10 degrees can read 350. Taking off 360
    // brings it back to -10, and the lowest and highest values then lie on either side of zero.
    lowest = std::min(lowest, swing > 180.0f ? swing - 360.0f : swing);
    highest = std::max(highest, swing > 180.0f ? swing - 360.0f : swing);
  }
  EXPECT_LT(lowest, -30.0f);
  EXPECT_GT(highest, 30.0f);
  EXPECT_EQ(animator->CurrentStateName(1), "AK47");
  // Held forward, the hand is well in front of the shoulder.
  const glm::vec3 hand = hero->Find("Gorvak Bip/Gorvak Spine1/Gorvak Spine2/Gorvak RUpperArm/Gorvak RForearm/Gorvak RHand")
                             ->transform()
                             .position();
  EXPECT_GT(hand.z - arm->transform().position().z, 0.2f);
}

// What the bearing foot does over a second of striding, once the blend
// has settled.
struct FootSlide {
  float metresPerSecond = 0.0f;  // mean horizontal drift of the planted foot
  int plantedFrames = 0;
};

// Drives a figure as its character would: "Horizontal" and "Vertical" are the
// input axes, and the motor moves the object by them times the character's
// speed (their length held to 1). The foot that bears the weight is the
// lower one, down at the ground and clearly below the other.
FootSlide PlantedFootSlide(GameObject* figure, const std::string& type, glm::vec2 axes, float speed) {
  Animator* animator = figure->GetComponent<Animator>();
  animator->SetFloat("Horizontal", axes.x);
  animator->SetFloat("Vertical", axes.y);
  // The start of both leg paths. For EnemySwat the left one becomes "EnemySwat Bip/EnemySwat
  // LThigh/EnemySwat LCalf/EnemySwat LFoot".
  const std::string hips = type + " Bip/" + type;
  GameObject* feet[] = {figure->Find(hips + " LThigh/" + type + " LCalf/" + type + " LFoot"),
                        figure->Find(hips + " RThigh/" + type + " RCalf/" + type + " RFoot")};
  // Only lengths above 1 are cut: {1, 1} becomes about {0.71, 0.71}, while {0, 0.5} stays and
  // gives half the speed.
  const glm::vec2 velocity = speed * (glm::length(axes) > 1.0f ? glm::normalize(axes) : axes);
  // Heights are the hero's, in proportion to the figure.
  const float scale = animator->motionScale;
  constexpr float kStep = 1.0f / 240.0f;
  // Read before the first Advance, while the figure stands as it was loaded. An ankle up to 4 cm
  // above this, scaled to the figure, counts as down.
  const float groundAnkle = feet[0]->transform().position().y + 0.04f * scale;
  FootSlide result;
  float drift = 0.0f;
  int planted = -1;
  glm::vec3 last(0.0f);
  // Two seconds in steps of 1/240 s, of which only the second one is measured.
  for (int frame = 0; frame < 480; ++frame) {
    figure->transform().Translate({velocity.x * kStep, 0.0f, velocity.y * kStep});
    animator->Advance(kStep);
    const glm::vec3 l = feet[0]->transform().position(), r = feet[1]->transform().position();
    const int lower = l.y < r.y ? 0 : 1;
    const glm::vec3 now = lower == 0 ? l : r;
    // The foot must be the same as in the last frame, because otherwise the distance between the
    // two feet would count as drift. Feet at nearly the same height are left out as well, since
    // neither clearly bears the weight then.
    if (frame > 240 && lower == planted && now.y < groundAnkle && std::abs(l.y - r.y) > 0.05f * scale) {
      drift += glm::length(glm::vec2(now.x - last.x, now.z - last.z)) / kStep;
      ++result.plantedFrames;
    }
    // Kept up to date on frames that do not count too, so a drift always spans exactly one step.
    planted = lower;
    last = now;
  }
  // With no planted frame the result is 0, which looks like a perfect hold. The caller therefore
  // checks plantedFrames as well.
  result.metresPerSecond = result.plantedFrames ? drift / result.plantedFrames : 0.0f;
  return result;
}

TEST_F(FigureTest, TheBearingFootHoldsTheGroundInEveryDirectionAtTheDataSpeed) {
  // Each type runs at its "Characters" speed, which its controller's blend
  // is tuned to; the hero at 13. A walk is half of the axes.
  const auto dataSpeed = [](const std::string& type) {
    static const std::map<std::string, float> kSpeeds = {
        {"EnemySuit", 7.0f},  {"EnemySwat", 6.5f},       {"EnemySoldier", 7.5f},
        {"EnemyArmored", 5.0f}, {"EnemyZelka", 8.0f}, {"EnemyJuggernaut", 5.0f}, {"EnemyBigBoss", 6.0f}};
    const auto found = kSpeeds.find(type);
    return found != kSpeeds.end() ? found->second : 13.0f;
  };
  // A planted foot drifting by under 5 % of the body's speed moves a couple
  // of centimetres over a step of a run, which no player sees at game
  // distance; the clips come in near 3 %.
  constexpr float kTolerance = 0.05f;
  constexpr float kDiagonal = 0.7071f;
  // Stick directions at full tilt, and the keys' diagonal, which the motor
  // holds to the speed of one axis.
  const struct {
    const char* name;
    glm::vec2 axes;
  } directions[] = {
      {"forward", {0.0f, 1.0f}},
      {"backward", {0.0f, -1.0f}},
      {"left", {-1.0f, 0.0f}},
      {"right", {1.0f, 0.0f}},
      {"forward left", {-kDiagonal, kDiagonal}},
      {"forward right", {kDiagonal, kDiagonal}},
      {"backward left", {-kDiagonal, -kDiagonal}},
      {"backward right", {kDiagonal, -kDiagonal}},
      {"forward right on the keys", {1.0f, 1.0f}},
      {"backward left on the keys", {-1.0f, -1.0f}},
  };
  for (const std::string type : kTypes) {
    for (const auto& direction : directions) {
      for (const float gait : {0.5f, 1.0f}) {
        GameObject* figure = Figure(type);
        const glm::vec2 axes = direction.axes * gait;
        const float speed = dataSpeed(type);
        // Holds the length to 1 just as PlantedFootSlide does. The keys' diagonal at half tilt is
        // {0.5, 0.5}, of length 0.71, so the hero moves at about 9.2 and his foot may drift by
        // 0.46.
        const float bodySpeed = speed * std::min(glm::length(axes), 1.0f);
        const FootSlide slide = PlantedFootSlide(figure, type, axes, speed);
        const std::string row = type + " " + direction.name + (gait < 1.0f ? " walking" : " running");
        EXPECT_GT(slide.plantedFrames, 48) << row << ": a foot bears the weight for a fifth of the second";
        EXPECT_LT(slide.metresPerSecond, kTolerance * bodySpeed) << row;
        // Removed at once, or the world would fill up with 160 figures: eight types, ten
        // directions and two gaits.
        engine.world().DestroyImmediate(figure);
      }
    }
  }
}

TEST_F(FigureTest, EveryDeathEndsLyingOnTheGround) {
  for (const std::string type : kTypes) {
    for (int n = 1; n <= 4; ++n) {
      GameObject* figure = Figure(type);
      // Taken while the figure still stands, as the measure for the limits below. For a height of
      // 2 m the lowest point must end within 10 cm of the ground and the highest below 80 cm.
      const float height = HeightRange(Skin(figure)).second;
      Animator* animator = figure->GetComponent<Animator>();
      // As a death does it: the bool (which lets an enemy's arms go) and the
      // state at once.
      animator->SetBool("Death" + std::to_string(n), true);
      // The hero's death states have his name in front, whereas the bool set above is named alike
      // for every type.
      animator->Play((type == "Gorvak" ? "GorvakDeath" : "Death") + std::to_string(n));
      for (int frame = 0; frame < 100; ++frame) animator->Advance(1.0f / 60.0f);
      const auto [low, high] = HeightRange(Skin(figure));
      EXPECT_GT(low, -0.05f * height) << type << " death " << n << " sinks into the ground";
      EXPECT_LT(low, 0.05f * height) << type << " death " << n << " floats above the ground";
      EXPECT_LT(high, 0.4f * height) << type << " death " << n << " lies down";
      engine.world().DestroyImmediate(figure);
    }
  }
}

}  // namespace
}  // namespace gorvak::test
