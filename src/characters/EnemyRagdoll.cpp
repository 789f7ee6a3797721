/*
 * Switches an enemy's limbs between animated and falling by flipping its rigid bodies, its
 * colliders and its animator together.
 */
#include "characters/EnemyRagdoll.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace gorvak {

void EnemyRagdoll::Awake() { SetRagdoll(false); }

void EnemyRagdoll::SetRagdoll(bool aState) {
  GameObject& root = gameObject();
  // Kinematic bodies ignore forces, so the limbs can follow the animation without gravity pulling
  // them away.
  for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(true)) body->SetIsKinematic(!aState);
  for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
    // The capsule the figure walks with is no limb.
    if (dynamic_cast<CharacterController*>(collider) != nullptr) continue;
    collider->SetIsTrigger(!aState);
  }
  // A running animator would fight the physics over the bones.
  if (Animator* animator = root.GetComponent<Animator>()) animator->SetEnabled(!aState);
}

}  // namespace gorvak
