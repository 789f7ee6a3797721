/*
 * Builds an animator controller from its text in a single pass, then checks what only the end of
 * the file can settle. Each line goes through a table of statements to a Reader method, which adds
 * to the controller under construction. Order matters: clips, parameters and states must be read
 * before the lines that name them, and a state, motion or transition belongs to the layer last
 * opened. The finished controller shares ownership of its clips, so they outlive the Reader.
 */
#include "platform/animation/ControllerFile.h"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/animation/ClipFile.h"
#include "platform/resources/ResourceStore.h"

namespace gorvak {
namespace {

namespace fs = std::filesystem;

struct Reader {
  std::string file;
  AnimatorController controller;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  // The line of each layer and of each of its states, for faults found only
  // once the whole file is read.
  std::vector<int> layerLines;
  // Runs parallel to the controller: stateLines[l][s] is the line of layers[l].states[s]. Whatever
  // adds a layer or a state must add its line as well, or CheckFinished reports the wrong place.
  std::vector<std::vector<int>> stateLines;

  // The layer that the current statement belongs to. The reference is good only within that
  // statement, as a later layer line may move the vector's contents.
  AnimatorLayer& Layer(const WordLine& line) {
    if (controller.layers.empty()) line.Fail("\"" + line.word(0) + "\" before any layer");
    return controller.layers.back();
  }

  std::shared_ptr<const AnimationClip> Clip(const WordLine& line, const std::string& clipName) const {
    const auto found = clips.find(clipName);
    if (found == clips.end()) line.Fail("no clip \"" + clipName + "\" (is the clips folder named first?)");
    return found->second;
  }

  // The folder is written from the controller's own folder and may not lead
  // out of the asset tree, nor may a clip in it be a link that does.
  void ReadClips(const WordLine& line) {
    line.ExpectWords(2, 2);
    std::string problem;
    const auto folder = ResourceStore::ResolveBeside(file, line.word(1), ResourceStore::Entry::Folder, problem);
    if (!folder) line.Fail("cannot read the clips folder \"" + line.word(1) + "\": it " + problem);
    const fs::path tree = ResourceStore::AssetTreeOf(file);
    // With an error code a folder that cannot be opened yields no entries instead of throwing, and
    // the test after the loop reports it. Subfolders are not searched.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(*folder, error)) {
      if (entry.path().extension() != ".clip") continue;
      // Tested before loading, so that a link leading outside is never opened as a clip.
      if (!ResourceStore::LiesInside(tree, entry.path())) {
        line.Fail("the clip " + entry.path().stem().string() + " leads out of the assets folder through a link");
      }
      // A fault in a clip is reported again at the controller's clips line, with the clip's own
      // message, which names its file and line, kept inside.
      try {
        auto clip = std::make_shared<AnimationClip>(LoadClipFile(entry.path().string()));
        // A clip of the same name from a later folder replaces this one for the states that
        // follow; states already read keep the clip they hold.
        clips[clip->name] = std::move(clip);
      } catch (const TextError& clipError) {
        line.Fail("the clip " + entry.path().stem().string() + " is broken: " + clipError.what());
      }
    }
    if (error) line.Fail("cannot read the clips folder " + folder->string());
  }

  void ReadParameter(const WordLine& line, ParameterKind kind) {
    line.ExpectWords(2, 3);
    const std::string& name = line.word(1);
    if (controller.Parameter(name)) line.Fail("parameter \"" + name + "\" twice");
    float initial = 0.0f;
    if (line.size() > 2) {
      // Flags are written true or false, not 1 or 0, though they are stored as numbers.
      if (kind == ParameterKind::Bool || kind == ParameterKind::Trigger) initial = line.Bool(2) ? 1.0f : 0.0f;
      if (kind == ParameterKind::Int) initial = static_cast<float>(line.Int(2));
      if (kind == ParameterKind::Float) initial = line.Float(2);
    }
    controller.parameters.push_back({name, kind, initial});
  }

