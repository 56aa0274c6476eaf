#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

namespace holdout {

/// One name by which content writes a value of an enumeration.
template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

/// The names of an enumeration's values, as content writes them. Specialise it beside the enumeration:
///
///   template <>
///   struct EnumNames<Facing> {
///     static constexpr EnumName<Facing> kNames[] = {{"Left", Facing::Left}, {"Right", Facing::Right}};
///   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kNames;
};

/// The name of a value; empty when it has none.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const auto& entry : EnumNames<E>::kNames)
    if (entry.value == value) return entry.name;
  return {};
}

/// The value of a name; nothing when no value has it.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : EnumNames<E>::kNames)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

}  // namespace holdout
