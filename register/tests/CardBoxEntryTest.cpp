// The asset card's amount and date boxes as a user enters them: however the box is
// reached (Tab, a click, Tab then a click, two clicks), what is typed over its empty value
// is what the save stores.
#include "register/tests/AssetCardFixture.h"

#include "framework/editing/cmdmenu.h"

namespace orlex::assets {
namespace {

using testing::FormDriver;

constexpr FormDriver::Entry kEntries[] = {FormDriver::Entry::Tab, FormDriver::Entry::Click,
                                          FormDriver::Entry::TabThenClick, FormDriver::Entry::TwoClicks};

class CardBoxEntryTest : public testing::AssetCardFixture {};

TEST_F(CardBoxEntryTest, WhatIsTypedIntoAnEmptyAmountOrDateIsWhatIsStored) {
    useDateAndAmountSettings(false);  // ROC dates, whole amounts
    auto card = open();
    int made = 0;
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        FormDriver::click(card->Cmdmenu1->newbtn);
        ASSERT_EQ(card->pCondflag(), 1);
        const QString number = QStringLiteral("T-%1").arg(++made);
        typeInto(card->Fgetkey1->Text1, number);
        for (QLineEdit* box : {static_cast<QLineEdit*>(card->Getcost->Text1), static_cast<QLineEdit*>(card->Pbdate->Text1)}) {
            FormDriver::enter(box, how);
            ASSERT_EQ(FormDriver::focused(), box) << box->parentWidget()->objectName().toStdString();
            FormDriver::type(box == card->Getcost->Text1 ? QStringLiteral("1200") : QStringLiteral("115.12.31"));
            FormDriver::press(Qt::Key_Tab);
        }
        FormDriver::click(card->Cmdmenu1->savebtn);
        ASSERT_EQ(card->pCondflag(), 2);
        const std::string where = " FROM asset WHERE astno = '" + number.toStdString() + "'";
        EXPECT_EQ(stored(("SELECT getcost" + where).c_str()), QStringLiteral("1200"));
        EXPECT_EQ(stored(("SELECT totcost" + where).c_str()), QStringLiteral("1200"));
        EXPECT_EQ(stored(("SELECT pbdate" + where).c_str()), QStringLiteral("2026/12/31"));
    }
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::assets