  void ReadLayer(const WordLine& line) {
    // Four words would be "mask" with no bone after it. That is refused because an empty mask
    // means all bones, the opposite of what such a line suggests.
    if (line.size() < 3 || (line.size() > 3 && line.word(3) != "mask") || line.size() == 4) {
      line.Fail("a layer reads: layer NAME WEIGHT [mask BONE...]");
    }
    if (controller.LayerIndex(line.word(1)) >= 0) line.Fail("layer \"" + line.word(1) + "\" twice");
    AnimatorLayer layer;
    layer.name = line.word(1);
    layer.weight = line.Float(2);
    // Bones start at word 4. Without a mask the line has 3 words, so the start is held to the end
    // and the mask stays empty.
    layer.mask.assign(line.words.begin() + std::min<std::ptrdiff_t>(4, line.size()), line.words.end());
    controller.layers.push_back(std::move(layer));
    layerLines.push_back(line.number);
    stateLines.emplace_back();
  }

  void ReadState(const WordLine& line) {
    AnimatorLayer& layer = Layer(line);
    AnimatorState state;
    state.name = line.word(1);
    if (layer.StateIndex(state.name) >= 0) line.Fail("state \"" + state.name + "\" twice in the layer");
    // The flags are taken off the end first, "final" before "strides", so when both are given they
    // must stand as "strides final". What remains before end is the clip or blend and its speed.
    std::size_t end = line.size();
    if (end > 2 && line.word(end - 1) == "final") {
      state.final = true;
      --end;
    }
    if (end > 2 && line.word(end - 1) == "strides") {
      state.strides = true;
      --end;
    }
    std::size_t next = 2;
    // For "state Move blend Horizontal Vertical speed 3.4 strides", end drops from 8 to 7 and next
    // becomes 5; speed and its value then fill words 5 and 6 exactly. With neither a blend nor a
    // clip, next stays 2 and the state plays nothing.
    if (end > 2 && line.word(2) == "blend") {
      state.blendX = line.word(3);
      state.blendY = line.word(4);
      next = 5;
    } else if (end > 2 && line.word(2) != "speed") {
      state.clip = Clip(line, line.word(2));
      next = 3;
    }
    if (next < end) {
      if (line.word(next) != "speed" || next + 2 != end) line.Fail("after the clip only \"speed S\", \"strides\" and \"final\" may follow");
      state.speed = line.Float(next + 1);
    }
    layer.states.push_back(std::move(state));
    stateLines.back().push_back(line.number);
  }

  void ReadMotion(const WordLine& line) {
    line.ExpectWords(4, 4);
    AnimatorLayer& layer = Layer(line);
    // Motions join the state read last, so they must follow their blend line before another state
    // begins.
    if (layer.states.empty() || layer.states.back().blendX.empty()) line.Fail("\"motion\" outside a blend state");
    layer.states.back().motions.push_back({Clip(line, line.word(1)), glm::vec2(line.Float(2), line.Float(3))});
  }

  // Reads one condition and moves at past it: one word for a bool or trigger, three for a number.
  // In "when Vertical > 0.5 and !Jump" with Vertical at word 5, at comes back as 8, on the "and".
  Condition ReadCondition(const WordLine& line, std::size_t& at) const {
    Condition c;
    std::string name = line.word(at++);
    if (name.starts_with('!')) {
      c.test = Condition::Test::IsFalse;
      name.erase(0, 1);
    }
    c.parameter = name;
    const ParameterSpec* declared = controller.Parameter(name);
    if (!declared) line.Fail("no parameter \"" + name + "\"");
    if (declared->kind == ParameterKind::Bool || declared->kind == ParameterKind::Trigger) return c;
    static const std::map<std::string, Condition::Test> kTests = {
        {">", Condition::Test::Greater}, {"<", Condition::Test::Less},
        {"==", Condition::Test::Equals}, {"!=", Condition::Test::NotEquals}};
    // Both the operator and its value must be there before the operator is looked up.
    const auto test = at + 1 < line.size() ? kTests.find(line.word(at)) : kTests.end();
    if (test == kTests.end()) line.Fail("a number parameter is compared with >, <, == or !=");
    c.test = test->second;
    c.value = line.Float(at + 1);
    at += 2;
    return c;
  }

