// Fixed-point arithmetic of Decimal; all rounding funnels through roundDiv().
#include "platform/text/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace orlex::text {

namespace {

// Implements a fixed-point number as a 128-bit count of 10^-8 units, with parsing, printing,
// rounding, multiplication and division. Text becomes such a count in parse, and fromDouble takes
// the same path by printing the double first. Operations that drop digits divide the count by a
// power of ten under one of these modes; rounding to fewer decimals then multiplies the quotient
// back, so the scale of a stored value stays the same. Division by zero and the range checks in
// multiplication and division throw, while unreadable text gives nullopt.
enum class Mode { HalfAway, TowardZero, Floor, Ceil };

Int128 roundDiv(Int128 num, Int128 den, Mode mode) {
    if (den == 0) throw std::domain_error("division by zero");
    // With the divisor made positive, the sign of num alone tells on which side of zero the exact
    // quotient lies, even when q has been truncated to 0.
    if (den < 0) { num = -num; den = -den; }
    Int128 q = num / den;  // truncates toward zero
    Int128 r = num % den;
    if (r == 0) return q;
    switch (mode) {
    case Mode::TowardZero: return q;
    case Mode::Floor: return num < 0 ? q - 1 : q;
    case Mode::Ceil: return num > 0 ? q + 1 : q;
    case Mode::HalfAway: {
        Int128 ar = r < 0 ? -r : r;
        // Compares twice the remainder with the divisor to avoid a fraction: -5/2 has q = -2 and r
        // = -1, and 2 >= 2 moves the result away from zero to -3.
        if (ar * 2 >= den) return num < 0 ? q - 1 : q + 1;
        return q;
    }
    }
    return q;
}

Decimal adjust(Decimal v, int decimals, Mode mode) {
    if (decimals >= Decimal::kScale) return v;
    if (decimals < -20) decimals = -20;  // keeps the unit inside 10^28
    // The unit is the raw size of the last digit kept. For 1250 at -2 decimals it is 10^10: the
    // raw value 125000000000 divides to 12.5, rounds to 13 and multiplies back to 1300.
    Int128 unit = pow10i(Decimal::kScale - decimals);
    return Decimal::fromRaw(roundDiv(v.raw(), unit, mode) * unit);
}

std::string int128ToString(Int128 v) {
    if (v == 0) return "0";
    bool neg = v < 0;
    std::string s;
    // Digits are taken from the signed value and flipped one at a time, because the most negative
    // Int128 has no positive counterpart.
    while (v != 0) {
        int digit = int(v % 10);
        s.insert(s.begin(), char('0' + (digit < 0 ? -digit : digit)));
        v /= 10;
    }
    if (neg) s.insert(s.begin(), '-');
    return s;
}

}  // namespace

