// Constants that name the values of a scoped enumeration without its name,
// for code that names them often (tables of cases, a page's handlers): made
// from the list the enumeration itself is made of, in which each entry is
// X(Enumerator, ...). At namespace scope:
//
//   KELMORA_ENUM_ALIASES(CaseFeeControl, KELMORA_CASE_FEE_ROLES)
//
// declares CaseFeeControlAliases::AmountEdit = CaseFeeControl::AmountEdit,
// ..., and makes them visible where the line stands.
#pragma once

#define KELMORA_ENUM_ENUMERATOR(enumerator, ...) enumerator,
#define KELMORA_ENUM_ALIAS(enumerator, ...) \
  [[maybe_unused]] constexpr Aliased enumerator = Aliased::enumerator;

#define KELMORA_ENUM_ALIASES(Type, LIST) \
  namespace Type##Aliases {              \
    using Aliased = Type;                \
    LIST(KELMORA_ENUM_ALIAS)             \
  }                                      \
  using namespace Type##Aliases
