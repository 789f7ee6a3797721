#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Enumerations whose member names are data: values from 0 in the order
// written, names as written. Beside the enumeration stands its table of
// names, found by argument lookup:
//
//   enum class TargetKind { Enemies, Vehicles, Buildings };
//   inline constexpr std::string_view kTargetKindNames[] = {"Enemies", "Vehicles", "Buildings"};
//   constexpr std::span<const std::string_view> EnumNameTable(TargetKind) { return kTargetKindNames; }
//
// (inside a class: a static constexpr table and a friend function). Read
// with EnumFromName<E>("Vehicles") and EnumName(E::Vehicles).

namespace gorvak {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNameTable(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

// The member names in value order.
template <NamedEnum E>
std::span<const std::string_view> EnumNames() {
  return EnumNameTable(E{});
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
