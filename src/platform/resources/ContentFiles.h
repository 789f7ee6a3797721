#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gorvak {

class GameObject;
class World;

// Template files (".prefab", one object tree each, loaded by resource path
// through the ResourceStore) and scene files (".scene" in the folder
// "Scenes", any number of trees; "Scenes/Game.scene" is the scene "Game").
// Every mistake throws ContentError naming the file, line and column, and
// nothing of a broken file is built.
class ContentFiles {
 public:
  static constexpr std::string_view kTemplateExtension = ".prefab";
  // Figure files ("Animation/Figures/Gorvak.figure") load as templates.
  static constexpr std::string_view kFigureExtension = ".figure";
  static constexpr std::string_view kSceneExtension = ".scene";
  static constexpr std::string_view kSceneFolder = "Scenes";

  // From text; `file` names it in messages.
  static std::unique_ptr<GameObject> ReadTemplate(std::string_view text, const std::string& file);
  static std::vector<std::unique_ptr<GameObject>> ReadScene(std::string_view text, const std::string& file);

  // From a file on disk, named in messages by its resource path.
  static std::unique_ptr<GameObject> LoadTemplateFile(const std::filesystem::path& file);
  static std::vector<std::unique_ptr<GameObject>> LoadSceneFile(const std::filesystem::path& file);

  // Lets the ResourceStore load template files, and makes every scene file
  // a scene of the SceneManager under its file name. Returns the scene names.
  static void InstallTemplateLoader();
  static std::vector<std::string> RegisterSceneFiles();

  // Fills the world with the scene file's trees; throws (building nothing)
  // when the file is broken.
  static void BuildScene(World& world, const std::filesystem::path& file);

  // A file's name for messages: its path below the assets folder, or the
  // path as given when it lies elsewhere.
  // The whole file as text; a ContentError naming `label` when it cannot be
  // read.
  static std::string ReadFile(const std::filesystem::path& file, const std::string& label);
  static std::string Label(const std::filesystem::path& file);
};

}  // namespace gorvak
