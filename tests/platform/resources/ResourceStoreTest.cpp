/*
 * Checks that texts and templates are found by resource path, that paths leading outside the
 * assets folder are refused, and that a template is built once and then reused. The fixture
 * creates a small folder tree with links, makes it the process-wide assets folder for the length
 * of a test, then restores the former folder and clears the template cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

// A throwaway assets folder with a secret file beside it that no resource
// path may reach.
class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    top = fs::temp_directory_path() / ("gorvak-store-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top / "assets/Texts");
    Write(top / "assets/Texts/Hello.txt", "Hello");
    Write(top / "secret.txt", "password");
    // Both links have harmless names inside the store and differ only in where they lead, so
    // looking at the path's text cannot tell them apart. Leak must be refused for its target,
    // while Alias must still load.
    fs::create_symlink(top / "secret.txt", top / "assets/Texts/Leak.txt");
    fs::create_symlink(top / "assets/Texts/Hello.txt", top / "assets/Texts/Alias.txt");
    previousAssets = Paths::AssetsDir();
    Paths::SetAssetsDir((top / "assets").string());
  }
  void TearDown() override {
    Paths::SetAssetsDir(previousAssets);
    ResourceStore::ClearTemplateCache();
    fs::remove_all(top);
  }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  fs::path top;
  std::string previousAssets;
};

TEST_F(ResourceStoreTest, LoadsTextsByPathWithOrWithoutExtension) {
  EXPECT_EQ(ResourceStore::LoadText("Texts/Hello"), "Hello");
  EXPECT_EQ(ResourceStore::LoadText("Texts/Hello.txt"), "Hello");
  EXPECT_EQ(ResourceStore::LoadText("Texts/Alias"), "Hello") << "a link that stays inside is fine";
  EXPECT_EQ(ResourceStore::LoadText("Texts/Missing"), std::nullopt);
}

TEST_F(ResourceStoreTest, RefusesPathsThatLeaveTheStore) {
  LogCapture log;
  const std::string outside = (top / "secret.txt").string();
  // Covers climbing at the start and in the middle, an absolute path, a link and backslash
  // separators. The list needs a single element type, so the string goes in as c_str() beside the
  // literals.
  for (const std::string path : {"../secret", "Texts/../../secret.txt", outside.c_str(), "Texts/Leak",
                                 "Texts\\..\\..\\secret.txt"}) {
    EXPECT_EQ(ResourceStore::LoadText(path), std::nullopt) << path;
  }
  // The answer is the reason for refusal, empty when the path is acceptable. Only the form is
  // judged here: the fixture creates no Tank_Prefab.
  EXPECT_EQ(ResourceStore::CheckPath("../secret"), "resource path that climbs out with ..");
  EXPECT_EQ(ResourceStore::CheckPath(outside), "absolute resource path");
  EXPECT_EQ(ResourceStore::CheckPath("Prefabs/Vehicles/Tank_Prefab"), "");
}

TEST_F(ResourceStoreTest, TemplatesAreMadeOnceAndKept) {
  int builds = 0;
  ResourceStore::RegisterTemplate("Prefabs/Test/Crate_Prefab", [&builds] {
    ++builds;
    return GameObject::CreateDetached("Crate_Prefab");
  });
  const GameObject* first = ResourceStore::LoadTemplate("Prefabs/Test/Crate_Prefab");
  const GameObject* second = ResourceStore::LoadTemplate("Prefabs/Test/Crate_Prefab");
  ASSERT_NE(first, nullptr);
  // Equal pointers show that the second load returned the kept object, and the count shows that
  // the maker did not run again.
  EXPECT_EQ(first, second);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(first->name(), "Crate_Prefab");
  EXPECT_EQ(ResourceStore::LoadTemplate("Prefabs/Test/Nothing"), nullptr);
}

TEST_F(ResourceStoreTest, TemplateFilesGoThroughTheirLoader) {
  Write(top / "assets/Texts/Box.tpl", "box");
  // The loader ignores the file's content "box" and names the object after the stem, so the name
  // "Box" shows that it received the path of the file found.
  ResourceStore::SetTemplateFileLoader(".tpl", [](const fs::path& file) {
    return GameObject::CreateDetached(file.stem().string());
  });
  const GameObject* loaded = ResourceStore::LoadTemplate("Texts/Box");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "Box");
}

}  // namespace
}  // namespace gorvak::test
