/*
 * Checks the "Destructibles" set of the shared data and warns about level objects that would
 * become destructible in a poor state. CheckDestructibleNames goes through the parsed set and
 * returns the first problem, with At searching the raw text again for its place, since the
 * dictionary is not asked for positions. WarnOfLevelDestructibles reads a level branch as a
 * template, asks ChooseDestructible about each mesh below the root and logs its findings instead
 * of returning them. While it reads, it points the global assets folder at the file's own tree,
 * and puts it back afterwards.
 */
#include "DestructibleNames.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "data/RecordFields.h"
#include "data/TextLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/text/TextFile.h"
#include "vehicles/DestructibleEntry.h"
#include "vehicles/DestructibleManager.h"

namespace gorvak::datatool {

// Its own namespace: the tests build the tool's files as one.
namespace destructiblecheck {

namespace fs = std::filesystem;

constexpr const char* kSet = "Destructibles";

// The line of an entry of the set and the column of one of its keys' values.
CheckProblem At(std::string_view text, const std::string& entry, const char* key, const std::string& message) {
  // Entries are looked for only between the set's _Begin and _End markers, because another set may
  // have an entry of the same name. Without the marker the problem keeps its message but has the
  // place 0:0.
  const std::size_t begin = text.find(std::string(kSet) + "_Begin");
  if (begin == std::string_view::npos) return CheckProblem{0, 0, std::string(kSet) + "/" + entry + ": " + message};
  int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(begin), '\n'));
  for (std::size_t from = text.find('\n', begin); from != std::string_view::npos && from < text.size();) {
    ++line;
    const std::size_t end = std::min(text.find('\n', from + 1), text.size());
    const std::string_view row = text.substr(from + 1, end - from - 1);
    // The name must be followed by a space, a bracket or a tab, or "Crate" would also match the
    // row of "CrateBig".
    if (row.starts_with(entry + " ") || row.starts_with(entry + "[") || row.starts_with(entry + "\t")) {
      const std::string marker = key ? std::string("#") + key + ":" : std::string();
      const std::size_t at = key ? row.find(marker) : std::string_view::npos;
      // In the row "Crate #mass:5" the marker "#mass:" starts at offset 6 and is 6 long, so the
      // value is at column 6 + 6 + 1 = 13. Without a key, or when the row lacks it, the column is
      // 1.
      const int column = at == std::string_view::npos ? 1 : static_cast<int>(at + marker.size()) + 1;
      return CheckProblem{line, column, std::string(kSet) + "/" + entry + ": " + message};
    }
    if (row.starts_with(std::string(kSet) + "_End")) break;
    from = end;
  }
  return CheckProblem{0, 0, std::string(kSet) + "/" + entry + ": " + message};
}

// A set that is missing or is no dictionary holds no names, so each reference into it is reported.
bool InSet(const DataDictionary& shared, const char* set, const std::string& name) {
  const DicEntry* entries = shared.Find(set);
  return entries && entries->type == EntryType::DICT && entries->d().Contains(name);
}

// A missing key or a value that is not a list gives no names, and so nothing to report.
std::vector<std::string> Names(const DataDictionary& entry, const char* key) {
  const DicEntry* value = entry.Find(key);
  if (!value || value->type != EntryType::LIST) return {};
  return StringListFromEntry(*value);
}

std::optional<CheckProblem> CheckEntry(std::string_view text, const DataDictionary& shared, const std::string& name,
                                       const DataDictionary& entry) {
  // An entry without the key relies on the "Default" explosion, so that one must exist; "None"
  // needs no entry.
  if (const DicEntry* explosion = entry.Find("explosion"); explosion && explosion->type == EntryType::STRING) {
    if (explosion->s() != "None" && !InSet(shared, "Explosions", explosion->s())) {
      return At(text, name, "explosion", "explosion " + explosion->s() + " names no Explosions entry");
    }
  } else if (!explosion && !InSet(shared, "Explosions", "Default")) {
    return At(text, name, nullptr, "no explosion, and Explosions has no Default for it");
  }
  for (const std::string& spawner : Names(entry, "spawners")) {
    if (spawner != "None" && spawner != "Random" && !InSet(shared, "Spawners", spawner)) {
      return At(text, name, "spawners", "spawner " + spawner + " names no Spawners entry");
    }
  }
  for (const std::string& pickUp : Names(entry, "pickUps")) {
    // Unlike for spawners, "None" is no special word here and is looked up like another name.
    if (pickUp != "Random" && !InSet(shared, "PickUps", pickUp)) {
      return At(text, name, "pickUps", "pickup " + pickUp + " names no PickUps entry");
    }
  }
  const DicEntry* dynamic = entry.Find("dynamic");
  if (dynamic && dynamic->type == EntryType::BOOL && dynamic->b()) {
    const DicEntry* mass = entry.Find("mass");
    // The mass has to be a whole number: a float is refused as a missing one is. The column is
    // that of the mass when the key is there, else that of "dynamic".
    if (!mass || mass->type != EntryType::INT || mass->i() <= 0) {
      return At(text, name, mass ? "mass" : "dynamic", "a dynamic destructible needs a mass above 0");
    }
  }
  return std::nullopt;
}

