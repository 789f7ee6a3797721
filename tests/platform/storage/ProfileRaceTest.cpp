// Two games writing one profile, killed together: the store must stay
// readable whatever moment the kill comes at.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <chrono>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"
#include "platform/storage/ProfileLock.h"
#include "TestTempDir.h"

namespace gorvak {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 100;
// About the size of a real save: each write is quick, so the steps of the
// two writers interleave often.
constexpr std::size_t kSaveSize = 200;

// A writer in a process of its own, as a game saving again and again. With
// the lock it first takes the profile, as the game does, and exits 1 when
// another holds it.
pid_t StartWriter(const fs::path& dir, bool takeLock, char mark) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::optional<ProfileLock> lock;
  if (takeLock) {
    lock.emplace(dir.string());
    if (!lock->held()) ::_exit(1);
  }
  PersistentStore::Open((dir / PersistentStore::kFileName).string());
  const std::string save(kSaveSize, mark);
  for (int n = 0;; ++n) PersistentStore::SetString("Save", save + std::to_string(n));
}

int EndOf(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A whole save of one writer, or the value the round started with.
bool IsWholeSave(const std::string& value) {
  if (value == "start") return true;
  if (value.size() <= kSaveSize) return false;
  return value.find_first_not_of(value.front()) >= kSaveSize;
}

// What a game starting now would read: the store file must always be whole,
// since it is only ever replaced by a rename of a finished temporary.
bool StoreFileIsWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.contains("strings") || !root["strings"].contains("Save")) return false;
  const nlohmann::json& save = root["strings"]["Save"];
  return save.is_string() && IsWholeSave(save.get<std::string>());
}

// Reads the store file again and again for a random while, as other games
// starting would; false as soon as one read finds it broken.
bool WatchStore(const std::string& path, std::mt19937& random) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(1000 + random() % 20000);
  while (std::chrono::steady_clock::now() < until) {
    if (!StoreFileIsWhole(path)) return false;
  }
  return true;
}

struct RaceCase {
  const char* name;
  bool takeLock;
};

class ProfileRaceTest : public testing::TestWithParam<RaceCase> {};

TEST_P(ProfileRaceTest, TwoWritersKilledTogetherLeaveAReadableStore) {
  const test::TestTempDir dir("profile-race");
  const std::string path = (dir.path() / PersistentStore::kFileName).string();
  PersistentStore::Open(path);
  PersistentStore::SetString("Save", "start");
  PersistentStore::OpenInMemory();
  std::mt19937 random(7);
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    const pid_t first = StartWriter(dir.path(), GetParam().takeLock, 'a');
    const pid_t second = StartWriter(dir.path(), GetParam().takeLock, 'b');
    const bool wholeThroughout = WatchStore(path, random);  // then kill at any moment of a write
    ::kill(first, SIGKILL);
    ::kill(second, SIGKILL);
    const int ends[] = {EndOf(first), EndOf(second)};
    for (const int end : ends) refused += end == 1;
    ASSERT_FALSE(ends[0] == 1 && ends[1] == 1) << "round " << round << ": one of the two holds the profile";
    ASSERT_TRUE(wholeThroughout) << "round " << round << ": a read while they wrote found the store broken";

    LogCapture log;
    PersistentStore::Open(path);
    ASSERT_FALSE(log.Contains(LogLevel::Warning, "could not be read")) << "round " << round;
    ASSERT_TRUE(IsWholeSave(PersistentStore::GetString("Save"))) << "round " << round;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << entry.path() << " is a temporary left over after opening";
    }
    PersistentStore::OpenInMemory();
  }
  if (GetParam().takeLock) {
    EXPECT_GT(refused, 0) << "the second writer is turned away";
  }
}

INSTANTIATE_TEST_SUITE_P(Store, ProfileRaceTest,
                         testing::Values(RaceCase{"WithTheLock", true}, RaceCase{"TemporariesAlone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileLockTest, ASecondHolderIsRefusedAndToldWhoHoldsIt) {
  const test::TestTempDir dir("profile-lock");
  {
    const ProfileLock first(dir.path().string());
    ASSERT_TRUE(first.held()) << first.problem();
    // Another game is another process: a child asks for the same profile.
    const pid_t child = ::fork();
    if (child == 0) {
      const ProfileLock second(dir.path().string());
      const bool named = second.problem().find("in use by another game (process " +
                                               std::to_string(::getppid()) + ")") != std::string::npos;
      ::_exit(second.held() ? 2 : named ? 1 : 3);
    }
    EXPECT_EQ(EndOf(child), 1) << "2: it took the held lock, 3: the holder was not named";
  }
  // The first let go: the profile is free again.
  const ProfileLock again(dir.path().string());
  EXPECT_TRUE(again.held()) << again.problem();
}

}  // namespace
}  // namespace gorvak
