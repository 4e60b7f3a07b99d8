// Open-form and rights guards.
#include <gtest/gtest.h>

#include "core/common/OpenFormRegistry.h"
#include "core/common/RightsGuard.h"

namespace orlex::core {
namespace {

TEST(RightsGuard, SkipsAndFormRightsOverRightsControlAndCells) {
    struct Case {
        char rightsControl;
        const char* cell;  // of (3, 2)
        bool skipped;
        const char* formRights;
    };
    const Case cases[] = {
        {'0', "", false, "1111111111"},
        {'0', "0000000000", false, "1111111111"},
        {'1', "", true, "0000000000"},  // no rights row: refused
        {'1', "0111111111", true, "0111111111"},
        {'1', "1000000000", false, "1000000000"},
    };
    for (const Case& c : cases) {
        AppState state;
        state.marks.setString(QString(), QString(39, QLatin1Char('0')) + QLatin1Char(c.rightsControl));
        state._xur.setCell(3, 2, QString::fromLatin1(c.cell));
        RightsGuard guard(state);
        EXPECT_EQ(guard.isgetright(3, 2), c.skipped) << c.rightsControl << " " << c.cell;
        EXPECT_EQ(guard.formRights(3, 2), QString::fromLatin1(c.formRights));
        EXPECT_EQ(guard.formRightsWithoutPair(), RightsGuard::kAllRights);
    }
    AppState outside;
    outside.marks.setString(QString(), QString(39, QLatin1Char('0')) + QLatin1Char('1'));
    EXPECT_TRUE(RightsGuard(outside).isgetright(61, 1));
    EXPECT_TRUE(RightsGuard(outside).isgetright(1, 0));
}

TEST(OpenFormRegistry, NameBeforeTheFirstPointCounts) {
    OpenFormRegistry forms;
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("asset.form1.name")));
    forms.opened(QStringLiteral("Asset"));
    EXPECT_TRUE(forms.isnullobj(QStringLiteral("asset.form1.name")));
    EXPECT_TRUE(forms.isnullobj(QStringLiteral("ASSET")));
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("desset.form1.name")));
    forms.released(QStringLiteral("asset"));
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("asset.form1.name")));
}

}  // namespace
}  // namespace orlex::core
