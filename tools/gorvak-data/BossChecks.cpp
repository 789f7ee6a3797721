/*
 * Checks that each boss mission played in a scene has a script the boss can follow, and returns
 * the first fault found. The shared data beside the scene tells which mission numbers have a boss,
 * and the scene is then built into an object tree with its own asset tree as the assets folder.
 * For each such mission found in that tree a ScriptCheck goes from the script root to its stages,
 * their dummies and finally the trigger. Objects carry no line numbers here, so the position of a
 * fault is found by searching the scene's text for the object's name.
 */
#include "BossChecks.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "characters/BossActivationTrigger.h"
#include "characters/CharacterBossInput.h"
#include "characters/CharacterManager.h"
#include "data/DataDictionary.h"
#include "data/DicEntry.h"
#include "data/GameLayers.h"
#include "data/TextLoader.h"
#include "missions/Spawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/resources/ContentFiles.h"
#include "platform/resources/ResourceStore.h"
#include "platform/text/TextFile.h"

namespace gorvak::datatool {

namespace {

namespace fs = std::filesystem;

// The least rise from a Jump dummy to the next one, compared with the difference of their y
// positions; a rise of exactly 1 passes.
constexpr float kJumpRise = 1.0f;
constexpr std::string_view kStage = "Stage";

using Roots = std::vector<std::unique_ptr<GameObject>>;

// The mission numbers whose target or enemy set names a boss type.
std::vector<int> BossMissions(const DataDictionary& shared) {
  std::vector<int> missions;
  const DicEntry* set = shared.Find("Missions");
  if (!set || set->type != EntryType::DICT) return missions;
  const CharacterManager classes;
  // A type without a row in the class table counts as no boss, so an unknown name does not make
  // its mission a boss mission.
  const auto isBoss = [&classes](const std::string& type) {
    const CharacterManager::CharacterClass* row = classes.FindClass(type);
    return row && row->className == CharacterManager::kBossClass;
  };
  for (const auto& [name, entry] : set->d()) {
    if (entry->type != EntryType::DICT || !name.starts_with("Mission")) continue;
    int number = 0;
    // Seven is the length of "Mission": "Mission12" leaves "12" and gives 12, while a name with no
    // digits after the word is passed over.
    const std::string_view digits = std::string_view(name).substr(7);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) continue;
    bool boss = false;
    if (const DicEntry* target = entry->d().Find("target"); target && target->type == EntryType::STRING) {
      boss = isBoss(target->s());
    }
    if (const DicEntry* enemies = entry->d().Find("enemySet"); enemies && enemies->type == EntryType::LIST) {
      for (const DicEntryPtr& type : enemies->l())
        boss = boss || (type && type->type == EntryType::STRING && isBoss(type->s()));
    }
    if (boss) missions.push_back(number);
  }
  return missions;
}

// The first object of that name, roots and their trees in file order.
GameObject* FindNamed(GameObject& object, std::string_view name) {
  // The object itself is compared before its children, so an outer object wins over an inner one
  // of the same name. The pointer stays valid only as long as the tree that owns the object.
  if (object.name() == name) return &object;
  for (const auto& child : object.children()) {
    if (GameObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

GameObject* FindNamed(const Roots& roots, std::string_view name) {
  for (const auto& root : roots) {
    if (GameObject* found = FindNamed(*root, name)) return found;
  }
  return nullptr;
}

template <typename Visit>
void Walk(GameObject& object, const Visit& visit) {
  visit(object);
  for (const auto& child : object.children()) Walk(*child, visit);
}

// The line of the first "object NAME" at or after the line `from`; `from`
// when there is none.
int LineOfObject(std::string_view text, std::string_view name, int from) {
  // The name must end at a space, a brace or the end of the line, so a search for "Stage1" passes
  // over "object Stage10 {".
  const std::string wanted = "object " + std::string(name);
  int number = 1;
  for (std::size_t start = 0; start <= text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const std::size_t at = line.find(wanted);
    if (number >= from && at != std::string_view::npos) {
      const std::size_t after = at + wanted.size();
      if (after == line.size() || line[after] == ' ' || line[after] == '{') return number;
    }
    start = end + 1;
  }
  return from;
}

// Checks one mission's script, finding lines from the script root's on.
class ScriptCheck {
 public:
  // Keeps references to the path and the roots and a view of the text, so all three must outlive
  // the check.
  ScriptCheck(const std::string& path, std::string_view text, const Roots& roots, int mission)
      : path_(path), text_(text), roots_(roots), mission_(mission) {}

  std::optional<CheckProblem> Run() {
    const std::string rootName = "BossMission" + std::to_string(mission_);
    GameObject* root = FindNamed(roots_, rootName);
    const int missionLine = LineOfObject(text_, "Mission" + std::to_string(mission_), 1);
    if (!root)
      return At(missionLine, "mission " + std::to_string(mission_) + " has a boss but the scene no " + rootName);
    // Each line found here is where the next search starts: dummies are looked for below the
    // script root, stages below the dummies. An object of the same name further up in the file is
    // thus not taken.
    rootLine_ = LineOfObject(text_, rootName, 1);
    GameObject* dummies = root->Find("BossDummies");
    if (!dummies) return At(rootLine_, rootName + " has no BossDummies");
    dummiesLine_ = LineOfObject(text_, "BossDummies", rootLine_);
    // Only warns, and does so before the stages are checked, so the warnings come out even when a
    // stage then fails.
    WarnOfEnabledSpawners(*dummies);
    if (auto problem = CheckStages(*dummies, rootName)) return problem;
    return CheckActivation(*root, missionLine);
  }

 private:
  CheckProblem At(int line, const std::string& message) const { return CheckProblem{line, line > 0 ? 1 : 0, message}; }

  std::optional<CheckProblem> CheckStages(GameObject& dummies, const std::string& rootName) {
    // The map sorts the stages by number, whatever their order in the file; of two children with
    // the same number the first is kept.
    std::map<int, GameObject*> numbered;
    for (const auto& child : dummies.children()) {
      const std::string& name = child->name();
      if (!name.starts_with(kStage)) continue;
      int number = 0;
      const std::string_view digits = std::string_view(name).substr(kStage.size());
      const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      // The whole rest of the name must be a number: "Stage2" counts as 2, while "Stage2b" is
      // ignored and not reported.
      if (read.ec == std::errc() && read.ptr == digits.data() + digits.size()) numbered.emplace(number, child.get());
    }
    if (!numbered.contains(1)) return At(dummiesLine_, rootName + "/BossDummies has no Stage1");
    int expected = 1;
    for (const auto& [number, stage] : numbered) {
      // With Stage1, Stage2 and Stage4 the count stands at 3 when 4 comes up, and the fault is
      // reported at Stage4.
      if (number != expected) {
        return At(LineOfObject(text_, stage->name(), dummiesLine_),
                  "Stage" + std::to_string(number) + " follows no Stage" + std::to_string(number - 1));
      }
      ++expected;
    }
    // Each stage is read with the switch health of the one before it, starting from 0, so the
    // stages must be read in ascending order.
    float switchHealth = 0.0f;
    for (const auto& [number, stage] : numbered) {
      const CharacterBossInput::StageScript script = CharacterBossInput::ReadStage(*stage, switchHealth);
      switchHealth = script.switchHealth;
      // The numbers run from 1 without a gap by now, so the last stage's number equals the count
      // of stages.
      const bool last = number == static_cast<int>(numbered.size());
      if (auto problem = CheckStage(*stage, script, last)) return problem;
    }
    return std::nullopt;
  }

  std::optional<CheckProblem> CheckStage(GameObject& stage, const CharacterBossInput::StageScript& script,
                                         bool last) const {
    // Dummies of different stages may share a name; searching from the stage's own line finds the
    // right one.
    const int stageLine = LineOfObject(text_, stage.name(), dummiesLine_);
    const std::string where = "BossMission" + std::to_string(mission_) + "/BossDummies/" + stage.name();
    if (script.dummies.empty()) return At(stageLine, where + " has no Dummy1");
    for (std::size_t i = 0; i < script.dummies.size(); ++i) {
      const GameObject& dummy = *script.dummies[i];
      const std::string behaviour = CharacterBossInput::BehaviourOf(dummy.name(), static_cast<int>(i));
      const int line = LineOfObject(text_, dummy.name(), stageLine);
      const auto& known = CharacterBossInput::kBehaviours;
      if (std::find(known.begin(), known.end(), behaviour) == known.end()) {
        return At(line, where + "/" + dummy.name() + " names no behaviour the boss knows (\"" + behaviour + "\")");
      }
      // A Jump at height 2.0 followed by a dummy at 2.5 rises only 0.5 and is reported at the
      // second dummy. A Jump in last place has nothing to compare with and fails the StageSwitch
      // test below instead.
      if (behaviour == "Jump" && i + 1 < script.dummies.size()) {
        const GameObject& next = *script.dummies[i + 1];
        const float rise = next.transform().position().y - dummy.transform().position().y;
        if (rise < kJumpRise) {
          return At(LineOfObject(text_, next.name(), stageLine),
                    where + "/" + next.name() + " after a Jump is less than 1 m higher than " + dummy.name());
        }
      }
    }
    const GameObject& end = *script.dummies.back();
    if (CharacterBossInput::BehaviourOf(end.name(), static_cast<int>(script.dummies.size()) - 1) != "StageSwitch") {
      return At(stageLine, where + " does not end in a StageSwitch dummy");
    }
    if (last && script.switchHealth != 0.0f) {
      return At(stageLine, where + " is the last stage but switches at health " +
                               std::to_string(static_cast<int>(script.switchHealth)) + ", not StageSwitchHealth0");
    }
    return std::nullopt;
  }

  // The triggers of the mission and of its script: one wakes the boss.
  std::optional<CheckProblem> CheckActivation(GameObject& root, int missionLine) const {
    // Triggers are gathered from both the script's tree and the mission's tree, as either may hold
    // the one that wakes the boss. Both none and more than one are faults.
    std::vector<GameObject*> triggers;
    const auto collect = [&triggers](GameObject& object) {
      if (object.GetComponent<BossActivationTrigger>()) triggers.push_back(&object);
    };
    Walk(root, collect);
    if (GameObject* mission = FindNamed(roots_, "Mission" + std::to_string(mission_))) Walk(*mission, collect);
    if (triggers.size() != 1) {
      return At(missionLine, "mission " + std::to_string(mission_) + " has " + std::to_string(triggers.size()) +
                                 " BossActivationTrigger objects, not one");
    }
    const GameObject& trigger = *triggers.front();
    if (trigger.layer() != GameLayers::kTriggers) {
      return At(LineOfObject(text_, trigger.name(), 1), trigger.name() + " wakes the boss but is not on Triggers");
    }
    return std::nullopt;
  }

  void WarnOfEnabledSpawners(GameObject& dummies) const {
    Walk(dummies, [this](GameObject& object) {
      const Spawner* spawner = object.GetComponent<Spawner>();
      if (!spawner || !spawner->enabled()) return;
      const int line = LineOfObject(text_, object.name(), dummiesLine_);
      Log::Warning(path_ + ":" + std::to_string(line) + ":1: " + object.name() +
                   ": a spawner below BossDummies is enabled and runs before its dummy (write enabled = false)");
    });
  }

  const std::string& path_;
  std::string_view text_;
  const Roots& roots_;
  int mission_;
  int rootLine_ = 1;
  int dummiesLine_ = 1;
};

}  // namespace

std::optional<CheckProblem> CheckBossScripts(const std::string& path, std::string_view text) {
  const fs::path tree = ResourceStore::AssetTreeOf(path);
  const fs::path sharedFile = tree / "SharedData.txt";
  // Without shared data in the scene's asset tree nothing tells which missions have a boss, so the
  // scene passes.
  if (!fs::is_regular_file(sharedFile)) return std::nullopt;
  DataDictionary shared;
  Roots roots;
  // The scene's copies of templates come from its own asset tree.
  const std::string previous = Paths::AssetsDir();
  try {
    TextLoader::LoadText(ReadWholeFile(sharedFile), shared);
    // The assets folder is global state. Templates cached from the former folder would otherwise
    // be used for this scene, so the cache is emptied whenever the folder changes.
    if (previous != tree.string()) {
      Paths::SetAssetsDir(tree.string());
      ResourceStore::ClearTemplateCache();
    }
    roots = ContentFiles::ReadScene(text, ContentFiles::Label(path));
  } catch (const std::exception&) {
    roots.clear();  // the shared data's and the scene's own checks report it
  }
  // Done after a failed read as well, since the handler above swallows the exception; otherwise
  // later checks would load from this scene's tree.
  if (previous != tree.string()) {
    Paths::SetAssetsDir(previous);
    ResourceStore::ClearTemplateCache();
  }
  if (roots.empty()) return std::nullopt;
  for (const int mission : BossMissions(shared)) {
    // A scene without the mission's objects is not where it is played.
    if (!FindNamed(roots, "Mission" + std::to_string(mission))) continue;
    if (auto problem = ScriptCheck(path, text, roots, mission).Run()) return problem;
  }
  return std::nullopt;
}

}  // namespace gorvak::datatool
