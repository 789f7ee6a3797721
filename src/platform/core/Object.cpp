/*
 * Gives each object its own life record and a growing id; the destructor clears the record, which
 * remaining handles keep alive.
 */
#include "platform/core/Object.h"

namespace gorvak {

namespace {
std::uint64_t NextInstanceId() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(NextInstanceId()) {
  life_->object = this;
}

// Nothing is taken from the source, so the copy is not marked as destroying.
Object::Object(const Object&) : Object() {}

Object::~Object() { life_->object = nullptr; }

}  // namespace gorvak
