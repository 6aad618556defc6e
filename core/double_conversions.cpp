#include "core/double_conversions.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#if defined(__GLIBC__)
#include <locale.h>
#endif

// libstdc++ converts doubles with std::to_chars and std::from_chars from
// GCC 11 on.
#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 11
#define KELMORA_DOUBLE_CHARCONV 0
#else
#define KELMORA_DOUBLE_CHARCONV 1
#endif

namespace kelmora {

#if defined(__GLIBC__)
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetter(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

// The "C" locale, for a point that is always ".".
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// The end of the longest decimal number at the front of [first, last)
// (digits, an optional point and digits, at least one digit in all, then an
// exponent only when it has digits); first when there is none.
const char* endOfDecimal(const char* first, const char* last) {
  const char* at = first;
  std::size_t digits = 0;
  while (at != last && isDigit(*at)) ++at, ++digits;
  if (at != last && *at == '.') {
    ++at;
    while (at != last && isDigit(*at)) ++at, ++digits;
  }
  if (digits == 0) return first;
  if (at != last && isLetter(*at, 'e')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent != last && isDigit(*exponent)) {
      while (exponent != last && isDigit(*exponent)) ++exponent;
      at = exponent;
    }
  }
  return at;
}

}  // namespace

namespace detail {

std::string scientificTextOfCLibrary(double value, int decimals) {
  const locale_t previous = uselocale(cLocale());
  const int length = std::snprintf(nullptr, 0, "%.*e", decimals, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*e", decimals, value);
  uselocale(previous);
  text.pop_back();
  return text;
}

std::from_chars_result readDoubleOfCLibrary(const char* first, const char* last, double& value) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  const char* end = endOfDecimal(at, last);
  if (end == at) {
    // inf, infinity, nan or nan(...): strtod reads these as from_chars does;
    // anything else (a blank, "+", a hexadecimal number) is not a number here.
    if (at == last || !(isLetter(*at, 'i') || isLetter(*at, 'n'))) {
      return {first, std::errc::invalid_argument};
    }
    end = last;
  }
  const std::string text(first, end);
  char* textEnd = nullptr;
  errno = 0;
  const double read = strtod_l(text.c_str(), &textEnd, cLocale());
  const int error = errno;
  if (textEnd == text.c_str()) return {first, std::errc::invalid_argument};
  const char* const readEnd = first + (textEnd - text.c_str());
  // strtod reports ERANGE for every subnormal result too; from_chars only
  // for a result of zero or infinity.
  if (error == ERANGE && (read == 0 || std::isinf(read))) {
    return {readEnd, std::errc::result_out_of_range};
  }
  value = read;
  return {readEnd, std::errc()};
}

}  // namespace detail
#endif

std::string scientificText(double value, int decimals) {
#if KELMORA_DOUBLE_CHARCONV
  // 1 sign, 1 digit, the point, the decimals, "e-" and 3 exponent digits.
  std::string text(static_cast<std::size_t>(decimals) + 8, '\0');
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                          std::chars_format::scientific, decimals);
  (void)error;  // the buffer holds the longest such text
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
#else
  return detail::scientificTextOfCLibrary(value, decimals);
#endif
}

std::from_chars_result readDouble(const char* first, const char* last, double& value) {
#if KELMORA_DOUBLE_CHARCONV
  return std::from_chars(first, last, value);
#else
  return detail::readDoubleOfCLibrary(first, last, value);
#endif
}

}  // namespace kelmora
