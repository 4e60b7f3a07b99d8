// What each button makes of the folder box's text, and the progress arithmetic.
#include "data/reindex/MaintenanceProgress.h"
#include "data/reindex/MaintenanceText.h"

#include <gtest/gtest.h>

namespace orlex::data {
namespace {

using Maintain = MaintenanceText::MaintainKind;
using Update = MaintenanceText::UpdateKind;

TEST(MaintenanceText, EachButtonClassifiesTheTrimmedText) {
    struct Case {
        const char* text;
        Maintain maintain;
        Update update;
    };
    const Case cases[] = {
        {"BAK\\                  ", Maintain::Reindex, Update::Backup},
        {"bak/", Maintain::Reindex, Update::Backup},
        {" Smp\\", Maintain::Reindex, Update::Sample},
        {"ZAP", Maintain::Zap, Update::Folder},
        {"zap", Maintain::Reindex, Update::Folder},
        {"NEW", Maintain::Reindex, Update::New},
        {"new", Maintain::Reindex, Update::Folder},
        {"@QUIT", Maintain::Command, Update::Folder},
        {"bak", Maintain::Reindex, Update::Folder},
        {"/srv/old/", Maintain::Reindex, Update::Folder},
        {"    ", Maintain::Reindex, Update::Empty},
    };
    for (const Case& c : cases) {
        const MaintenanceText text(QString::fromUtf8(c.text));
        EXPECT_EQ(text.maintainKind(), c.maintain) << c.text;
        EXPECT_EQ(text.updateKind(), c.update) << c.text;
    }
    EXPECT_EQ(MaintenanceText(QStringLiteral("@ pack all ")).command(), QStringLiteral("pack all"));
    EXPECT_TRUE(MaintenanceText(QStringLiteral("@qUIT")).isQuitCommand());
    EXPECT_FALSE(MaintenanceText(QStringLiteral("@QUITNOW")).isQuitCommand());
}

TEST(MaintenanceProgress, BarAndPercentAreWholeNumbersReachingTheFullBox) {
    struct Case {
        int done, total, bar;
        const char* percent;
    };
    for (const Case c : {Case{1, 3, 66, "  33%"}, Case{2, 3, 133, "  66%"}, Case{3, 3, 200, " 100%"},
                         Case{40, 53, 150, "  75%"}, Case{49, 53, 184, "  92%"}, Case{0, 44, 0, "   0%"}}) {
        const MaintenanceProgress step{c.done, c.total};
        EXPECT_EQ(step.barWidth(200), c.bar) << c.done << "/" << c.total;
        EXPECT_EQ(step.percentText(), QString::fromUtf8(c.percent)) << c.done << "/" << c.total;
    }
}

}  // namespace
}  // namespace orlex::data
