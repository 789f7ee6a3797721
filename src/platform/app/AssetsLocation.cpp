/*
 * Settles on one data directory by testing candidates on disk, where a failed lookup counts as a
 * miss and never throws.
 */
#include "platform/app/AssetsLocation.h"

#include <filesystem>
#include <system_error>

namespace gorvak {

// Every asset tree has its data texts; a folder without them is no asset tree.
bool HoldsAssets(const std::string& dir) {
  std::error_code code;
  return std::filesystem::is_directory(std::filesystem::path(dir) / "Texts", code);
}

std::string InstalledAssetsDir() {
  std::error_code code;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", code);
  if (code) return {};
  // /usr/bin/gorvak gives /usr/share/gorvak.
  return (binary.parent_path().parent_path() / "share" / "gorvak").lexically_normal().string();
}

std::string LocateAssets(const std::string& given) {
  if (!given.empty()) return given;
  const std::string installed = InstalledAssetsDir();
  // An empty path would make HoldsAssets look for Texts in the working directory, so it is ruled
  // out first.
  if (!installed.empty() && HoldsAssets(installed)) return installed;
  if (HoldsAssets(GORVAK_DEFAULT_ASSETS_DIR)) return GORVAK_DEFAULT_ASSETS_DIR;
  return installed.empty() ? std::string(GORVAK_DEFAULT_ASSETS_DIR) : installed;
}

}  // namespace gorvak
