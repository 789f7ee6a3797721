#pragma once

namespace gorvak {

// Registers the physics components by name: Rigidbody, BoxCollider,
// SphereCollider, CapsuleCollider, MeshCollider, CharacterController,
// CharacterMotor (and Collider, so GetComponent("Collider") finds any).
void RegisterPhysicsClasses();

}  // namespace gorvak
