#include "platform/physics/ConvexSweep.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace gorvak {

namespace {

// One candidate from the broadphase: the GJK cast for a convex pair,
// Bullet's own query for anything else.
void SweepAgainst(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                  const btCollisionObject& object, btCollisionWorld::ConvexResultCallback& callback) {
  const btCollisionShape* other = object.getCollisionShape();
  if (!other->isConvex()) {
    btCollisionWorld::objectQuerySingle(&shape, from, to, const_cast<btCollisionObject*>(&object), other,
                                        object.getWorldTransform(), callback, 0.0f);
    return;
  }
  btVoronoiSimplexSolver simplex;
  btGjkConvexCast caster(&shape, static_cast<const btConvexShape*>(other), &simplex);
  btConvexCast::CastResult result;
  result.m_allowedPenetration = 0.0f;
  result.m_fraction = callback.m_closestHitFraction;
  const btTransform& pose = object.getWorldTransform();
  if (!caster.calcTimeOfImpact(from, to, pose, pose, result)) return;
  if (result.m_normal.length2() <= btScalar(0.0001) || result.m_fraction >= callback.m_closestHitFraction) return;
  result.m_normal.normalize();
  btCollisionWorld::LocalConvexResult hit(&object, nullptr, result.m_normal, result.m_hitPoint, result.m_fraction);
  callback.addSingleResult(hit, true);
}

struct Candidates final : btBroadphaseAabbCallback {
  Candidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& callback)
      : shape(shape), from(from), to(to), callback(callback) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (callback.m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!callback.needsCollision(object->getBroadphaseHandle())) return true;
    SweepAgainst(shape, from, to, *object, callback);
    return true;
  }

  const btConvexShape& shape;
  const btTransform& from;
  const btTransform& to;
  btCollisionWorld::ConvexResultCallback& callback;
};

}  // namespace

void ConvexSweep(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, btCollisionWorld::ConvexResultCallback& callback) {
  btVector3 startMin, startMax, endMin, endMax;
  shape.getAabb(from, startMin, startMax);
  shape.getAabb(to, endMin, endMax);
  startMin.setMin(endMin);
  startMax.setMax(endMax);
  Candidates candidates(shape, from, to, callback);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(startMin, startMax, candidates);
}

}  // namespace gorvak
