#include "platform/resources/ContentFiles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/animation/FigureBuilder.h"
#include "platform/core/FatalError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/resources/ContentError.h"
#include "platform/resources/ObjectFileReader.h"
#include "platform/resources/ResourceStore.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"

namespace gorvak {

namespace fs = std::filesystem;

namespace {

// The template files being read right now, outermost first: a template that
// copies itself, directly or through others, is refused instead of looping.
std::vector<fs::path>& FilesBeingRead() {
  static std::vector<fs::path> files;
  return files;
}

class ReadingGuard {
 public:
  explicit ReadingGuard(fs::path file) { FilesBeingRead().push_back(std::move(file)); }
  ~ReadingGuard() { FilesBeingRead().pop_back(); }
  ReadingGuard(const ReadingGuard&) = delete;
  ReadingGuard& operator=(const ReadingGuard&) = delete;
};

// Why the template loader last failed to read a file. The template that
// copies it takes the reason from here instead of reading the file again:
// read again, a chain of copies each broken by the next would be read twice
// per level, 2^N times in all.
std::map<fs::path, std::string>& Failures() {
  static std::map<fs::path, std::string> failures;
  return failures;
}

std::optional<std::string> TakeFailure(const fs::path& file) {
  const auto found = Failures().find(file);
  if (found == Failures().end()) return std::nullopt;
  std::string reason = std::move(found->second);
  Failures().erase(found);
  return reason;
}

bool IsBeingRead(const fs::path& file) {
  const auto& files = FilesBeingRead();
  return std::find(files.begin(), files.end(), file) != files.end();
}

// The template an instance names: from the store (made once and kept), with
// the reason spelled out when there is none.
const GameObject& TemplateForInstance(const std::string& resourcePath) {
  if (const std::string problem = ResourceStore::CheckPath(resourcePath); !problem.empty()) {
    throw std::runtime_error("refused " + problem + ": \"" + resourcePath + "\"");
  }
  const auto file =
      ResourceStore::Resolve(resourcePath, {ContentFiles::kTemplateExtension, ContentFiles::kFigureExtension});
  if (file && IsBeingRead(*file)) {
    throw std::runtime_error("the template " + resourcePath + " copies itself");
  }
  // A template whose root is a copy of another adds no level to the tree, so
  // the chain of files being read needs a limit of its own.
  if (FilesBeingRead().size() >= static_cast<std::size_t>(ObjectFileReader::kMaxDepth)) {
    throw std::runtime_error("templates copy one another more than " + std::to_string(ObjectFileReader::kMaxDepth) +
                             " deep here");
  }
  if (const GameObject* made = ResourceStore::LoadTemplate(resourcePath)) return *made;
  if (file) {
    if (const auto failure = TakeFailure(*file)) {
      throw std::runtime_error("the template " + resourcePath + " is broken: " + *failure);
    }
    if (file->extension() == ContentFiles::kFigureExtension) {
      throw std::runtime_error("the figure " + resourcePath + " could not be built");
    }
    try {
      ContentFiles::LoadTemplateFile(*file);
    } catch (const ContentError& e) {
      throw std::runtime_error("the template " + resourcePath + " is broken: " + e.what());
    }
  }
  throw std::runtime_error("no template at \"" + resourcePath + "\"");
}

}  // namespace

std::string ContentFiles::ReadFile(const fs::path& file, const std::string& label) {
  try {
    return ReadWholeFile(file, label);
  } catch (const TextError& e) {
    throw ContentError(label, 0, 0, e.message());
  }
}

std::string ContentFiles::Label(const fs::path& file) {
  std::error_code code;
  const fs::path root = fs::weakly_canonical(Paths::AssetsDir(), code);
  const fs::path full = fs::weakly_canonical(file, code);
  const fs::path relative = full.lexically_relative(root);
  if (code || relative.empty() || *relative.begin() == "..") return file.string();
  return relative.generic_string();
}

std::unique_ptr<GameObject> ContentFiles::ReadTemplate(std::string_view text, const std::string& file) {
  return ObjectFileReader(text, file, TemplateForInstance).ReadSingle();
}

std::vector<std::unique_ptr<GameObject>> ContentFiles::ReadScene(std::string_view text, const std::string& file) {
  return ObjectFileReader(text, file, TemplateForInstance).ReadAll();
}

std::unique_ptr<GameObject> ContentFiles::LoadTemplateFile(const fs::path& file) {
  const std::string label = Label(file);
  const ReadingGuard guard(fs::weakly_canonical(file));
  return ReadTemplate(ReadFile(file, label), label);
}

std::vector<std::unique_ptr<GameObject>> ContentFiles::LoadSceneFile(const fs::path& file) {
  const std::string label = Label(file);
  return ReadScene(ReadFile(file, label), label);
}

void ContentFiles::InstallTemplateLoader() {
  ResourceStore::SetTemplateFileLoader(std::string(kTemplateExtension),
                                       [](const fs::path& file) -> std::unique_ptr<GameObject> {
                                         try {
                                           return LoadTemplateFile(file);
                                         } catch (const ContentError& e) {
                                           // A broken template would leave holes in
                                           // whatever the game builds from it.
                                           FatalError::Report(std::string("[ContentFiles] ") + e.what());
                                           Failures()[file] = e.what();
                                           return nullptr;
                                         }
                                       });
  // A figure file is a template too: the figure, its bones and its animator.
  ResourceStore::SetTemplateFileLoader(std::string(kFigureExtension),
                                       [](const fs::path& file) -> std::unique_ptr<GameObject> {
                                         try {
                                           return LoadFigureTemplate(file);
                                         } catch (const TextError& e) {
                                           FatalError::Report(std::string("[ContentFiles] ") + e.what());
                                           Failures()[file] = e.what();
                                           return nullptr;
                                         }
                                       });
}

void ContentFiles::BuildScene(World& world, const fs::path& file) {
  // Everything is read first, so a broken file adds nothing to the world.
  const std::vector<std::unique_ptr<GameObject>> roots = LoadSceneFile(file);
  for (const auto& root : roots) world.Instantiate(*root);
}

std::vector<std::string> ContentFiles::RegisterSceneFiles() {
  std::vector<std::string> names;
  const fs::path folder = fs::path(Paths::AssetsDir()) / std::string(kSceneFolder);
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    const fs::path& file = entry.path();
    if (file.extension() != kSceneExtension) continue;
    const std::string resourcePath = std::string(kSceneFolder) + "/" + file.filename().string();
    const auto resolved = ResourceStore::Resolve(resourcePath);
    if (!resolved) continue;
    const std::string name = file.stem().string();
    SceneManager::Register(name, [found = *resolved](World& world) { BuildScene(world, found); });
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gorvak
