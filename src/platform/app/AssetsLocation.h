#pragma once

#include <string>

namespace gorvak {

// Where this run loads the game's assets from, in order: the folder given
// with --assets; share/gorvak beside the folder of the running binary (an
// installed game: bin/gorvak and share/gorvak under one prefix); the
// source tree the binary was built from (a run from the build folder).
// Returns the first that holds assets, or the installed place when none
// does, so the message about the missing data names where it was looked for.
std::string LocateAssets(const std::string& given);

// share/gorvak beside the running binary's folder.
std::string InstalledAssetsDir();

// Whether the folder looks like an asset tree (it has the data texts).
bool HoldsAssets(const std::string& dir);

}  // namespace gorvak
