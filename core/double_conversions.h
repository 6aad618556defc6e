// Exact conversions between a double and its decimal text. They are
// std::to_chars and std::from_chars where the standard library has them for
// doubles; the standard library of GCC 10 has not, and there the C library's
// conversions, exact on glibc, answer as the standard ones do (their results
// are checked against the standard ones where both exist).
#pragma once

#include <charconv>
#include <string>

namespace kelmora {

// The value as "d.ddde±XX" with that many digits after the point ("-" before
// a negative one), its exact binary value correctly rounded to them, halves
// to even; as std::to_chars with std::chars_format::scientific and that
// precision.
std::string scientificText(double value, int decimals);

// Reads a double from the front of [first, last) as std::from_chars does
// with std::chars_format::general: an optional "-", digits with an optional
// point and an optional exponent, or inf, infinity, nan; no blanks, no "+".
// A value that rounds to zero or beyond the largest double is out of range
// and leaves value as it was; a subnormal one is read (4.9406564584124654e-324
// is the smallest).
std::from_chars_result readDouble(const char* first, const char* last, double& value);

namespace detail {

// The C library's conversions the two above are on a standard library
// without them; only with glibc, whose conversions are exact.
#if defined(__GLIBC__)
std::string scientificTextOfCLibrary(double value, int decimals);
std::from_chars_result readDoubleOfCLibrary(const char* first, const char* last, double& value);
#endif

}  // namespace detail

}  // namespace kelmora