  void ReadTransition(const WordLine& line) {
    AnimatorLayer& layer = Layer(line);
    Transition t;
    t.from = line.word(1) == "any" ? std::string() : line.word(1);
    t.to = line.word(2);
    t.blendSeconds = line.Float(3);
    // Only states read so far are known, so a transition must come after both of its states.
    if (!t.from.empty() && layer.StateIndex(t.from) < 0) line.Fail("no state \"" + t.from + "\" in the layer");
    if (layer.StateIndex(t.to) < 0) line.Fail("no state \"" + t.to + "\" in the layer");
    std::size_t at = 4;
    // The exit point comes before "when"; the other way round, "exit" would stand where "and" is
    // expected.
    if (at < line.size() && line.word(at) == "exit") {
      t.exitAt = line.Float(at + 1);
      at += 2;
    }
    if (at < line.size()) {
      if (line.word(at++) != "when") line.Fail("expected \"when\" or \"exit\"");
      t.conditions.push_back(ReadCondition(line, at));
      while (at < line.size()) {
        if (line.word(at++) != "and") line.Fail("conditions are joined with \"and\"");
        t.conditions.push_back(ReadCondition(line, at));
      }
    }
    // With neither, nothing would hold the transition back and its state would be left at once. A
    // negative exit counts as none.
    if (t.conditions.empty() && t.exitAt < 0.0f) line.Fail("a transition needs a condition or an exit point");
    layer.transitions.push_back(std::move(t));
  }

  void Read(const WordLine& line) {
    using Statement = std::function<void(Reader&, const WordLine&)>;
    // Built once, on the first line read, and shared by all Readers; the Reader is therefore
    // passed in with each call. A new statement needs only an entry here and its method.
    static const std::map<std::string, Statement> kStatements = {
        {"clips", &Reader::ReadClips},
        {"float", [](Reader& r, const WordLine& l) { r.ReadParameter(l, ParameterKind::Float); }},
        {"int", [](Reader& r, const WordLine& l) { r.ReadParameter(l, ParameterKind::Int); }},
        {"bool", [](Reader& r, const WordLine& l) { r.ReadParameter(l, ParameterKind::Bool); }},
        {"trigger", [](Reader& r, const WordLine& l) { r.ReadParameter(l, ParameterKind::Trigger); }},
        {"layer", &Reader::ReadLayer},
        {"state", &Reader::ReadState},
        {"motion", &Reader::ReadMotion},
        {"transition", &Reader::ReadTransition},
    };
    const auto statement = kStatements.find(line.word(0));
    if (statement == kStatements.end()) line.Fail("unknown statement \"" + line.word(0) + "\"");
    statement->second(*this, line);
  }

  // Ensures that each layer has a state to start in and each blend a motion to play. A blend
  // without motions would otherwise pass for an empty state. Plain states without a clip are
  // allowed.
  void CheckFinished() const {
    if (controller.layers.empty()) throw TextError(file, 0, "a controller needs a layer");
    for (std::size_t l = 0; l < controller.layers.size(); ++l) {
      const AnimatorLayer& layer = controller.layers[l];
      if (layer.states.empty()) throw TextError(file, layerLines[l], "layer \"" + layer.name + "\" has no state");
      for (std::size_t s = 0; s < layer.states.size(); ++s) {
        const AnimatorState& state = layer.states[s];
        if (!state.blendX.empty() && state.motions.empty()) {
          throw TextError(file, stateLines[l][s], "blend state \"" + state.name + "\" has no motion");
        }
      }
    }
  }
};

}  // namespace

// The file name is more than a label for messages: clips folders are resolved from it, and its
// stem names the controller.
std::shared_ptr<const AnimatorController> ParseController(std::string_view text, const std::string& file) {
  Reader reader{file, {}, {}, {}, {}};
  reader.controller.name = fs::path(file).stem().string();
  for (const WordLine& line : SplitWordLines(text, file)) reader.Read(line);
  reader.CheckFinished();
  return std::make_shared<const AnimatorController>(std::move(reader.controller));
}

std::shared_ptr<const AnimatorController> LoadControllerFile(const std::string& path) {
  return ParseController(ReadWholeFile(path), path);
}

}  // namespace gorvak
