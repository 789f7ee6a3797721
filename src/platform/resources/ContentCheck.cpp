/*
 * Checks content text by running the real reader for its kind and throwing the result away. While
 * that runs, a scope guard points the global assets folder at the tree the file belongs to,
 * because readers and labels resolve paths through it. Leaving the check by any route puts the old
 * folder back.
 */
#include "platform/resources/ContentCheck.h"

#include <system_error>

#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/MaterialFiles.h"
#include "platform/resources/PhysicMaterialFiles.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {

namespace fs = std::filesystem;

namespace {

// Walks up from the file's parent to the nearest folder named "assets":
// /mods/a/assets/Scenes/X.scene gives /mods/a/assets. Gives none when the path cannot be resolved
// or no such folder lies above.
std::optional<fs::path> EnclosingAssetsFolder(const fs::path& file) {
  std::error_code code;
  const fs::path full = fs::weakly_canonical(fs::absolute(file, code), code);
  if (code) return std::nullopt;
  for (fs::path folder = full.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    if (folder.filename() == "assets") return folder;
    // The parent of a root is the root itself, so without this stop the loop would never end.
    if (folder == folder.root_path()) break;
  }
  return std::nullopt;
}

// Points the store at the file's own assets folder for one check. Templates
// made from another folder are dropped so none leaks across trees.
class AssetsFolderFor {
 public:
  explicit AssetsFolderFor(const fs::path& file) : previous_(Paths::AssetsDir()) {
    // When the folder is already the current one, the caches stay and the destructor has nothing
    // to undo.
    if (const auto folder = EnclosingAssetsFolder(file); folder && folder->string() != previous_) {
      Paths::SetAssetsDir(folder->string());
      ResourceStore::ClearTemplateCache();
      PhysicMaterialFiles::ClearCache();
      MaterialFiles::ClearCache();
      switched_ = true;
    }
  }
  ~AssetsFolderFor() {
    if (!switched_) return;
    Paths::SetAssetsDir(previous_);
    // What the check loaded came from the other tree, so it goes before the game looks up the same
    // resource paths again.
    ResourceStore::ClearTemplateCache();
    PhysicMaterialFiles::ClearCache();
    MaterialFiles::ClearCache();
  }
  AssetsFolderFor(const AssetsFolderFor&) = delete;
  AssetsFolderFor& operator=(const AssetsFolderFor&) = delete;

 private:
  std::string previous_;
  bool switched_ = false;
};

}  // namespace

std::optional<ContentError> CheckContentFile(const fs::path& file, std::string_view text, ContentKind kind) {
  // Must come before Label, which names the file relative to the assets folder set at that moment.
  const AssetsFolderFor folder(file);
  const std::string label = ContentFiles::Label(file);
  // A ContentError becomes the result; other exceptions pass on to the caller.
  try {
    switch (kind) {
      case ContentKind::Template: ContentFiles::ReadTemplate(text, label); break;
      case ContentKind::Scene: ContentFiles::ReadScene(text, label); break;
      case ContentKind::PhysicMaterial: PhysicMaterialFiles::Read(text, label, file.stem().string()); break;
      case ContentKind::Material: MaterialFiles::Read(text, label, file.stem().string()); break;
    }
  } catch (const ContentError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace gorvak