// The line and column of an object's name in a level file, or 0 0.
CheckProblem AtObject(std::string_view text, const std::string& name, const std::string& message) {
  // The three ways a name can stand in the text, tried in this order. The character after the name
  // keeps "Crate" from matching "Crate2". The first match in the file counts, so objects that
  // share a name are all reported at the same place.
  for (const std::string& marker : {"name = " + name + ";", "name = " + name + " ", "object " + name + " "}) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) continue;
    const std::size_t lineStart = text.rfind('\n', at);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    // With the last newline at offset 20 and the match at 25, the column is 25 - 21 + 1 = 5: where
    // the matched text begins, not the name within it.
    const int column = static_cast<int>(at - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
    return CheckProblem{line, column, message};
  }
  return CheckProblem{0, 0, message};
}

// The branch each root is set up as, as mission set-up hands it over.
const DestructibleRequest* RequestOfBranch(const std::string& root) {
  // Static, because callers keep a pointer to them. Another root name gives null, and the file
  // then gets no warnings.
  static const DestructibleRequest kStreet{"Dynamic", "Street", "", false};
  static const DestructibleRequest kBuildings{"Building", "None", "DestructibleBuilding", false};
  static const DestructibleRequest kMisc{"Dynamic", "None", "Destructible", true};
  if (root == "Street") return &kStreet;
  if (root == "Buildings") return &kBuildings;
  if (root == "Misc") return &kMisc;
  return nullptr;
}

// Visits a parent before its children, at any depth, but not the object it is called with.
void Walk(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
  for (const auto& child : object.children()) {
    visit(*child);
    Walk(*child, visit);
  }
}

}  // namespace destructiblecheck

std::optional<CheckProblem> CheckDestructibleNames(std::string_view text, const DataDictionary& shared) {
  const DicEntry* set = shared.Find(destructiblecheck::kSet);
  // Shared data without the set passes.
  if (!set) return std::nullopt;
  if (set->type != EntryType::DICT) return CheckProblem{0, 0, std::string(destructiblecheck::kSet) + " is not a set"};
  // Checked before the entries. A missing entry has no row, so At finds no line and the place is
  // 0:0.
  for (const char* required : {"Default", "Building"}) {
    if (!set->d().Contains(required)) {
      return destructiblecheck::At(text, required, nullptr,
                                   "the entry is missing: every destructible falls back on it");
    }
  }
  for (const auto& [name, value] : set->d()) {
    if (value->type != EntryType::DICT) continue;
    if (auto problem = destructiblecheck::CheckEntry(text, shared, name, value->d())) return problem;
  }
  return std::nullopt;
}

void WarnOfLevelDestructibles(const std::string& path, std::string_view text) {
  const std::filesystem::path tree = ResourceStore::AssetTreeOf(path);
  const std::filesystem::path sharedFile = tree / "SharedData.txt";
  if (!std::filesystem::is_regular_file(sharedFile)) return;
  DataDictionary shared;
  std::unique_ptr<GameObject> root;
  // The assets folder and the template cache are global, so both have to be as before when the
  // next file is checked.
  const std::string previous = Paths::AssetsDir();
  try {
    TextLoader::LoadText(ReadWholeFile(sharedFile.string()), shared);
    Paths::SetAssetsDir(tree.string());
    // Templates cached from another tree could otherwise stand in for this tree's templates of the
    // same name.
    ResourceStore::ClearTemplateCache();
    root = ContentFiles::ReadTemplate(text, ContentFiles::Label(path));
  } catch (const std::exception&) {
    root.reset();  // the other checks name what is wrong with either file
  }
  // Also reached after a failed read, so an error cannot leave the folder changed. The cache is
  // cleared again so that this tree's templates do not stay behind.
  if (previous != tree.string()) {
    Paths::SetAssetsDir(previous);
    ResourceStore::ClearTemplateCache();
  }
  if (!root) return;
  const DestructibleRequest* request = destructiblecheck::RequestOfBranch(root->name());
  const DicEntry* set = shared.Find(destructiblecheck::kSet);
  if (!request || !set || set->type != EntryType::DICT) return;
  const auto hasEntry = [&set](const std::string& entry) { return set->d().Contains(entry); };
  const auto warn = [&](const GameObject& object, const std::string& message) {
    const CheckProblem at = destructiblecheck::AtObject(text, object.name(), object.name() + ": " + message);
    Log::Warning(path + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + at.message);
  };
  destructiblecheck::Walk(*root, [&](const GameObject& object) {
    if (!object.GetComponent<MeshRenderer>()) return;
    const auto choice = ChooseDestructible(object.name(), *request, hasEntry);
    // No choice means the object does not become destructible in this branch.
    if (!choice) return;
    // A part of a prop breaks with its prop; it needs no collider.
    for (const GameObject* up = object.parent(); up && up != root.get(); up = up->parent()) {
      // Holds only for parts that fall back on "Default". A part whose choice is another entry is
      // checked even below a mesh. The root is left out of the climb.
      if (up->GetComponent<MeshRenderer>() && choice->entry == "Default") return;
    }
    if (!object.GetComponent<Collider>())
      warn(object, "it becomes destructible (" + choice->entry + ") but has no collider");
    if (choice->behaviour == "DestructibleBuilding") {
      const MeshFilter* filter = object.GetComponent<MeshFilter>();
      // The height is that of the mesh's own bounds. A missing filter or mesh counts as no height,
      // and one object can get both warnings.
      if (!filter || !filter->sharedMesh() || filter->sharedMesh()->bounds().size().y <= 0.0f) {
        warn(object, "a building of no height: it would sink by nothing");
      }
    }
  });
}

}  // namespace gorvak::datatool
