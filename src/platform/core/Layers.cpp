/*
 * Keeps one process-wide table of layer names and searches it to turn names into numbers and
 * masks. SetName keeps non-empty names unique, so NameToLayer can stop at its first match.
 */
#include "platform/core/Layers.h"

#include <array>

namespace gorvak {

namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names;
  return names;
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

bool Layers::SetName(int layer, std::string_view name) {
  if (!InRange(layer)) return false;
  // An empty name finds no holder, so several layers can be unnamed at once; giving a layer the
  // name it already has also succeeds.
  const int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer) return false;
  Names()[static_cast<std::size_t>(layer)] = std::string(name);
  return true;
}

void Layers::ClearNames() {
  for (std::string& name : Names()) name.clear();
}

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string_view Layers::LayerToName(int layer) {
  if (!InRange(layer)) return {};
  // The view points into the table, so it must not be kept past a SetName or ClearNames.
  return Names()[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= Bit(layer);
  }
  return mask;
}

}  // namespace gorvak
