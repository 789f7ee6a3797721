/*
 * Builds an animation clip from its text, one statement at a time, with the keyword choosing the
 * reader. Rotations and moves of one bone gather in a single track, whichever comes first.
 * Statements may come in any order, and a repeated length simply replaces the earlier one.
 */
#include "platform/animation/ClipFile.h"

#include <filesystem>

#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"
#include "platform/text/WordLines.h"
#include "platform/core/Transform.h"

namespace gorvak {
namespace {

// The numbers after the bone name, "|" separators dropped, in groups of four.
std::vector<glm::vec4> KeyGroups(const WordLine& line) {
  // Words 0 and 1 are the keyword and the bone. Separators are only for the eye: the count of
  // numbers alone decides the grouping, so 12 numbers make 3 keys.
  std::vector<float> numbers;
  for (std::size_t i = 2; i < line.size(); ++i) {
    if (line.words[i] != "|") numbers.push_back(line.Float(i));
  }
  if (numbers.empty() || numbers.size() % 4 != 0) line.Fail("keys come as time x y z");
  std::vector<glm::vec4> groups;
  for (std::size_t i = 0; i < numbers.size(); i += 4) {
    // Equal times pass, so two keys may share a moment to make a jump.
    if (!groups.empty() && numbers[i] < groups.back().x) line.Fail("key times must not go back");
    groups.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]);
  }
  return groups;
}

// Finds the bone's track or adds one. The reference holds only until the next track is added,
// which may move the vector's contents.
BoneTrack& TrackOf(AnimationClip& clip, const std::string& bone) {
  for (BoneTrack& track : clip.tracks) {
    if (track.bone == bone) return track;
  }
  clip.tracks.push_back(BoneTrack{bone, {}, {}});
  return clip.tracks.back();
}

void ReadRotate(AnimationClip& clip, const WordLine& line) {
  BoneTrack& track = TrackOf(clip, line.word(1));
  // KeyGroups refuses an empty list, so a track with rotations has already had its rotate line;
  // one made by a move line has none and passes.
  if (!track.rotations.empty()) line.Fail("bone " + track.bone + " is rotated twice");
  for (const glm::vec4& g : KeyGroups(line)) {
    track.rotations.push_back({g.x, EulerDegreesToQuat(glm::vec3(g.y, g.z, g.w))});
  }
}

void ReadMove(AnimationClip& clip, const WordLine& line) {
  BoneTrack& track = TrackOf(clip, line.word(1));
  if (!track.offsets.empty()) line.Fail("bone " + track.bone + " is moved twice");
  for (const glm::vec4& g : KeyGroups(line)) track.offsets.push_back({g.x, glm::vec3(g.y, g.z, g.w)});
}

void ReadEvent(AnimationClip& clip, const WordLine& line) {
  line.ExpectWords(3, 4);
  clip.events.push_back({line.Float(1), line.word(2), line.size() > 3 ? line.word(3) : std::string()});
}

}  // namespace

AnimationClip ParseClip(std::string_view text, const std::string& file, std::string name) {
  AnimationClip clip;
  clip.name = std::move(name);
  for (const WordLine& line : SplitWordLines(text, file)) {
    const std::string& keyword = line.word(0);
    if (keyword == "length") {
      line.ExpectWords(2, 2);
      clip.length = line.Float(1);
      if (clip.length <= 0.0f) line.Fail("length must be above 0");
    } else if (keyword == "loop") {
      line.ExpectWords(1, 1);
      clip.loop = true;
    } else if (keyword == "rotate") {
      ReadRotate(clip, line);
    } else if (keyword == "move") {
      ReadMove(clip, line);
    } else if (keyword == "event") {
      ReadEvent(clip, line);
    } else {
      line.Fail("unknown statement \"" + keyword + "\"");
    }
  }
  return clip;
}

AnimationClip LoadClipFile(const std::string& path) {
  // The stem drops the folder and the last extension: "Clips/Walk.clip" gives "Walk", the name by
  // which states refer to it.
  return ParseClip(ReadWholeFile(path), path, std::filesystem::path(path).stem().string());
}

}  // namespace gorvak
