#include "platform/physics/ConvexSweep.h"

#include <algorithm>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace gorvak {

namespace {

// How near a box a path may pass and still count as reaching it: above the
// GJK cast's own tolerance of a millimetre, so that no contact the cast
// would report comes before the reach.
constexpr btScalar kBoxSlack = 0.005f;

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

struct Candidate {
  const btCollisionObject* object;
  btScalar earliest;  // no contact with it comes before this fraction of the path
};

struct Candidates final : btBroadphaseAabbCallback {
  Candidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
             btCollisionWorld::ConvexResultCallback& callback, std::vector<Candidate>& found)
      : shape(shape), from(from), to(to), callback(callback), found(found) {}

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!callback.needsCollision(object->getBroadphaseHandle())) return true;
    const btScalar earliest = EarliestBoxReach(shape, from, to, *object);
    if (earliest <= btScalar(1)) found.push_back(Candidate{object, earliest});
    return true;
  }

  const btConvexShape& shape;
  const btTransform& from;
  const btTransform& to;
  btCollisionWorld::ConvexResultCallback& callback;
  std::vector<Candidate>& found;
};

}  // namespace

btScalar EarliestBoxReach(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                          const btCollisionObject& object) {
  const btCollisionShape* other = object.getCollisionShape();
  if (other->getShapeType() != BOX_SHAPE_PROXYTYPE) return 0;
  const btVector3 half =
      static_cast<const btBoxShape*>(other)->getHalfExtentsWithMargin() + btVector3(kBoxSlack, kBoxSlack, kBoxSlack);
  const btTransform intoBox = object.getWorldTransform().inverse();
  // The shape does not turn on its way: its bounds in the box's frame move
  // with it, from those at the start along the move.
  btVector3 low, high;
  shape.getAabb(intoBox * from, low, high);
  const btVector3 move = intoBox.getBasis() * (to.getOrigin() - from.getOrigin());
  btScalar enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (move[axis] == btScalar(0)) {
      if (low[axis] > half[axis] || high[axis] < -half[axis]) return kNeverReached;
      continue;
    }
    // The fractions at which the bounds begin and stop overlapping on this axis.
    btScalar first = (-half[axis] - high[axis]) / move[axis];
    btScalar last = (half[axis] - low[axis]) / move[axis];
    if (first > last) std::swap(first, last);
    enter = std::max(enter, first);
    leave = std::min(leave, last);
    if (enter > leave) return kNeverReached;
  }
  return enter;
}

void ConvexSweep(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, btCollisionWorld::ConvexResultCallback& callback) {
  btVector3 startMin, startMax, endMin, endMax;
  shape.getAabb(from, startMin, startMax);
  shape.getAabb(to, endMin, endMax);
  startMin.setMin(endMin);
  startMax.setMax(endMax);
  // Kept from sweep to sweep, so that a sweep allocates nothing.
  thread_local std::vector<Candidate> found;
  found.clear();
  Candidates candidates(shape, from, to, callback, found);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(startMin, startMax, candidates);
  // Nearest first: once a hit is found, a box the path cannot reach before
  // it needs no cast at all (the ground a character stands on is hit first,
  // the ground boxes below it and the kerb beside it are then passed over).
  // Equal reaches keep the broadphase's order.
  std::stable_sort(found.begin(), found.end(),
                   [](const Candidate& a, const Candidate& b) { return a.earliest < b.earliest; });
  for (const Candidate& candidate : found) {
    if (callback.m_closestHitFraction == btScalar(0) || candidate.earliest >= callback.m_closestHitFraction) break;
    SweepAgainst(shape, from, to, *candidate.object, callback);
  }
}

}  // namespace gorvak
