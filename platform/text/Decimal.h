// Exact decimal numbers for amounts, quantities and rates.
// Fixed point with eight decimals in a 128-bit integer; every rounding is named
// (half away from zero unless the caller says otherwise), never a bare double.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orlex::text {

__extension__ typedef __int128 Int128;

class Decimal {
public:
    static constexpr int kScale = 8;  // decimals kept internally
    static constexpr Int128 kOne = 100000000;  // 10^kScale

    constexpr Decimal() = default;
    constexpr Decimal(int v) : raw_(Int128(v) * kOne) {}  // NOLINT: implicit on purpose
    constexpr Decimal(long long v) : raw_(Int128(v) * kOne) {}  // NOLINT
    constexpr Decimal(long v) : raw_(Int128(v) * kOne) {}  // NOLINT

    static constexpr Decimal fromRaw(Int128 raw) { Decimal d; d.raw_ = raw; return d; }
    constexpr Int128 raw() const { return raw_; }

    // Parses "-123.4567", "+1", ".5", " 12 " (surrounding blanks allowed). Digits past
    // kScale decimals are rounded half away from zero. Returns nullopt for anything else.
    static std::optional<Decimal> parse(std::string_view text);
    // Nearest decimal to a double, rounded half away from zero to `decimals` (<= kScale).
    static Decimal fromDouble(double v, int decimals = kScale);
    // Units of 10^-decimals: fromScaled(12345, 2) == 123.45.
    static Decimal fromScaled(long long units, int decimals);

    double toDouble() const;
    // Whole part after rounding half away from zero.
    long long toLongLong() const;
    // Units of 10^-decimals after rounding half away from zero.
    Int128 toScaled(int decimals) const;

    // Fixed notation with exactly `decimals` decimals (rounded half away from zero):
    // toString(2) of 1.005 is "1.01", of -0.5 with 0 decimals "-1".
    std::string toString(int decimals) const;
    // Shortest exact notation: "12.5", "-3", "0.0001".
    std::string toString() const;

    // A negative `decimals` rounds to tens, hundreds...: rounded(-2) of 1250 is 1300.
    Decimal rounded(int decimals) const;    // half away from zero
    Decimal truncated(int decimals) const;  // toward zero
    Decimal floor(int decimals) const;      // toward minus infinity
    Decimal ceil(int decimals) const;       // toward plus infinity
    Decimal abs() const { return raw_ < 0 ? fromRaw(-raw_) : *this; }
    int sign() const { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }
    bool isZero() const { return raw_ == 0; }

    // Digits left of the decimal point of the absolute value (0 for |x| < 1).
    int integerDigits() const;
    // Decimals actually used (0 to kScale).
    int usedDecimals() const;

    friend constexpr Decimal operator+(Decimal a, Decimal b) { return fromRaw(a.raw_ + b.raw_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return fromRaw(a.raw_ - b.raw_); }
    constexpr Decimal operator-() const { return fromRaw(-raw_); }
    Decimal& operator+=(Decimal b) { raw_ += b.raw_; return *this; }
    Decimal& operator-=(Decimal b) { raw_ -= b.raw_; return *this; }
    // Product rounded half away from zero to kScale decimals; throws std::overflow_error
    // when it leaves the 128-bit range.
    friend Decimal operator*(Decimal a, Decimal b);
    Decimal& operator*=(Decimal b) { return *this = *this * b; }

    // Quotient rounded half away from zero to `decimals`; throws std::domain_error on
    // division by zero. There is no operator/ so every division names its rounding.
    Decimal div(Decimal divisor, int decimals = kScale) const;
    // Quotient truncated toward zero to `decimals`.
    Decimal divTruncated(Decimal divisor, int decimals = kScale) const;

    friend constexpr bool operator==(Decimal a, Decimal b) { return a.raw_ == b.raw_; }
    friend constexpr std::strong_ordering operator<=>(Decimal a, Decimal b) { return a.raw_ <=> b.raw_; }

private:
    Int128 raw_ = 0;
};

// 10^n for 0 <= n <= 38.
Int128 pow10i(int n);

}  // namespace orlex::text
