/*
 * Maps resource paths to files inside the assets folder and keeps one shared copy of each template
 * loaded. Resolve checks the path's text first and then, through Contained, where the file really
 * lies once links are followed; LoadText and the file branch of LoadTemplate go through it.
 * ResolveBeside does the same job for paths written relative to another file. Builders, file
 * loaders and finished templates share one Store, so builders and loaders have to be registered
 * before the LoadTemplate call that needs them.
 */
#include "platform/resources/ResourceStore.h"

#include <map>
#include <system_error>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/core/Paths.h"

namespace gorvak {

namespace fs = std::filesystem;

namespace {

struct Store {
  std::map<std::string, ResourceStore::TemplateBuilder, std::less<>> builders;
  std::map<std::string, ResourceStore::TemplateFileLoader, std::less<>> fileLoaders;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
};

// Constructed on the first call, so registration works however early it happens.
Store& TheStore() {
  static Store store;
  return store;
}

// Whether `inner` lies at or below `outer` once both are fully resolved.
bool IsInside(const fs::path& outer, const fs::path& inner) {
  // Compares whole path components, not characters: "/game/assets2" is not inside "/game/assets",
  // though its text starts the same.
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (i == inner.end() || *o != *i) return false;
  }
  return true;
}

std::optional<fs::path> Contained(const fs::path& root, const fs::path& candidate) {
  std::error_code code;
  if (!fs::exists(candidate, code) || code) return std::nullopt;
  // Links may point anywhere: judge the place the file really is.
  const fs::path real = fs::canonical(candidate, code);
  if (code) return std::nullopt;
  const fs::path realRoot = fs::canonical(root, code);
  if (code || !IsInside(realRoot, real)) return std::nullopt;
  // Folders are passed over, so with a folder "Lamp" beside "Lamp.prefab", Resolve goes on to try
  // the extension.
  if (!fs::is_regular_file(real, code)) return std::nullopt;
  return real;
}

}  // namespace

// Judges the text alone, without touching the disk. An empty result means the path is acceptable;
// otherwise it is a phrase that callers put into their log messages.
std::string ResourceStore::CheckPath(std::string_view resourcePath) {
  if (resourcePath.empty()) return "empty resource path";
  if (resourcePath.front() == '/' || resourcePath.front() == '\\') return "absolute resource path";
  if (resourcePath.find('\0') != std::string_view::npos) return "resource path with a NUL character";
  if (resourcePath.find('\\') != std::string_view::npos) return "resource path with a backslash";
  // Only a whole ".." component is refused; a name such as "a..b" passes.
  for (const fs::path& part : fs::path(std::string(resourcePath))) {
    if (part == "..") return "resource path that climbs out with ..";
  }
  return {};
}

std::optional<fs::path> ResourceStore::Resolve(std::string_view resourcePath,
                                               std::initializer_list<std::string_view> extensions) {
  const std::string problem = CheckPath(resourcePath);
  if (!problem.empty()) {
    Log::Warning("[ResourceStore] Refused " + problem + ": \"" + std::string(resourcePath) + "\"");
    return std::nullopt;
  }
  const fs::path root = Paths::AssetsDir();
  const fs::path base = root / std::string(resourcePath);
  // The path as written wins over any extension, and the extensions are then tried in the order
  // given.
  if (auto found = Contained(root, base)) return found;
  for (std::string_view extension : extensions) {
    fs::path withExtension = base;
    // Appends rather than replaces, so "Sign.v2" with ".prefab" becomes "Sign.v2.prefab".
    withExtension += std::string(extension);
    if (auto found = Contained(root, withExtension)) return found;
  }
  return std::nullopt;
}

// Picks the tree a file belongs to: the game's assets folder if the file is in it, else the
// nearest folder above named "assets", else the file's own folder. "/work/assets/Props/a.txt"
// outside the game's tree gives "/work/assets".
fs::path ResourceStore::AssetTreeOf(const fs::path& file) {
  std::error_code code;
  const fs::path folder = fs::weakly_canonical(fs::absolute(file, code), code).parent_path();
  const fs::path assets = fs::weakly_canonical(Paths::AssetsDir(), code);
  if (!code && IsInside(assets, folder)) return assets;
  for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
    if (above.filename() == "assets") return above;
    // The root is its own parent, so the loop would never end without this.
    if (above == above.root_path()) break;
  }
  return folder;
}

