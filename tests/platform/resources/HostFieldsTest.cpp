/*
 * Parses small prefab texts and checks what the fields in them do to the components they name.
 * Accepted text goes through Read, which returns the root object, and the tests then reach the
 * components with GetComponent and the children with Find. Refused text goes through ErrorOf,
 * which runs the same parse and keeps the message of the ContentError it throws. Both depend on
 * the host classes being registered first, which the fixture does once for the whole suite.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/HostServices.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ContentFiles.h"

namespace gorvak::test {
namespace {

class HostFieldsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterHostClasses(); }

  // The text is handed over directly, so no prefab has to exist on disk under the given path. A
  // ContentError is not caught here: in a test that expects the text to load, it escapes and fails
  // that test.
  static std::unique_ptr<GameObject> Read(const std::string& text) {
    return ContentFiles::ReadTemplate(text, "Prefabs/Test.prefab");
  }
  // Returns message(), which is the wording without the place in the file, so the expected strings
  // start at the field, as in "Rigidbody.mass: ...". Only ContentError is caught; another
  // exception type would fail the test.
  static std::string ErrorOf(const std::string& text) {
    try {
      Read(text);
    } catch (const ContentError& e) {
      return e.message();
    }
    return "";
  }
};

TEST_F(HostFieldsTest, RenderersLightsAndCollidersTakeTheirFields) {
  const auto crate = Read(R"(
object Crate {
  MeshFilter { mesh = Cylinder }
  MeshRenderer { color = #336699; castShadows = false }
  BoxCollider { size = 2 3 4; center = 0 1.5 0; isTrigger = true; friction = 0.2; bounciness = 0.5 }
  Rigidbody { mass = 80; isKinematic = true; useGravity = false }
  Light { color = 1 0.5 0; intensity = 2; shadows = Hard }
})");
  // Compares pointers, so the named shape has to be the very mesh that Primitives hands out, not
  // an equal copy.
  EXPECT_EQ(crate->GetComponent<MeshFilter>()->sharedMesh(), Primitives::Get(PrimitiveType::Cylinder));
  const MeshRenderer* renderer = crate->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  // The last two digits of #336699 are blue: 0x99 is 153, and 153 / 255 gives 0.6. The tolerance
  // absorbs float rounding.
  EXPECT_NEAR(renderer->sharedMaterial()->color.b, 0x99 / 255.0f, 1e-6);
  EXPECT_FALSE(renderer->castShadows);
  const BoxCollider* box = crate->GetComponent<BoxCollider>();
  EXPECT_EQ(box->size(), glm::vec3(2, 3, 4));
  EXPECT_EQ(box->center(), glm::vec3(0, 1.5f, 0));
  EXPECT_TRUE(box->isTrigger());
  // The single friction key fills both coefficients, so 0.2 must show up as dynamic and as static
  // friction.
  EXPECT_FLOAT_EQ(box->material().dynamicFriction, 0.2f);
  EXPECT_FLOAT_EQ(box->material().staticFriction, 0.2f);
  EXPECT_FLOAT_EQ(box->material().bounciness, 0.5f);
  const Rigidbody* body = crate->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass(), 80.0f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  const Light* light = crate->GetComponent<Light>();
  // Three numbers were written for the colour; the fourth component, alpha, must come out as 1.
  EXPECT_EQ(light->color, glm::vec4(1, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(light->intensity, 2.0f);
  EXPECT_EQ(light->shadows, LightShadows::Hard);
}

TEST_F(HostFieldsTest, OneColourIsOneSharedMaterial) {
  const auto street = Read(R"(
object Street {
  object A { MeshFilter { mesh = Box }; MeshRenderer { color = #3b3e42 } }
  object B { MeshFilter { mesh = Box }; MeshRenderer { color = #3b3e42 } }
  object C { MeshFilter { mesh = Box }; MeshRenderer { color = #e8e8e0 } }
})");
  // Yields the material pointer of the named child, so the checks below compare identity and not
  // colour values.
  const auto material = [&](const char* name) { return street->Find(name)->GetComponent<MeshRenderer>()->sharedMaterial(); };
  EXPECT_EQ(material("A"), material("B")) << "same colour, same material: drawn together";
  // Guards the other direction: a reader that gave every renderer the same material would pass the
  // check above but fail here.
  EXPECT_NE(material("A"), material("C"));
}

TEST_F(HostFieldsTest, MeshDataMakesAFlatShadedMeshOfItsOwn) {
  // A wedge: a square base and a ridge, five faces.
  const auto wedge = Read(R"(
object Wedge {
  MeshFilter {
    vertices = [0, 0, 0,  1, 0, 0,  1, 0, 1,  0, 0, 1,  0, 1, 0.5,  1, 1, 0.5]
    triangles = [0, 1, 2,  0, 2, 3,  0, 4, 5,  0, 5, 1,  3, 2, 5,  3, 5, 4,  0, 3, 4,  1, 5, 2]
  }
  MeshRenderer { color = #888888 }
})");
  const MeshPtr& mesh = wedge->GetComponent<MeshFilter>()->sharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Problem(), "");
  // The list holds 24 indices, three to a triangle, which makes 8 triangles: two for the base, two
  // for each slope and one for each end.
  EXPECT_EQ(mesh->triangleCount(), 8u);
  // Six corners are written but 24 are expected, 8 triangles times 3. A corner shared between
  // faces could carry only one normal, so flat shading needs a separate copy for each triangle.
  EXPECT_EQ(mesh->vertexCount(), 24u) << "every triangle has corners of its own";
  for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
    // Triangle t owns the corners 3t, 3t + 1 and 3t + 2, so for t = 2 these are 6, 7 and 8. All
    // three must hold the same normal.
    const glm::vec3 n = mesh->normals()[3 * t];
    EXPECT_EQ(mesh->normals()[3 * t + 1], n);
    EXPECT_EQ(mesh->normals()[3 * t + 2], n) << "one normal per face: flat shading";
  }
  // The upper bound mixes corners: y = 1 comes from the ridge, z = 1 from the base, so no single
  // corner sits at (1, 1, 1).
  EXPECT_EQ(mesh->bounds().max(), glm::vec3(1, 1, 1));
}

// One row of the refusal table: a prefab text and the exact message it must produce.
struct RefusedCase {
  const char* text;
  const char* message;
};

TEST_F(HostFieldsTest, MeshCollidersAndWalkingFiguresTakeTheirFields) {
  // Dotted keys reach into the motor's nested groups, so movement.gravity lands in
  // motor->movement.gravity. The two child objects cover both forms of MeshCollider: convex with
  // corners alone, and corners with triangles.
  const auto figure = Read(R"(
object Figure {
  CharacterController { center = 0 1.01 0; radius = 0.25; height = 1.85; slopeLimit = 50; stepOffset = 0.4; skinWidth = 0.02; pushForce = 300 }
  CharacterMotor {
    useFixedUpdate = false
    movement.maxForwardSpeed = 6; movement.maxSidewaysSpeed = 4; movement.maxBackwardsSpeed = 3
    movement.maxGroundAcceleration = 40; movement.maxAirAcceleration = 15; movement.gravity = 80; movement.maxFallSpeed = 40
    jumping.enabled = false; jumping.baseHeight = 1.5; jumping.extraHeight = 0.5; jumping.perpAmount = 0.1; jumping.steepPerpAmount = 0.7
    sliding.enabled = false; sliding.slidingSpeed = 12; sliding.sidewaysControl = 0.5; sliding.speedControl = 0.2
    movingPlatform.enabled = false
  }
  object Hull {
    MeshCollider { convex = true; vertices = [0, 0, 0,  1, 0, 0,  0, 1, 0,  0, 0, 1] }
  }
  object Rock {
    MeshCollider { vertices = [0, 0, 0,  1, 0, 0,  0, 1, 0,  0, 0, 1]; triangles = [0, 2, 1,  0, 1, 3,  0, 3, 2,  1, 2, 3] }
  }
})");
  const auto* controller = figure->GetComponent<CharacterController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->center(), glm::vec3(0, 1.01f, 0));
  EXPECT_FLOAT_EQ(controller->radius(), 0.25f);
  EXPECT_FLOAT_EQ(controller->height(), 1.85f);
  EXPECT_FLOAT_EQ(controller->slopeLimit(), 50.0f);
  EXPECT_FLOAT_EQ(controller->stepOffset(), 0.4f);
  EXPECT_FLOAT_EQ(controller->skinWidth(), 0.02f);
  EXPECT_FLOAT_EQ(controller->pushForce(), 300.0f);

  const auto* motor = figure->GetComponent<CharacterMotor>();
  ASSERT_NE(motor, nullptr);
  EXPECT_FALSE(motor->useFixedUpdate);
  // Paired by position with the array below: entry 5 is movement.gravity, written as 80. A new
  // setting has to go into both arrays at the same place, because the loop takes its length from
  // this one and would read past the end of a shorter partner.
  const float set[] = {motor->movement.maxForwardSpeed,      motor->movement.maxSidewaysSpeed,
                       motor->movement.maxBackwardsSpeed,    motor->movement.maxGroundAcceleration,
                       motor->movement.maxAirAcceleration,   motor->movement.gravity,
                       motor->movement.maxFallSpeed,         motor->jumping.baseHeight,
                       motor->jumping.extraHeight,           motor->jumping.perpAmount,
                       motor->jumping.steepPerpAmount,       motor->sliding.slidingSpeed,
                       motor->sliding.sidewaysControl,       motor->sliding.speedControl};
  const float written[] = {6, 4, 3, 40, 15, 80, 40, 1.5f, 0.5f, 0.1f, 0.7f, 12, 0.5f, 0.2f};
  for (std::size_t i = 0; i < std::size(set); ++i) EXPECT_FLOAT_EQ(set[i], written[i]) << "setting " << i;
  EXPECT_FALSE(motor->jumping.enabled);
  EXPECT_FALSE(motor->sliding.enabled);
  EXPECT_FALSE(motor->movingPlatform.enabled);

  // A convex collider may list corners alone, and its triangle list then stays empty rather than
  // being filled in.
  const auto* hull = figure->Find("Hull")->GetComponent<MeshCollider>();
  EXPECT_TRUE(hull->convex());
  ASSERT_NE(hull->mesh(), nullptr);
  EXPECT_EQ(hull->mesh()->vertices.size(), 4u);
  EXPECT_TRUE(hull->mesh()->triangles.empty());
  const auto* rock = figure->Find("Rock")->GetComponent<MeshCollider>();
  EXPECT_FALSE(rock->convex());
  ASSERT_NE(rock->mesh(), nullptr);
  // Index 3 is the fourth group of three numbers in the text, 0, 0, 1.
  EXPECT_EQ(rock->mesh()->vertices[3], glm::vec3(0, 0, 1));
  // The indices must come back in the written order. That also keeps the corner order within each
  // triangle, which decides the side it faces.
  EXPECT_EQ(rock->mesh()->triangles, (std::vector<std::uint32_t>{0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}));
}

TEST_F(HostFieldsTest, ValuesTheComponentsCannotTakeAreRefused) {
  // Each text holds one mistake, so the message can only come from that field. Several rows depend
  // on order or counting: triangles need vertices set before them, since indices are checked
  // against the corners. Three corners allow the indices 0 to 2, so 3 is refused, and five numbers
  // do not divide into x, y, z groups. A refused choice lists the accepted names, so adding a
  // choice to one of these fields means updating its row here.
  const RefusedCase cases[] = {
      {"object A {\n  MeshFilter { mesh = Teapot }\n}",
       "MeshFilter.mesh: no choice named \"Teapot\" (Box, Sphere, Cylinder, Cone, Capsule, Plane)"},
      {"object A {\n  Rigidbody { mass = 0 }\n}", "Rigidbody.mass: a mass must be above 0"},
      {"object A {\n  BoxCollider { size = 1 -1 1 }\n}", "BoxCollider.size: a size must not be below 0"},
      {"object A {\n  CapsuleCollider { direction = 3 }\n}", "CapsuleCollider.direction: the axis is 0 (X), 1 (Y) or 2 (Z)"},
      {"object A {\n  SphereCollider { radius = -0.5 }\n}", "SphereCollider.radius: must not be below 0"},
      {"object A {\n  Light { shadows = Blurry }\n}", "Light.shadows: no choice named \"Blurry\" (None, Hard, Soft)"},
      {"object A {\n  MeshFilter { triangles = [0, 1, 2] }\n}", "MeshFilter.triangles: set vertices before triangles"},
      {"object A {\n  MeshFilter { vertices = [0, 0, 0, 1, 0] }\n}",
       "MeshFilter.vertices: the corners are written as x, y, z, x, y, z, ..."},
      {"object A {\n  MeshFilter { vertices = [0, 0, zero] }\n}", "MeshFilter.vertices: \"zero\" is not a number"},
      {"object A {\n  MeshFilter { vertices = [0, 0, 0, 1, 0, 0, 0, 1, 0]; triangles = [0, 1, 3] }\n}",
       "MeshFilter.triangles: corner 3 is not one of the 3 corners (counted from 0)"},
      {"object A {\n  MeshCollider { triangles = [0, 1, 2] }\n}", "MeshCollider.triangles: set vertices before triangles"},
      {"object A {\n  MeshCollider { vertices = [0, 0, 0, 1, 0, 0, 0, 1, 0]; triangles = [0, 1, 3] }\n}",
       "MeshCollider.triangles: corner 3 is not one of the 3 corners (counted from 0)"},
      {"object A {\n  CharacterController { slopeLimit = 95 }\n}",
       "CharacterController.slopeLimit: a slope limit is 0 to 90 degrees"},
      {"object A {\n  CharacterMotor { movement.gravity = -10 }\n}",
       "CharacterMotor.movement.gravity: must not be below 0"},
      {"object A {\n  Camera { clearFlags = Sky }\n}",
       "Camera.clearFlags: no choice named \"Sky\" (Skybox, SolidColor, Depth, Nothing)"},
  };
  // ErrorOf returns a std::string, so the text is compared and not the pointer. EXPECT carries on
  // after a mismatch, and the streamed text shows which row failed.
  for (const RefusedCase& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

}  // namespace
}  // namespace gorvak::test
