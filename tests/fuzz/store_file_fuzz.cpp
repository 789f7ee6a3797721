// libFuzzer target for the store file: whatever the bytes on disk, opening
// the store either takes the values or moves the file aside and starts
// empty; it never crashes, and a file it took writes back to one it takes.
// Built and run by scripts/fuzz.sh (not by CMake).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../TestTempDir.h"
#include "FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/storage/PersistentStore.h"

using namespace gorvak;

namespace fs = std::filesystem;

namespace {

// The folder is removed when the fuzzer exits.
const fs::path& Folder() {
  static const test::TestTempDir folder("fuzz-store");
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderrEnabled(false);
  Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  const std::string file = (Folder() / PersistentStore::kFileName).string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  PersistentStore::Open(file);
  const bool taken = fs::exists(file);  // an unreadable file is moved aside
  const std::string save = PersistentStore::GetString("Save");
  if (taken) {
    // A change writes the whole store; opened again it holds the same.
    PersistentStore::SetString("Fuzz", "checked");
    PersistentStore::Open(file);
    fuzz::Check(fs::exists(file));
    fuzz::Check(PersistentStore::GetString("Save") == save);
    fuzz::Check(PersistentStore::GetString("Fuzz") == "checked");
  }
  PersistentStore::OpenInMemory();
  return 0;
}
