// The check gorvak-data runs, over the game's own assets: the tool's table
// of checkers is compiled into this test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../../tools/gorvak-data/Checkers.cpp"
#include "platform/app/Paths.h"

namespace gorvak::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Check(const fs::path& file) {
  const datatool::FileChecker& checker = datatool::CheckerForPath(file.string());
  const std::string text = ReadFile(file);
  const auto problem = checker.checkFile ? checker.checkFile(file.string(), text) : checker.check(text);
  if (!problem) return "";
  return file.string() + ":" + std::to_string(problem->line) + ":" + std::to_string(problem->column) + ": " +
         problem->message;
}

TEST(AssetsCheck, EveryTemplateSceneSurfaceAndDataTextOfTheGameLoads) {
  Paths::SetAssetsDir(GORVAK_DEFAULT_ASSETS_DIR);
  const fs::path assets = GORVAK_DEFAULT_ASSETS_DIR;
  int templates = 0, scenes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    const fs::path& file = entry.path();
    const std::string extension = file.extension().string();
    const bool dataText = extension == ".txt" && file.parent_path().filename() == "Texts";
    const bool content = extension == ".prefab" || extension == ".scene" || extension == ".physicmaterial" ||
                         extension == ".material";
    if (!content && !dataText) continue;
    templates += extension == ".prefab";
    scenes += extension == ".scene";
    EXPECT_EQ(Check(file), "");
  }
  EXPECT_GE(templates, 10);
  EXPECT_GE(scenes, 4);
}

// A modder's copy of the tree anywhere: the templates a file copies are
// found in the assets folder it lies in, and a broken one is named.
TEST(AssetsCheck, TemplatesComeFromTheCheckedFilesOwnAssetsFolder) {
  const fs::path top = fs::temp_directory_path() / ("gorvak-mod-" + std::to_string(::getpid()));
  fs::remove_all(top);
  fs::create_directories(top / "assets/Prefabs/Mod");
  fs::create_directories(top / "assets/Scenes");
  std::ofstream(top / "assets/Prefabs/Mod/Crate_Prefab.prefab") << "object Crate_Prefab {\n  MeshFilter { mesh = Box }\n}\n";
  std::ofstream(top / "assets/Prefabs/Mod/Bad_Prefab.prefab") << "object Bad_Prefab {\n  MeshFilter { mesh = Blob }\n}\n";
  std::ofstream(top / "assets/Scenes/Yard.scene") << "instance Prefabs/Mod/Crate_Prefab { position = 1 0 1 }\n";
  std::ofstream(top / "assets/Scenes/Ruin.scene") << "object Ruin {\n  instance Prefabs/Mod/Bad_Prefab\n}\n";
  const std::string game = Paths::AssetsDir();

  EXPECT_EQ(Check(top / "assets/Scenes/Yard.scene"), "");
  EXPECT_EQ(Check(top / "assets/Scenes/Ruin.scene"),
            (top / "assets/Scenes/Ruin.scene").string() +
                ":2:12: the template Prefabs/Mod/Bad_Prefab is broken: Prefabs/Mod/Bad_Prefab.prefab:2:23: "
                "MeshFilter.mesh: no choice named \"Blob\" (Box, Sphere, Cylinder, Cone, Capsule, Plane)");
  EXPECT_EQ(Paths::AssetsDir(), game) << "the game's own folder is back after the check";
  fs::remove_all(top);
}

}  // namespace
}  // namespace gorvak::test
