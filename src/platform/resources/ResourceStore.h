#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gorvak {

class GameObject;

// Everything the game loads by resource path ("Prefabs/Vehicles/Tank_Prefab",
// "Audio/Explosion_SFX", "Texts/SharedData") lives in the assets folder. A
// path names a file below that folder and can never reach outside it: paths
// with "..", absolute paths, and links that lead out of the folder are
// refused.
//
// Templates are object trees the game copies into the scene. They come from
// template files or from builders registered under their path; either way
// each is made once and kept.
class ResourceStore {
 public:
  using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;
  // Reads a template file (path relative to the assets folder, extension
  // included) into a detached object tree; none, with the reason logged,
  // when the file is broken.
  using TemplateFileLoader = std::function<std::unique_ptr<GameObject>(const std::filesystem::path& file)>;

  // The file a resource path names, if the path is acceptable. With no
  // extension in the path, the first of the given extensions that exists
  // is taken.
  static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath,
                                                      std::initializer_list<std::string_view> extensions = {});
  // Why Resolve refused a path, for messages; empty when it is acceptable.
  static std::string CheckPath(std::string_view resourcePath);

  // What a path written inside an asset file names, taken from that file's
  // folder ("../Clips/Humanoid" in Animation/Controllers/Gorvak.controller
  // names Animation/Clips/Humanoid). Like a resource path it must stay in the
  // asset tree the file lies in, links included: the assets folder, else the
  // nearest folder named "assets" above the file, else the file's own folder.
  // None when it is refused or names no such file (or folder), with the
  // reason in `problem` ("climbs out of the assets folder").
  enum class Entry { File, Folder };
  static std::optional<std::filesystem::path> ResolveBeside(const std::filesystem::path& file,
                                                            std::string_view written, Entry entry,
                                                            std::string& problem);
  // The asset tree a file lies in, as ResolveBeside takes it.
  static std::filesystem::path AssetTreeOf(const std::filesystem::path& file);
  // Whether a path lies inside a folder once links are followed.
  static bool LiesInside(const std::filesystem::path& folder, const std::filesystem::path& path);

  // The whole file as text; none when it is missing, refused or unreadable.
  static std::optional<std::string> LoadText(std::string_view resourcePath);

  static void RegisterTemplate(std::string resourcePath, TemplateBuilder builder);
  static void SetTemplateFileLoader(std::string extension, TemplateFileLoader loader);
  // The template at that path, made on first use; none when there is none.
  static const GameObject* LoadTemplate(std::string_view resourcePath);
  // Drops every template made so far (their builders stay registered).
  static void ClearTemplateCache();
};

}  // namespace gorvak
