/*
 * Gives physics tests an engine with the physics system added and short ways to place boxes in its
 * world. Static boxes come back as their game object and dynamic ones as their Rigidbody, so a
 * test can go straight on to query or push them. Time advances through RunFor, which steps the
 * whole engine, or through Simulate on the physics world when a test needs an exact number of
 * steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsClasses.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace gorvak::test {

// A headless engine with the physics service, and helpers to build scenes.
class PhysicsTest : public ::testing::Test {
 protected:
  // Gravity and the layer collisions are set through static calls, so they are set again here to
  // keep one test's changes out of the next.
  PhysicsTest() : physics(engine.AddSystem(std::make_unique<PhysicsWorld>())) {
    RegisterPhysicsClasses();
    Physics::ResetLayerCollisions();
    Physics::SetGravity(glm::vec3(0.0f, -9.81f, 0.0f));
  }

  GameObject* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
    GameObject* object = world.CreateObject(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
  }

  GameObject* Ground(float top = 0.0f) {
    // The box is 1 high and centred half a unit below top, so its upper face lies exactly at top.
    return StaticBox("Ground", glm::vec3(0.0f, top - 0.5f, 0.0f), glm::vec3(200.0f, 1.0f, 200.0f));
  }

  Rigidbody* DynamicBox(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
                        float mass = 1.0f) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(size);
    Rigidbody* body = object->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
  }

  // Runs whole frames of the main loop for about this many game seconds.
  void RunFor(float seconds) {
    // Rounds to the nearest whole frame at 60 per second: 0.5 s gives 30 frames and 0.2 s gives
    // 12.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step();
  }

  // Must stay the first member: the two references below are initialised from it, in declaration
  // order.
  Engine engine;
  World& world = engine.world();
  PhysicsWorld& physics;
};

// A box of triangles around the origin, front faces clockwise seen from
// outside.
inline std::shared_ptr<const CollisionMesh> BoxMesh(const glm::vec3& half) {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> triangles;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[axis] * side;
      const glm::vec3 u = axes[(axis + 1) % 3] * side;
      // n, u and v are right-handed for both sides, so the corners run counter-clockwise seen from
      // outside; the indices below reverse them to clockwise.
      const glm::vec3 v = glm::cross(n, u);
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        vertices.push_back((n + u * c.x + v * c.y) * half);
      }
      triangles.insert(triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }
  }
  return CollisionMesh::Make(std::move(vertices), std::move(triangles));
}

// Records the physics callbacks it gets.
class ContactRecorder : public Behaviour {
 public:
  std::vector<Collision> collisions;
  // Not owned; an entry is good only while its collider lives.
  std::vector<Collider*> triggers;
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnTriggerEnter(Collider& other) override { triggers.push_back(&other); }
};

}  // namespace gorvak::test