Int128 pow10i(int n) {
    Int128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

std::optional<Decimal> Decimal::parse(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    bool neg = false;
    if (t.front() == '-' || t.front() == '+') { neg = t.front() == '-'; t.remove_prefix(1); }
    Int128 whole = 0;
    Int128 frac = 0;
    int fracDigits = 0;
    bool any = false, dot = false, roundUp = false;
    for (char c : t) {
        if (c == '.') {
            if (dot) return std::nullopt;
            dot = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        any = true;
        if (!dot) {
            whole = whole * 10 + (c - '0');
            // Checked after each digit, so whole cannot overflow while it is read, and whole *
            // kOne stays within 10^37, inside the 128-bit range.
            if (whole > pow10i(29)) return std::nullopt;
        } else if (fracDigits < kScale) {
            frac = frac * 10 + (c - '0');
            ++fracDigits;
        } else if (fracDigits == kScale) {
            // The ninth decimal alone decides the rounding. Counting it moves fracDigits past
            // kScale, so later digits are still checked for validity but change nothing.
            roundUp = c >= '5';
            ++fracDigits;
        }
    }
    if (!any) return std::nullopt;
    Int128 raw = whole * kOne + frac * pow10i(kScale - std::min(fracDigits, int(kScale)));
    // The carry may run into the whole part: "0.999999995" has frac 99999999, and adding 1 makes
    // it exactly 1. The sign is applied afterwards, so negative numbers also round away from zero.
    if (roundUp) raw += 1;
    return fromRaw(neg ? -raw : raw);
}

Decimal Decimal::fromDouble(double v, int decimals) {
    if (!std::isfinite(v)) return Decimal();
    if (decimals > kScale) decimals = kScale;
    if (decimals < 0) decimals = 0;
    // Through the shortest round-trip text so 0.1 stays 0.1, then round as asked.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    double back = std::strtod(buf, nullptr);
    // Tries growing precision until the text reads back as the same double, so 0.1 yields "0.1"
    // and not "0.10000000000000001".
    for (int p = 1; p <= 17; ++p) {
        char b2[64];
        std::snprintf(b2, sizeof b2, "%.*g", p, v);
        if (std::strtod(b2, nullptr) == back) { std::snprintf(buf, sizeof buf, "%s", b2); break; }
    }
    // %g may use exponent notation; expand it.
    std::string s = buf;
    auto e = s.find_first_of("eE");
    if (e != std::string::npos) {
        // One decimal more than kScale gives parse its rounding digit: 5e-09 prints as
        // "0.000000005" and becomes 0.00000001. A huge value is cut off at the buffer's end but
        // still exceeds parse's limit, so the result is 0.
        std::snprintf(buf, sizeof buf, "%.*f", kScale + 1, v);
        s = buf;
    }
    auto parsed = parse(s);
    return parsed ? parsed->rounded(decimals) : Decimal();
}

Decimal Decimal::fromScaled(long long units, int decimals) {
    if (decimals >= kScale) return fromRaw(roundDiv(Int128(units), pow10i(decimals - kScale), Mode::HalfAway));
    return fromRaw(Int128(units) * pow10i(kScale - decimals));
}

double Decimal::toDouble() const {
    // Whole and fractional parts separately keep 0.1 as the nearest double.
    return std::strtod(toString().c_str(), nullptr);
}

long long Decimal::toLongLong() const { return (long long)roundDiv(raw_, kOne, Mode::HalfAway); }

Int128 Decimal::toScaled(int decimals) const {
    if (decimals >= kScale) return raw_ * pow10i(decimals - kScale);
    return roundDiv(raw_, pow10i(kScale - decimals), Mode::HalfAway);
}

std::string Decimal::toString(int decimals) const {
    if (decimals < 0) decimals = 0;
    int d = decimals > kScale ? kScale : decimals;
    Int128 units = toScaled(d);
    // The sign is taken after rounding, so -0.004 with two decimals prints "0.00" without a minus.
    bool neg = units < 0;
    std::string digits = int128ToString(neg ? -units : units);
    // Pads so that at least one digit stays left of the point: 0.05 with two decimals has the
    // digits "5", which become "005" and print as "0.05".
    if (int(digits.size()) <= d) digits.insert(0, size_t(d + 1 - int(digits.size())), '0');
    std::string out = neg ? "-" : "";
    out += digits.substr(0, digits.size() - size_t(d));
    if (decimals > 0) {
        out += '.';
        out += digits.substr(digits.size() - size_t(d));
        out.append(size_t(decimals - d), '0');
    }
    return out;
}

std::string Decimal::toString() const { return toString(usedDecimals()); }

Decimal Decimal::rounded(int decimals) const { return adjust(*this, decimals, Mode::HalfAway); }
Decimal Decimal::truncated(int decimals) const { return adjust(*this, decimals, Mode::TowardZero); }
Decimal Decimal::floor(int decimals) const { return adjust(*this, decimals, Mode::Floor); }
Decimal Decimal::ceil(int decimals) const { return adjust(*this, decimals, Mode::Ceil); }

int Decimal::integerDigits() const {
    Int128 w = raw_ / kOne;
    if (w < 0) w = -w;
    int n = 0;
    while (w != 0) { ++n; w /= 10; }
    return n;
}

int Decimal::usedDecimals() const {
    Int128 f = raw_ % kOne;
    if (f == 0) return 0;
    int d = kScale;
    // The loop ends because f is not zero here. For 12.5, f is 50000000; seven zeros come off and
    // d drops from 8 to 1.
    while (f % 10 == 0) { f /= 10; --d; }
    return d;
}

Decimal operator*(Decimal a, Decimal b) {
    Int128 p;
    // The raw product carries the scale twice, 10^16, until the division by kOne. The check covers
    // this larger intermediate value, so it can throw even when the final result would fit.
    if (__builtin_mul_overflow(a.raw_, b.raw_, &p)) throw std::overflow_error("decimal product out of range");
    return Decimal::fromRaw(roundDiv(p, Decimal::kOne, Mode::HalfAway));
}

Decimal Decimal::div(Decimal divisor, int decimals) const {
    if (divisor.raw_ == 0) throw std::domain_error("division by zero");
    Int128 num;
    if (__builtin_mul_overflow(raw_, kOne, &num)) throw std::overflow_error("decimal quotient out of range");
    // Quotient at kScale+1 digits would double-round; compute at the asked precision directly.
    int d = decimals > kScale ? kScale : (decimals < 0 ? 0 : decimals);
    // Scaling the divisor by the unit makes the quotient count units of 10^-d, so it is rounded
    // just once. 1/3 at two decimals is 10^16 / (3 * 10^14), which rounds to 33 and multiplies
    // back to 0.33. Unlike in rounded(), negative decimals count as 0.
    Int128 unit = pow10i(kScale - d);
    Int128 den;
    if (__builtin_mul_overflow(divisor.raw_, unit, &den)) throw std::overflow_error("decimal quotient out of range");
    return fromRaw(roundDiv(num, den, Mode::HalfAway) * unit);
}

Decimal Decimal::divTruncated(Decimal divisor, int decimals) const {
    if (divisor.raw_ == 0) throw std::domain_error("division by zero");
    Int128 num;
    if (__builtin_mul_overflow(raw_, kOne, &num)) throw std::overflow_error("decimal quotient out of range");
    int d = decimals > kScale ? kScale : (decimals < 0 ? 0 : decimals);
    Int128 unit = pow10i(kScale - d);
    // Same scaling as in div(), but the remainder is dropped: 2/3 at two decimals gives 0.66 where
    // div() gives 0.67.
    return fromRaw(roundDiv(num, divisor.raw_ * unit, Mode::TowardZero) * unit);
}

}  // namespace orlex::text
