// The control of a page's enum that bears a role name.
#pragma once

#include <optional>
#include <string_view>

namespace kelmora::win32 {

template <typename Control>
std::optional<Control> controlNamed(std::string_view name, Control last) {
  for (int i = 0; i <= static_cast<int>(last); ++i) {
    const auto control = static_cast<Control>(i);
    if (controlName(control) == name) return control;
  }
  return std::nullopt;
}

// A drop-down list reports its closing (CBN_CLOSEUP) before or after the
// selection it closed with is set, as it happens; the panel hands it on once
// the message that closed it has been handled, with the selection in place.
inline constexpr unsigned kListClosed = 0xC105;

}  // namespace kelmora::win32