// Both paths must exist, since canonical fails on a missing one and the answer is then false.
bool ResourceStore::LiesInside(const fs::path& folder, const fs::path& path) {
  std::error_code code;
  const fs::path real = fs::canonical(path, code);
  if (code) return false;
  const fs::path realFolder = fs::canonical(folder, code);
  return !code && IsInside(realFolder, real);
}

// Unlike CheckPath, this allows ".." as long as the result stays in the tree. On failure `problem`
// receives a phrase that reads on from the path; on success it is left untouched.
std::optional<fs::path> ResourceStore::ResolveBeside(const fs::path& file, std::string_view written, Entry entry,
                                                     std::string& problem) {
  const std::string text(written);
  if (text.empty()) {
    problem = "is empty";
    return std::nullopt;
  }
  if (text.front() == '/' || text.front() == '\\') {
    problem = "is absolute";
    return std::nullopt;
  }
  if (text.find('\\') != std::string::npos || text.find('\0') != std::string::npos) {
    problem = "holds a backslash or a NUL character";
    return std::nullopt;
  }
  std::error_code code;
  const fs::path tree = AssetTreeOf(file);
  const fs::path folder = fs::weakly_canonical(fs::absolute(file, code), code).parent_path();
  // From a file in "Props/Lamp", "../Textures/a.png" becomes "Props/Textures/a.png", while
  // "../../../a.png" becomes "../a.png" and is refused below.
  const fs::path inTree = (folder.lexically_relative(tree) / text).lexically_normal();
  if (code || inTree.empty() || *inTree.begin() == "..") {
    problem = "climbs out of the assets folder";
    return std::nullopt;
  }
  const fs::path candidate = tree / inTree;
  // Tested before LiesInside, which is also false for a missing path and would put the blame on a
  // link.
  if (!fs::exists(candidate, code)) {
    problem = "does not exist";
    return std::nullopt;
  }
  // The check on ".." saw only text; this one follows links.
  if (!LiesInside(tree, candidate)) {
    problem = "leads out of the assets folder through a link";
    return std::nullopt;
  }
  const fs::path real = fs::canonical(candidate, code);
  const bool fits = entry == Entry::Folder ? fs::is_directory(real, code) : fs::is_regular_file(real, code);
  if (code || !fits) {
    problem = entry == Entry::Folder ? "is not a folder" : "is not a file";
    return std::nullopt;
  }
  return real;
}

// An unreadable file gives the same empty result as a missing one, but logs a warning.
std::optional<std::string> ResourceStore::LoadText(std::string_view resourcePath) {
  const auto file = Resolve(resourcePath, {".txt"});
  if (!file) return std::nullopt;
  try {
    return ReadWholeFile(*file);
  } catch (const TextError& e) {
    Log::Warning(std::string("[ResourceStore] ") + e.what());
    return std::nullopt;
  }
}

// Registering a path again replaces its builder, yet a template already cached is still returned
// until ClearTemplateCache.
void ResourceStore::RegisterTemplate(std::string resourcePath, TemplateBuilder builder) {
  TheStore().builders[std::move(resourcePath)] = std::move(builder);
}

void ResourceStore::SetTemplateFileLoader(std::string extension, TemplateFileLoader loader) {
  TheStore().fileLoaders[std::move(extension)] = std::move(loader);
}

// Looks in the cache, then among the builders, then in files. The store owns the result; callers
// only borrow it.
const GameObject* ResourceStore::LoadTemplate(std::string_view resourcePath) {
  Store& store = TheStore();
  if (const auto cached = store.templates.find(resourcePath); cached != store.templates.end()) {
    return cached->second.get();
  }
  std::unique_ptr<GameObject> made;
  if (const auto builder = store.builders.find(resourcePath); builder != store.builders.end()) {
    made = builder->second();
  } else {
    for (const auto& [extension, loader] : store.fileLoaders) {
      if (const auto file = Resolve(resourcePath, {extension})) {
        made = loader(*file);
        // The first extension that finds a file decides, even if its loader returns null.
        break;
      }
    }
  }
  // Failures are not cached, so the next call tries again.
  if (!made) return nullptr;
  GameObject* raw = made.get();
  store.templates.emplace(std::string(resourcePath), std::move(made));
  return raw;
}

// Destroys the templates, so pointers from LoadTemplate must not be used afterwards. Builders and
// loaders stay registered.
void ResourceStore::ClearTemplateCache() { TheStore().templates.clear(); }

}  // namespace gorvak
