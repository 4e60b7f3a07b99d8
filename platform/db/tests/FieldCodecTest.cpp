// Numbers between decimals and stored doubles: the direct conversion agrees with the
// conversion through decimal text, ties and large values included.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/db/internal/FieldCodec.h"

namespace orlex::db::testing {

using text::Decimal;

namespace {
Decimal throughText(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return *Decimal::parse(buf);
}
}  // namespace

TEST(FieldCodec, DoublesAndDecimalsConvertAsThroughText) {
    const double fixed[] = {0.0,     -0.0,         0.125,     -0.125,   2.675,      1.005,         0.1 + 0.2,
                            1e-9,    -999.95,      12345.675, 1e15 + 1, 4503599627370495.5,     -123456789.12345678,
                            0.49999999999999994, 999999999.9999, 5e-5};
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> spread(-1e9, 1e9);
    for (int d = 0; d <= 8; ++d) {
        for (double v : fixed) EXPECT_EQ(FieldCodec::fromDouble(v, d), throughText(v, d)) << v << " at " << d;
        for (int i = 0; i < 20000; ++i) {
            // values near a half of the last decimal stress the rounding
            const double v = i % 2 ? spread(random) : std::round(spread(random) * 1000) / 1000 + 0.0005;
            ASSERT_EQ(FieldCodec::fromDouble(v, d), throughText(v, d)) << v << " at " << d;
            const Decimal n = throughText(v, d);
            ASSERT_EQ(FieldCodec::toDouble(n, d), std::strtod(n.toString(d).c_str(), nullptr)) << n.toString(d);
        }
    }
}

}  // namespace orlex::db::testing
