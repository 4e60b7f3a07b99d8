// The short-code entry window over the real containers.
#include <gtest/gtest.h>

#include "accounting/forms/getlgitemno.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::accounting {
namespace {

using ui::testing::FormDriver;

// Drives the short-code entry window through an unknown code, a known one, a pick from the list
// and a cancel. The fixture stores three accounts, two of them sharing the short code ZJ, and
// open() puts the focus in the text box so that typed keys land there. Expected messages and picks
// are queued before the click that raises them.
class AccountListsTest : public framework::testing::ContainerFormFixture {
protected:
    AccountListsTest() {
        // 6120 goes in before 6110, so finding 6110 first shows code order and not the order of
        // insertion.
        for (auto [no, name, shortCode] : {std::tuple{"6120", "折舊費用", "ZJ"}, {"1591", "累計折舊", "LJ"}, {"6110", "其他折舊", "ZJ"}})
            insert("items", {{"itemno", c(no)}, {"itemname", c(name)}, {"lgitemno", c(shortCode)}});
    }
    std::unique_ptr<getlgitemno> open() {
        auto window = std::make_unique<getlgitemno>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        FormDriver::focus(window->Getkey1->Text1);
        return window;
    }
};

TEST_F(AccountListsTest, ShortCodeEntryFindsTheFirstAccountAndListsFromTheTypedCodeOn) {
    auto unknown = open();
    FormDriver::type(QStringLiteral("XX"));
    messages.expect(QLatin1Char('S'), QStringLiteral("查無此簡碼資料"), 1);
    FormDriver::click(unknown->Okbtn);
    EXPECT_FALSE(unknown->releasing()) << "the window stays with the typed text";

    auto known = open();
    FormDriver::type(QStringLiteral("ZJ"));
    FormDriver::click(known->Okbtn);
    // Two typed characters and 23 blanks: the answer is padded to 25.
    EXPECT_EQ(known->answer, QStringLiteral("ZJ") + QString(23, QLatin1Char(' ')));
    EXPECT_EQ(getlgitemno::accountOf(session, known->answer), QStringLiteral("6110")) << "the first in code order";

    auto listed = open();
    FormDriver::type(QStringLiteral("M"));
    // From M on, both ZJ accounts are listed. The padded pick shows in the box without its blanks.
    dialogs.expectPick(QStringLiteral("looklgitemno"), QStringLiteral("ZJ                       "), [&](const ui::PickRequest&) {
        QStringList codes;
        db::Cursor* rows = session.selected();
        for (rows->goTop(); !rows->eof(); rows->skip()) codes << QString::fromStdString(rows->value("itemno").text());
        EXPECT_EQ(codes, (QStringList{QStringLiteral("6110"), QStringLiteral("6120")})) << "LJ sorts before M";
    });
    FormDriver::click(listed->Lookbtn);
    EXPECT_EQ(listed->Getkey1->Text1->text(), QStringLiteral("ZJ"));

    auto quit = open();
    FormDriver::click(quit->Cancelbtn);
    EXPECT_EQ(quit->answer, QString());
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::accounting
