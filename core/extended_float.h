// A binary floating-point number with a 64-bit significand, computed in
// software: the precision in which the fees are evaluated. Every operation
// rounds its exact result once, to nearest with ties to even, to 64
// significant bits; the exponent range is wide enough that no operation on
// values converted from doubles or 32-bit integers overflows or underflows.
// The type does not use long double, so the fees come out the same on every
// compiler and CPU.
#pragma once

#include <cstdint>

namespace kelmora {

class ExtendedFloat {
public:
    // Zero.
    constexpr ExtendedFloat() = default;

    // The exact value of a double (NaN and infinities included).
    static ExtendedFloat FromDouble(double value);
    // The exact value of an integer.
    static ExtendedFloat FromInteger(std::int64_t value);

    friend ExtendedFloat operator+(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator-(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator*(const ExtendedFloat& a, const ExtendedFloat& b);

    // The nearest double, ties to even; overflow gives an infinity, tiny
    // values become subnormal or zero with the same rounding.
    double ToDouble() const;

    // The parts of a finite non-zero value: value = ±significand × 2^exponent
    // with the top bit of the significand set.
    bool IsNegative() const { return negative_; }
    std::uint64_t Significand() const { return significand_; }
    std::int32_t Exponent() const { return exponent_; }
    bool IsFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Finite; }
    bool IsNaN() const { return kind_ == Kind::NaN; }

private:
    enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };

    static ExtendedFloat Special(Kind kind, bool negative);
    static ExtendedFloat Sum(const ExtendedFloat& a, const ExtendedFloat& b, bool negateB);

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace kelmora
