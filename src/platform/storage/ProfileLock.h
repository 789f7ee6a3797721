#pragma once

#include <string>

namespace gorvak {

// One game at a time on a profile: two would overwrite each other's saves.
// The lock is a file in the profile's data directory, held with an advisory
// lock for as long as this object lives. The system drops the lock when the
// process ends, however it ends, so a crash never leaves a profile locked;
// the file itself stays and names the last process that held it.
class ProfileLock {
 public:
  static constexpr const char* kFileName = "gorvak.lock";

  // Tries once to take the lock of the directory; see held().
  explicit ProfileLock(const std::string& dir);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Why the lock is not held, naming the process that holds it when known.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace gorvak
