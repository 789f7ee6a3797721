/*
 * Turns field values into checked numbers and mesh data, throwing FieldError for whatever does not
 * fit. Both mesh readers first pass their list through the same strict number parser, then require
 * a non-empty count divisible by three.
 */
#include "platform/core/FieldRules.h"

#include <exception>

namespace gorvak {

namespace {

std::vector<float> Numbers(const FieldValue& value) {
  std::vector<float> numbers;
  for (const std::string& item : value.AsList()) {
    std::size_t used = 0;
    float number = 0.0f;
    try {
      number = std::stof(item, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // The whole item must be consumed: "12abc" stops after 2 of 5 characters and is refused. Text
    // that does not parse or is out of float's range arrives here with used at 0.
    if (used == 0 || used != item.size()) throw FieldError("\"" + item + "\" is not a number");
    numbers.push_back(number);
  }
  return numbers;
}

}  // namespace

float NonNegative(const FieldValue& value) {
  if (value.AsFloat() < 0.0f) throw FieldError("must not be below 0");
  return value.AsFloat();
}

std::vector<glm::vec3> Corners(const FieldValue& value) {
  const std::vector<float> numbers = Numbers(value);
  if (numbers.empty() || numbers.size() % 3 != 0) throw FieldError("the corners are written as x, y, z, x, y, z, ...");
  std::vector<glm::vec3> corners;
  for (std::size_t i = 0; i < numbers.size(); i += 3) corners.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  return corners;
}

std::vector<std::uint32_t> CornerNumbers(const FieldValue& value, std::size_t cornerCount) {
  const std::vector<float> numbers = Numbers(value);
  if (numbers.empty() || numbers.size() % 3 != 0) throw FieldError("the triangles are written as three corner numbers each");
  std::vector<std::uint32_t> indices;
  for (const float number : numbers) {
    const auto index = static_cast<std::size_t>(number);
    // The round trip through an integer rejects fractions: 1.5 becomes 1, which differs. With 4
    // corners, 3 is the last number accepted.
    if (number < 0.0f || static_cast<float>(index) != number || index >= cornerCount) {
      throw FieldError("corner " + std::to_string(static_cast<long long>(number)) + " is not one of the " +
                       std::to_string(cornerCount) + " corners (counted from 0)");
    }
    indices.push_back(static_cast<std::uint32_t>(index));
  }
  return indices;
}

}  // namespace gorvak
