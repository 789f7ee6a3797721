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

}  // namespace gorvak
