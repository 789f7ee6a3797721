#pragma once

#include <string>
#include <vector>

namespace gorvak {

// The scenes of the desktop build, in build-index order: start-up, the
// loading scene, the city. The phone build (and --intro) puts the intro
// scene before them.
namespace BuildScenes {

inline constexpr const char* kIntro = "IntroScene";
inline constexpr const char* kStartUp = "StartUp";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kGame = "Game";

const std::vector<std::string>& List();
const std::vector<std::string>& IntroList();

// Sets the build list and loads the first scene: "IntroScene" with
// --intro, else "StartUp"; when it cannot be loaded, logs an error and the
// world stays empty.
void LoadStartUp();

// Replaces the current scene with the named one; when it cannot be loaded
// (not built yet, or missing from the build), logs an error naming it and
// the game stays where it is.
bool LoadIfPossible(const std::string& aScene, const std::string& aCaller);

}  // namespace BuildScenes

}  // namespace gorvak
