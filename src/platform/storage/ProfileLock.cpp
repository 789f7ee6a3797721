#include "platform/storage/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gorvak {

namespace {

// What the holder wrote into the file: its process id, or nothing yet.
std::string HolderOf(int fd) {
  char buffer[32] = {};
  const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
  std::string holder = got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
  return holder;
}

}  // namespace

ProfileLock::ProfileLock(const std::string& dir) {
  const std::string path = dir + "/" + kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "the profile " + dir + " cannot be locked (" + path + ": " + std::strerror(errno) + ")";
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (reason == EWOULDBLOCK) {
      problem_ = "the profile " + dir + " is in use by another game" +
                 (holder.empty() ? std::string() : " (process " + holder + ")");
    } else {
      problem_ = "the profile " + dir + " cannot be locked (" + path + ": " + std::strerror(reason) + ")";
    }
    return;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds all the same; only the name of its holder is missing.
  }
  fd_ = fd;
}

ProfileLock::~ProfileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace gorvak
