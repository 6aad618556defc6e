// The roles of a screen's controls. A page lists its roles once, each with its
// enumerator and its role name (the name its widget or window goes by):
//
//   #define KELMORA_CASE_FEE_ROLES(X) X(AmountEdit, "amountEdit") X(...)
//   KELMORA_DECLARE_ROLES(CaseFeeControl, KELMORA_CASE_FEE_ROLES)
//
// which makes the enum, the table of names in the same order, controlName and
// roleNames for it, and checks at compile time that the two have as many
// entries and that no name is used twice. roleNamed finds a role by its name.
// KELMORA_ENUM_ALIASES(CaseFeeControl, KELMORA_CASE_FEE_ROLES) names the
// roles without the enum's name where a page's code names them often.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/enum_aliases.h"

namespace kelmora {

namespace roles {

constexpr bool allDistinct(std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i] == names[j]) return false;
    }
  }
  return true;
}

}  // namespace roles

#define KELMORA_ROLE_NAME(enumerator, name) std::string_view(name),
#define KELMORA_ROLE_COUNT(enumerator, name) +1

#define KELMORA_DECLARE_ROLES(Type, LIST)                                                 \
  enum class Type { LIST(KELMORA_ENUM_ENUMERATOR) };                                      \
  inline constexpr std::string_view kRoleNamesOf##Type[] = {LIST(KELMORA_ROLE_NAME)};     \
  static_assert(std::size(kRoleNamesOf##Type) == std::size_t{0 LIST(KELMORA_ROLE_COUNT)}, \
                "every role of " #Type " has one name");                                  \
  static_assert(::kelmora::roles::allDistinct(kRoleNamesOf##Type),                        \
                "no two roles of " #Type " share a name");                                \
  constexpr std::string_view controlName(Type control) {                                  \
    return kRoleNamesOf##Type[static_cast<std::size_t>(control)];                         \
  }                                                                                       \
  constexpr std::span<const std::string_view> roleNames(Type) { return kRoleNamesOf##Type; }

// The role of that name among the roles of Control; none when it has none.
template <typename Control>
constexpr std::optional<Control> roleNamed(std::string_view name) {
  const std::span<const std::string_view> names = roleNames(Control{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Control>(i);
  }
  return std::nullopt;
}

}  // namespace kelmora
