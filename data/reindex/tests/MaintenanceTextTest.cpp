// What each button makes of the folder box's text.
#include "data/reindex/MaintenanceText.h"

#include <gtest/gtest.h>

namespace orlex::data {
namespace {

using Maintain = MaintenanceText::MaintainKind;
using Update = MaintenanceText::UpdateKind;

// Feeds one table of box texts to both classifiers, since the same text can mean different things
// to the two buttons: ZAP empties for maintain but is an ordinary folder name for update. It then
// checks how a command is cut out of the text.
TEST(MaintenanceText, EachButtonClassifiesTheTrimmedText) {
    struct Case {
        const char* text;
        Maintain maintain;
        Update update;
    };
    // BAK and SMP ignore case but need a closing slash of either kind, whereas ZAP and NEW must be
    // in capitals.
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
    // Quit must match the whole command; a longer word starting with it is an ordinary command.
    EXPECT_FALSE(MaintenanceText(QStringLiteral("@QUITNOW")).isQuitCommand());
}

}  // namespace
}  // namespace orlex::data
