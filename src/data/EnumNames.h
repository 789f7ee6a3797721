#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Enumerations whose member names are data: values from 0 in the order
// written, names as written. Declare with
//
//   GORVAK_ENUM(TargetKind, Enemies, Vehicles, Buildings)      // namespace scope
//   struct WeaponManager { GORVAK_NESTED_ENUM(WEAPONS, DesertEagle, Magnum); };
//
// and read with EnumFromName<E>("Magnum"), EnumName(E::Magnum). Both macros
// give an enum class and a GorvakEnumNames function found by argument
// lookup.

#define GORVAK_ENUM(Name, ...)        \
  enum class Name { __VA_ARGS__ };    \
  [[maybe_unused]] inline constexpr std::string_view GorvakEnumNames(Name) { return #__VA_ARGS__; }

#define GORVAK_NESTED_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };    \
  friend constexpr std::string_view GorvakEnumNames(Name) { return #__VA_ARGS__; }

namespace gorvak {

namespace detail {
std::vector<std::string_view> SplitEnumNames(std::string_view names);
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { GorvakEnumNames(e) } -> std::convertible_to<std::string_view>;
};

// The member names in value order.
template <NamedEnum E>
const std::vector<std::string_view>& EnumNames() {
  static const std::vector<std::string_view> names = detail::SplitEnumNames(GorvakEnumNames(E{}));
  return names;
}

// The member with exactly that name (case-sensitive), or none.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// The member's name, or its value in decimal when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  const auto& names = EnumNames<E>();
  auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
  if (index < names.size()) return std::string(names[index]);
  return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace gorvak
