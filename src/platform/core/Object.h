#pragma once

#include <cstdint>
#include <memory>

namespace gorvak {

class Object;

// The record every handle to an object shares. The object clears it when it
// is freed, so handles read as empty from then on and nothing dangles.
struct ObjectLife {
  Object* object = nullptr;
};

// Base of scene objects and components: something handles can point at.
// Copying an object gives the copy a life of its own.
class Object {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  std::uint64_t InstanceId() const { return instanceId_; }

  // Destroy was asked for: the object is freed at the end of the frame and
  // gets no more callbacks meanwhile.
  bool IsDestroying() const { return destroying_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<ObjectLife> life_;
  std::uint64_t instanceId_;
  bool destroying_ = false;

  friend class World;
};

}  // namespace gorvak
