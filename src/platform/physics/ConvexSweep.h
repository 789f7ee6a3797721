#pragma once

#include <btBulletCollisionCommon.h>

namespace gorvak {

// Sweeps a convex shape (without rotation) through the world and reports the
// hits to a Bullet convex-result callback, like btCollisionWorld's own
// convexSweepTest. Convex pairs use the GJK caster, a few times cheaper than
// the conservative advancement Bullet picks, which matters because every
// character sweeps its capsule several times a step against the city's
// boxes; compound and concave shapes go through Bullet's own query.
void ConvexSweep(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, btCollisionWorld::ConvexResultCallback& callback);

// The fraction of the way from one pose to the other (the shape not
// turning) before which the shape cannot touch a box object: where the
// shape's bounds, taken in the box's own frame, first come within a few
// millimetres of the box. kNeverReached when they never do; 0 for an object
// that is no box (it cannot tell). The sweep casts against its candidates
// nearest first and passes over those it cannot reach before its best hit.
constexpr btScalar kNeverReached = 2;
btScalar EarliestBoxReach(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                          const btCollisionObject& object);

}  // namespace gorvak
