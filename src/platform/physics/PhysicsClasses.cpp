/*
 * Enters the physics component classes in the component registry under fixed names, which has to
 * happen before anything looks them up by those names.
 */
#include "platform/physics/PhysicsClasses.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace gorvak {

void RegisterPhysicsClasses() {
  // The string is the lookup key and is independent of the C++ name: a class can be renamed
  // without touching data, but changing a string breaks whatever still uses the old one.
  ComponentRegistry::Register<Collider>("Collider");
  ComponentRegistry::Register<Rigidbody>("Rigidbody");
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
  ComponentRegistry::Register<MeshCollider>("MeshCollider");
  ComponentRegistry::Register<CharacterController>("CharacterController");
  ComponentRegistry::Register<CharacterMotor>("CharacterMotor");
}

}  // namespace gorvak
