// The persistent key-value store: values, the file, safe writing, unreadable files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestTempDir.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

namespace gorvak {
namespace {

using test::ReadTestFile;

namespace fs = std::filesystem;

// The store is shared by the whole process, so each test opens it on a path in its own temporary
// folder and the fixture detaches it afterwards.
class PersistentStoreTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the store has let go of its file by the time the
  // temporary folder object goes.
  void TearDown() override { PersistentStore::OpenInMemory(); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Members are initialised in the order declared, and each of these three is built from the one
  // before: keep the order.
  const test::TestTempDir temp{"store"};
  const fs::path dir = temp.path();
  const std::string path = (dir / PersistentStore::kFileName).string();
};

TEST_F(PersistentStoreTest, MissingFileIsAnEmptyStore) {
  PersistentStore::Open(path);
  EXPECT_FALSE(PersistentStore::HasKey("Save"));
  EXPECT_EQ(PersistentStore::GetString("Save"), "");
  EXPECT_EQ(PersistentStore::GetString("Save", "none"), "none");
  EXPECT_EQ(PersistentStore::GetInt("#WeaponType", -1), -1);
  EXPECT_TRUE(Files().empty());  // nothing written until something changes
}

TEST_F(PersistentStoreTest, ValuesSurviveReopening) {
  PersistentStore::Open(path);
  // Carriage returns, a two-byte UTF-8 letter and brackets must all come back byte for byte.
  std::string save = "VersionNumber 1.0.0\r\nName caf\xC3\xA9, [x]\r\n";
  PersistentStore::SetString("Save", save);
  PersistentStore::SetInt("#WeaponType", 3);
  PersistentStore::SetInt("PA#1", -7);
  // Going to memory drops the values held, as the check on the next line proves. What is read
  // after the second Open must therefore come from the file.
  PersistentStore::OpenInMemory();
  EXPECT_FALSE(PersistentStore::HasKey("Save"));
  PersistentStore::Open(path);
  EXPECT_EQ(PersistentStore::GetString("Save"), save);
  EXPECT_EQ(PersistentStore::GetInt("#WeaponType"), 3);
  EXPECT_EQ(PersistentStore::GetInt("PA#1"), -7);
  EXPECT_EQ(PersistentStore::GetInt("Save", 5), 5);  // the other kind reads as the default
  EXPECT_EQ(Files(), (std::vector<std::string>{"store.json"}));  // no temporary file left
}

TEST_F(PersistentStoreTest, DeleteAndReplace) {
  PersistentStore::Open(path);
  PersistentStore::SetString("A", "x");
  PersistentStore::SetInt("A", 2);  // a key holds one value
  EXPECT_EQ(PersistentStore::GetString("A", "gone"), "gone");
  EXPECT_EQ(PersistentStore::GetInt("A"), 2);
  PersistentStore::SetString("B", "y");
  PersistentStore::DeleteKey("A");
  // Opening the same path again reads the file afresh, so the checks see what the changes above
  // wrote without any separate save call.
  PersistentStore::Open(path);
  EXPECT_FALSE(PersistentStore::HasKey("A"));
  EXPECT_TRUE(PersistentStore::HasKey("B"));
  PersistentStore::DeleteAll();
  PersistentStore::Open(path);
  EXPECT_FALSE(PersistentStore::HasKey("B"));
}

TEST_F(PersistentStoreTest, UnreadableFileIsMovedAsideNeverDeleted) {
  // In order: JSON cut short, no JSON at all, a different format number, a number where a string
  // belongs, and an integer beyond the 32-bit limit of 2147483647. The last three parse as JSON,
  // so the contents must be checked as well.
  for (const char* contents : {"{\"format\":1,\"strings\":{\"Save\":\"x\"", "not json at all",
                               "{\"format\":2,\"strings\":{},\"ints\":{}}",
                               "{\"format\":1,\"strings\":{\"Save\":5},\"ints\":{}}",
                               "{\"format\":1,\"strings\":{},\"ints\":{\"n\":5000000000}}"}) {
    // Each case starts from an empty folder, so the single file counted below can only come from
    // this case.
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(path, std::ios::binary) << contents; }
    LogCapture log;
    PersistentStore::Open(path);
    EXPECT_FALSE(PersistentStore::HasKey("Save")) << contents;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << contents;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be read")) << contents;
    std::vector<std::string> files = Files();
    // One file in total means that store.json is gone under its old name and no second copy was
    // made. The comparison below shows that its bytes are unchanged.
    ASSERT_EQ(files.size(), 1u) << contents;
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(files[0].rfind("store.unreadable-", 0), 0u) << files[0];
    EXPECT_EQ(ReadTestFile(dir / files[0]), contents);
    // The game goes on and the next change writes a fresh store.
    PersistentStore::SetInt("n", 1);
    PersistentStore::Open(path);
    EXPECT_EQ(PersistentStore::GetInt("n"), 1);
  }
}

TEST_F(PersistentStoreTest, KeepBesideGivesUniqueNames) {
  PersistentStore::Open(path);
  auto first = PersistentStore::KeepBeside("rejected-save", ".txt", "one");
  // Same stem and extension, called straight after the first: the name must differ even when the
  // clock has hardly moved, or the first text would be overwritten.
  auto second = PersistentStore::KeepBeside("rejected-save", ".txt", "two");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(ReadTestFile(*first), "one");
  EXPECT_EQ(ReadTestFile(*second), "two");
  EXPECT_EQ(fs::path(*first).parent_path(), dir);
  PersistentStore::OpenInMemory();
  // A store in memory has no folder to put the file beside, so the result is empty.
  EXPECT_FALSE(PersistentStore::KeepBeside("rejected-save", ".txt", "three"));
}

TEST_F(PersistentStoreTest, OpeningRemovesTemporariesAStoppedGameLeft) {
  // The first three must go: a bare .tmp ending or .tmp followed by two numbers. The last two look
  // similar but must stay, one having a letter and the other a single number after .tmp.
  for (const char* name : {"store.json.tmp-4242-7", "store.json.tmp", "rejected-save-20260101-000000.txt.tmp-9-1",
                           "notes.tmp-x", "store.json.tmp-12"}) {
    std::ofstream(dir / name) << "{\"format\":1,";
  }
  LogCapture log;
  PersistentStore::Open(path);
  PersistentStore::SetString("Save", "x");
  // Only names the game gives its temporaries go; its own write left none.
  EXPECT_EQ(Files(), (std::vector<std::string>{"notes.tmp-x", "store.json", "store.json.tmp-12"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "store.json.tmp-4242-7, left by a game that stopped while saving"));
}

TEST_F(PersistentStoreTest, InMemoryWritesNoFile) {
  PersistentStore::OpenInMemory();
  PersistentStore::SetString("Save", "x");
  EXPECT_EQ(PersistentStore::GetString("Save"), "x");
  EXPECT_EQ(PersistentStore::FilePath(), "");
  EXPECT_TRUE(Files().empty());
}

TEST_F(PersistentStoreTest, WriteFailureKeepsTheValueInMemory) {
  // The parent folder does not exist, so writing fails. Opening such a path is still accepted, and
  // the failure shows up only as a logged error when a value is set.
  PersistentStore::Open((dir / "missing-dir" / "store.json").string());
  LogCapture log;
  PersistentStore::SetString("Save", "x");
  EXPECT_EQ(PersistentStore::GetString("Save"), "x");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "kept in memory only"));
}

}  // namespace
}  // namespace gorvak
