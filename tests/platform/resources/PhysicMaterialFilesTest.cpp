/*
 * Checks how text files of surface settings become physic materials, both when loaded by resource
 * path and when a box collider in a template names one. The fixture builds a fresh assets folder
 * under the system's temporary directory, points the process-wide assets path at it and empties
 * the material cache. Broken input is compared by its full message, so the file, line and column
 * reported are checked along with the wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/app/HostServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

class PhysicMaterialFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterHostClasses(); }
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the name, so whatever an earlier run left is removed first.
    top = fs::temp_directory_path() / ("gorvak-surfaces-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "assets/PhysicMaterials");
    previousAssets = Paths::AssetsDir();
    Paths::SetAssetsDir((top / "assets").string());
    // Materials cached from an earlier folder must not answer for the same path in this one.
    PhysicMaterialFiles::ClearCache();
  }
  void TearDown() override {
    Paths::SetAssetsDir(previousAssets);
    PhysicMaterialFiles::ClearCache();
    fs::remove_all(top);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next load. It creates no folders: the parent must already exist under assets.
  void Write(const std::string& resourcePath, const std::string& text) {
    std::ofstream(top / "assets" / resourcePath, std::ios::binary) << text;
  }
  // Reads straight from memory and returns "" when no ContentError comes, which is how a table row
  // expects success. Any other exception escapes and fails the test.
  static std::string ErrorOf(const std::string& text) {
    try {
      PhysicMaterialFiles::Read(text, "PhysicMaterials/Test.physicmaterial", "Test");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  static std::string TemplateErrorOf(const std::string& text) {
    try {
      ContentFiles::ReadTemplate(text, "Prefabs/Wheel.prefab");
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }

  fs::path top;
  std::string previousAssets;
};

TEST_F(PhysicMaterialFilesTest, AFileSetsTheSurfaceAndCollidersNameItByPath) {
  Write("PhysicMaterials/Tyre.physicmaterial",
        "// Tyres grip.\ndynamicFriction = 1.1\nstaticFriction = 1.2\nbounciness = 0.05\n"
        "frictionCombine = Maximum\nbounceCombine = Minimum\n");
  const auto tyre = PhysicMaterialFiles::Load("PhysicMaterials/Tyre");
  ASSERT_TRUE(tyre.has_value());
  EXPECT_EQ(tyre->name, "Tyre");
  EXPECT_FLOAT_EQ(tyre->dynamicFriction, 1.1f);
  EXPECT_FLOAT_EQ(tyre->staticFriction, 1.2f);
  EXPECT_FLOAT_EQ(tyre->bounciness, 0.05f);
  EXPECT_EQ(tyre->frictionCombine, PhysicMaterial::Combine::Maximum);
  EXPECT_EQ(tyre->bounceCombine, PhysicMaterial::Combine::Minimum);
  // A missing file is an empty result, not an exception; only the collider reading a template
  // turns it into an error.
  EXPECT_FALSE(PhysicMaterialFiles::Load("PhysicMaterials/Ice").has_value());

  // Fields apply in the order written. The material first brings friction 1.1 and bounciness 0.05,
  // then the next field raises bounciness to 0.3 and leaves the friction alone.
  const auto wheel = ContentFiles::ReadTemplate(
      "object Wheel {\n  BoxCollider { material = PhysicMaterials/Tyre; bounciness = 0.3 }\n}", "Prefabs/Wheel.prefab");
  const BoxCollider* collider = wheel->GetComponent<BoxCollider>();
  EXPECT_EQ(collider->material().name, "Tyre");
  EXPECT_FLOAT_EQ(collider->material().dynamicFriction, 1.1f);
  EXPECT_FLOAT_EQ(collider->material().bounciness, 0.3f) << "a field after the material changes it";
}

TEST_F(PhysicMaterialFilesTest, MistakesAreNamedWhereTheyAre) {
  // Places count from 1 and point at the offending word. In "bounciness 0.5" the name fills
  // columns 1 to 10 and the space column 11, so the fault is at 1:12. An empty text is valid,
  // since no setting is required.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"grip = 1\n",
       "PhysicMaterials/Test.physicmaterial:1:1: expected one of dynamicFriction, staticFriction, bounciness, "
       "frictionCombine, bounceCombine, found \"grip\""},
      {"bounciness 0.5\n", "PhysicMaterials/Test.physicmaterial:1:12: expected '=' after bounciness, found \"0.5\""},
      {"\nbounciness = 2\n", "PhysicMaterials/Test.physicmaterial:2:14: bounciness: lies between 0 and 1"},
      {"dynamicFriction = -1\n", "PhysicMaterials/Test.physicmaterial:1:19: dynamicFriction: must not be below 0"},
      {"staticFriction = high\n",
       "PhysicMaterials/Test.physicmaterial:1:18: staticFriction wants a number, got \"high\""},
      {"frictionCombine = Most\n",
       "PhysicMaterials/Test.physicmaterial:1:19: frictionCombine: no mode named \"Most\" (Average, Minimum, "
       "Multiply, Maximum)"},
      {"bounciness = 0.5 }\n", "PhysicMaterials/Test.physicmaterial:1:18: unexpected '}'"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ErrorOf(text), expected) << text;
}

TEST_F(PhysicMaterialFilesTest, ACollidersMaterialMustExistAndLoad) {
  Write("PhysicMaterials/Mud.physicmaterial", "bounciness = lots\n");
  EXPECT_EQ(TemplateErrorOf("object W {\n  BoxCollider { material = PhysicMaterials/Ice }\n}"),
            "Prefabs/Wheel.prefab:2:28: BoxCollider.material: no physic material at \"PhysicMaterials/Ice\"");
  // Two places are reported: first where the template names the material, then where the material
  // file itself goes wrong.
  EXPECT_EQ(TemplateErrorOf("object W {\n  BoxCollider { material = PhysicMaterials/Mud }\n}"),
            "Prefabs/Wheel.prefab:2:28: BoxCollider.material: the physic material PhysicMaterials/Mud is broken: "
            "PhysicMaterials/Mud.physicmaterial:1:14: bounciness wants a number, got \"lots\"");
  // The path is refused for its form, so the message differs from the one for a material that is
  // merely absent.
  EXPECT_EQ(TemplateErrorOf("object W {\n  BoxCollider { material = ../Mud }\n}"),
            "Prefabs/Wheel.prefab:2:28: BoxCollider.material: refused resource path that climbs out with ..: "
            "\"../Mud\"");
}

}  // namespace
}  // namespace gorvak::test
