#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/FieldValue.h"

namespace gorvak {

// Checks and conversions the field tables of the host's components share.

template <class E>
using Choices = std::vector<std::pair<const char*, E>>;

// The member of a small set of named choices, or a FieldError that lists them.
template <class E>
E Choose(const FieldValue& value, const Choices<E>& choices) {
  std::string known;
  for (const auto& [name, member] : choices) {
    if (value.AsString() == name) return member;
    known += (known.empty() ? "" : ", ") + std::string(name);
  }
  throw FieldError("no choice named \"" + value.AsString() + "\" (" + known + ")");
}

// The name of a choice, as a file writes it.
template <class E>
FieldValue ChoiceName(E member, const Choices<E>& choices) {
  for (const auto& [name, candidate] : choices) {
    if (candidate == member) return FieldValue::String(name);
  }
  return FieldValue::String("");
}

// A number that must not be below 0.
float NonNegative(const FieldValue& value);

// Mesh data written in a file: corner positions, three numbers each.
std::vector<glm::vec3> Corners(const FieldValue& value);
// Triangles over cornerCount corners, three corner numbers each.
std::vector<std::uint32_t> CornerNumbers(const FieldValue& value, std::size_t cornerCount);

}  // namespace gorvak
