// Conversions, class lookup and scene-tree finders of GenericFunctionsScript.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/DataError.h"
#include "data/GenericFunctionsScript.h"
#include "data/TextLoader.h"
#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace gorvak {
namespace {

using G = GenericFunctionsScript;

// Wraps the text in an entry named L so that the real loader parses it. The elements therefore get
// the kinds the text gives them, an integer for 1 and a float for 1.0, which the conversions below
// depend on. The list is returned by value, so it outlives the local dictionary.
DataList ListOf(const std::string& text) {
  DataDictionary d;
  TextLoader::LoadText("L " + text + "\n", d);
  return d["L"].l();
}

TEST(GenericFunctions, Vectors) {
  EXPECT_EQ(G::VectorFromList(ListOf("[1.0,-2.5,3.0]")), glm::vec3(1.0f, -2.5f, 3.0f));
  // A list longer than the vector is accepted and the extra element is dropped.
  EXPECT_EQ(G::Vector2FromList(ListOf("[1.0,2.0,3.0]")), glm::vec2(1.0f, 2.0f));
  // A list that is too short throws. So does a list of integers, because the getters do not turn
  // an integer into a float.
  EXPECT_THROW(G::VectorFromList(ListOf("[1.0,2.0]")), DataError);
  EXPECT_THROW(G::VectorFromList(ListOf("[1,2,3]")), DataError);
}

TEST(GenericFunctions, Colors) {
  // Integer channels are scaled by 1/255, so 128 becomes about 0.502. With three elements the
  // alpha is 1.
  glm::vec4 fromInts = G::ColorFromList(ListOf("[255,128,0]"));
  EXPECT_FLOAT_EQ(fromInts.r, 1.0f);
  EXPECT_NEAR(fromInts.g, 0.502f, 0.001f);
  EXPECT_FLOAT_EQ(fromInts.b, 0.0f);
  EXPECT_FLOAT_EQ(fromInts.a, 1.0f);
  // Float channels are taken as they are, without scaling.
  EXPECT_EQ(G::ColorFromList(ListOf("[1.0,0.5,0.0,0.25]")), glm::vec4(1.0f, 0.5f, 0.0f, 0.25f));
  // A fourth integer is scaled like the others: 51 / 255 = 0.2.
  EXPECT_FLOAT_EQ(G::ColorFromList(ListOf("[0,0,0,51]")).a, 0.2f);
  EXPECT_EQ(G::COLORINTTOFLOAT, 0.003921568859368563f);
  // Integers after a float first element throw, so a colour cannot mix the two kinds.
  EXPECT_THROW(G::ColorFromList(ListOf("[1.0,1,1]")), DataError);
}

struct TimeCase {
  float seconds;
  const char* text;
};

class TimeTable : public testing::TestWithParam<TimeCase> {};

// Takes seconds as a float. Fractions are cut off, not rounded: 65.7 gives 1:05 and 599.99 stays
// at 9:59. The result is held between 0:00 and 9:59, which covers infinity at the top and negative
// values at the bottom; NaN also gives 0:00.
TEST_P(TimeTable, MinutesAndSeconds) {
  EXPECT_EQ(G::ConvertTimeToStringMSS(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(GenericFunctions, TimeTable,
                         testing::Values(TimeCase{0.0f, "0:00"}, TimeCase{9.2f, "0:09"},
                                         TimeCase{65.7f, "1:05"}, TimeCase{599.99f, "9:59"},
                                         TimeCase{600.0f, "9:59"}, TimeCase{1e9f, "9:59"},
                                         TimeCase{-5.0f, "0:00"},
                                         TimeCase{std::numeric_limits<float>::quiet_NaN(), "0:00"},
                                         TimeCase{std::numeric_limits<float>::infinity(), "9:59"}));

// An integer argument picks the overload that counts milliseconds: 61250 is 61 whole seconds, so
// 1:01. The type of the argument alone decides the unit, and both overloads keep the same limits.
TEST(GenericFunctions, TimeInMilliseconds) {
  EXPECT_EQ(G::ConvertTimeToStringMSS(61250), "1:01");
  EXPECT_EQ(G::ConvertTimeToStringMSS(999999), "9:59");
  EXPECT_EQ(G::ConvertTimeToStringMSS(-1), "0:00");
}

TEST(GenericFunctions, Separators) {
  EXPECT_EQ(G::AddSeparatorInInt(1234567, ","), "1,234,567");
  EXPECT_EQ(G::AddSeparatorInInt(999, ","), "999");
  EXPECT_EQ(G::AddSeparatorInInt(100000, ","), "100,000");
  EXPECT_EQ(G::AddSeparatorInInt(0, ","), "0");
  EXPECT_EQ(G::AddSeparatorInInt(1000, " "), "1 000");
  // The minus sign must not count as a digit. With six digits a wrong count would put a separator
  // straight after the sign.
  EXPECT_EQ(G::AddSeparatorInInt(-123456, ","), "-123,456");
  EXPECT_EQ(G::AddSeparatorInInt(-1000, ","), "-1,000");
  // The smallest 32-bit integer has no positive counterpart in 32 bits, so plain negation cannot
  // be used to get its digits.
  EXPECT_EQ(G::AddSeparatorInInt(std::numeric_limits<std::int32_t>::min(), ","), "-2,147,483,648");
}

class ProbeController : public Behaviour {};

TEST(GenericFunctions, GetTypeByRegisteredName) {
  // A class is found by the string it was registered under. An unknown or empty name gives null,
  // so callers have to check the result.
  ComponentRegistry::Register<ProbeController>("ProbeController");
  const ComponentClass* found = G::GetType("ProbeController");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name, "ProbeController");
  EXPECT_EQ(G::GetType("NoSuchController"), nullptr);
  EXPECT_EQ(G::GetType(""), nullptr);
}

// Gives each test its own engine and an empty tree to build in. The reference is bound from the
// engine, and members are initialised in the order they are declared, so engine has to stay above
// world.
class SceneFinders : public testing::Test {
 protected:
  Engine engine;
  World& world = engine.world();
};

TEST_F(SceneFinders, FindChildSearchesLastChildFirstAndDeepBeforeShallow) {
  GameObject* tank = world.CreateObject("Tank");
  GameObject* first = world.CreateObject("Gun", tank);
  GameObject* turret = world.CreateObject("Turret", tank);
  GameObject* shallow = world.CreateObject("Gun", turret);
  GameObject* mount = world.CreateObject("Mount", shallow);
  GameObject* deep = world.CreateObject("Gun", mount);
  (void)first;
  // The search enters Turret, the last child, before it looks at the first Gun. Below Turret it
  // goes on through the shallow Gun and Mount to the deepest Gun, which wins over both others.
  EXPECT_EQ(G::FindChild(tank, "Gun"), deep);
  EXPECT_EQ(G::FindChild(tank, "Mount"), mount);
  EXPECT_EQ(G::FindChild(tank, "Tank"), nullptr);  // the object itself is not searched
  EXPECT_EQ(G::FindChild(tank, ""), nullptr);
  EXPECT_EQ(G::FindChild(nullptr, "Gun"), nullptr);
  // An empty name finds nothing even when a child really has an empty name.
  GameObject* unnamed = world.CreateObject("", tank);
  (void)unnamed;
  EXPECT_EQ(G::FindChild(tank, ""), nullptr);
}

TEST_F(SceneFinders, FindChildSimpleSeesDirectChildrenOnly) {
  GameObject* tank = world.CreateObject("Tank");
  GameObject* a = world.CreateObject("Wheel", tank);
  GameObject* b = world.CreateObject("Wheel", tank);
  GameObject* axle = world.CreateObject("Axle", tank);
  world.CreateObject("Nut", axle);
  (void)a;
  // Of two siblings with the same name the later one is returned, the same order as in FindChild.
  EXPECT_EQ(G::FindChildSimple(tank, "Wheel"), b);
  EXPECT_EQ(G::FindChildSimple(tank, "Nut"), nullptr);
}

TEST_F(SceneFinders, FindTopParentInCurrentLayer) {
  GameObject* level = world.CreateObject("Level");
  level->SetLayer(0);
  GameObject* tank = world.CreateObject("Tank", level);
  tank->SetLayer(15);
  GameObject* hull = world.CreateObject("Hull", tank);
  hull->SetLayer(15);
  GameObject* barrel = world.CreateObject("Barrel", hull);
  barrel->SetLayer(15);
  // The climb goes on while the parent is in the given layer: barrel, hull, tank. It stops there
  // because the level is in layer 0.
  EXPECT_EQ(G::FindTopParentInCurrentLayer(barrel, 15), tank);
  EXPECT_EQ(G::FindTopParentInCurrentLayer(tank, 15), tank);  // the parent is in another layer
  EXPECT_EQ(G::FindTopParentInCurrentLayer(level, 0), level);  // a root
  // Builds 21 objects, C0 to C20, all in one layer, so that the layer never ends the climb.
  // Starting at C20, fifteen steps lead to C5 and not to the root.
  GameObject* chain = world.CreateObject("C0");
  chain->SetLayer(3);
  GameObject* bottom = chain;
  for (int i = 1; i <= 20; ++i) {
    bottom = world.CreateObject("C" + std::to_string(i), bottom);
    bottom->SetLayer(3);
  }
  EXPECT_EQ(G::FindTopParentInCurrentLayer(bottom, 3)->name(), "C5");  // 15 steps up at most
}

}  // namespace
}  // namespace gorvak

#include "data/SceneExtensions.h"

namespace gorvak {
namespace {

TEST_F(SceneFinders, SetLayerRecursively) {
  GameObject* tank = world.CreateObject("Tank");
  GameObject* turret = world.CreateObject("Turret", tank);
  GameObject* barrel = world.CreateObject("Barrel", turret);
  // Set on the root only; the grandchild must change too, not just the direct child.
  GameObjectExtensions::SetLayerRecursively(*tank, 15);
  EXPECT_EQ(tank->layer(), 15);
  EXPECT_EQ(turret->layer(), 15);
  EXPECT_EQ(barrel->layer(), 15);
}

TEST_F(SceneFinders, ResetToParent) {
  GameObject* hand = world.CreateObject("Hand");
  hand->transform().SetPosition(glm::vec3(1, 2, 3));
  GameObject* gun = world.CreateObject("Gun");
  // The gun starts with a position and scale of its own, so changing its parent alone would not
  // pass. Local position zero and scale one then put it exactly where the hand is.
  gun->transform().SetPosition(glm::vec3(-5, 0, 9));
  gun->transform().SetLocalScale(glm::vec3(2.0f));
  TransformExtensions::ResetToParent(gun->transform(), hand);
  EXPECT_EQ(gun->parent(), hand);
  EXPECT_EQ(gun->transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(gun->transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(gun->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace gorvak
