// The scripted dialog service's contract and the key map's table.
#include <gtest/gtest.h>

#include "platform/ui/forms/KeyMap.h"
#include "platform/ui/forms/ScriptedDialogService.h"

namespace orlex::ui {
namespace {

TEST(ScriptedDialogServiceTest, AnswersInOrderAndReportsWhatWasNotExpected) {
    // Declared outside the block because the service reports unmet expectations when it is
    // destroyed, and the handler then still writes to this list.
    QStringList failures;
    {
        ScriptedDialogService dialogs([&failures](const QString& f) { failures << f; });
        // 2024 is a leap year, so the date is valid. An invalid QDate would equal the null one
        // passed to pickDate, and the check could not tell the scripted answer from its argument.
        dialogs.expectPick(QStringLiteral("SeekDept"), QStringLiteral("D1")).expectDate(QDate(2024, 2, 29));
        EXPECT_EQ(dialogs.pick({QStringLiteral("seekdept"), QStringLiteral("D"), 5, 20, nullptr, {}}), QStringLiteral("D1"));
        EXPECT_EQ(dialogs.pickDate(QDate()), QDate(2024, 2, 29));
        EXPECT_TRUE(failures.isEmpty());
        // Unexpected: answered as cancelled and reported.
        EXPECT_EQ(dialogs.pick({QStringLiteral("seekkeeper"), QString(), 5, 20, nullptr, {}}), QStringLiteral("NOSHOW"));
        EXPECT_EQ(dialogs.openFile(QString(), QString()), QString());
        ASSERT_EQ(failures.size(), 2);
        // The request that follows names another list, so it adds a third failure and leaves both
        // of these expectations unmet: 2 + 1 + 2 = 5 at the end.
        dialogs.expectPick(QStringLiteral("seekdept"), QStringLiteral("D1"));
        dialogs.expectHelp(QStringLiteral("CH07"));
        EXPECT_EQ(dialogs.pick({QStringLiteral("seekasset"), QString(), 5, 20, nullptr, {}}), QStringLiteral("NOSHOW"));
        // Calls are recorded whether expected or not: three picks, one date and one file.
        EXPECT_EQ(dialogs.calls().size(), 5);
    }
    // The wrong list, then both expectations that never came.
    EXPECT_EQ(failures.size(), 5);
}

TEST(KeyMapTest, FunctionKeysAndAccessKeyCaptions) {
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_F2, Qt::NoModifier).action, KeyMap::Action::Pick);
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_F3, Qt::NoModifier).action, KeyMap::Action::Save);
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_F4, Qt::NoModifier).action, KeyMap::Action::Undo);
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_F12, Qt::NoModifier).focusKey, 12);
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_F5, Qt::ShiftModifier).action, KeyMap::Action::None);
    EXPECT_EQ(KeyMap::actionFor(Qt::Key_Return, Qt::NoModifier).action, KeyMap::Action::None);
    // The caption marks its access key with \< and Qt marks it with &. An & that is plain text has
    // to be doubled, or Qt would take the letter after it for an access key.
    EXPECT_EQ(KeyMap::accessKeyCaption(QStringLiteral("存檔\\<S")), QStringLiteral("存檔&S"));
    EXPECT_EQ(KeyMap::accessKeyCaption(QStringLiteral("A&B \\<New")), QStringLiteral("A&&B &New"));
}

}  // namespace
}  // namespace orlex::ui
