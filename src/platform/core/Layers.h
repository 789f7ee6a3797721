#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gorvak {

// The 32 numbered layers a scene object can sit on. Physics masks and camera
// culling masks are bit sets over these numbers: bit n stands for layer n.
// The host gives the layers no meaning; the game names the ones it uses
// (SetName) before it loads its first scene, and template and scene files
// then give a layer by name or by number.
class Layers {
 public:
  static constexpr int kCount = 32;

  // Names a layer; an empty name takes the name away. Numbers out of range
  // and a name another layer has already are refused (false).
  static bool SetName(int layer, std::string_view name);
  // Every layer unnamed again.
  static void ClearNames();

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for an unnamed or out-of-range number.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);

  static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
};

}  // namespace gorvak
