// The insurance and repair amounts as a clerk enters them: however the box is reached
// (Tab, a click, Tab then a click, two clicks), the amount typed is the amount stored.
#include <gtest/gtest.h>

#include "tracking/forms/asfix.h"
#include "tracking/forms/risk.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

constexpr FormDriver::Entry kEntries[] = {FormDriver::Entry::Tab, FormDriver::Entry::Click,
                                          FormDriver::Entry::TabThenClick, FormDriver::Entry::TwoClicks};

class AmountBoxEntryTest : public TrackingFormFixture {
protected:
    void save(QPushButton* savebtn) {
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
        FormDriver::click(savebtn);
        messages.verifyAllConsumed();
    }
    static void enterAndType(QLineEdit* box, FormDriver::Entry how, const QString& typed) {
        FormDriver::enter(box, how);
        ASSERT_EQ(FormDriver::focused(), box);
        FormDriver::type(typed);
        FormDriver::press(Qt::Key_Tab);
    }
    // New, asset A1, the amount typed into `amount` entered as `how`, Save: the slip's number.
    template <class Form>
    std::string newSlipWithAmount(Form& form, QLineEdit* amount, FormDriver::Entry how, const QString& typed) {
        FormDriver::click(form.Cmdmenu1->newbtn);
        EXPECT_EQ(form.pCondflag(), 1);
        const std::string slip = form.Fgetkey1->Text1->text().trimmed().toStdString();
        typeInto(form.Astno->Text1, QStringLiteral("A1"));
        enterAndType(amount, how, typed);
        save(form.Cmdmenu1->savebtn);
        return slip;
    }
};

TEST_F(AmountBoxEntryTest, TheInsuredAmountTypedIsTheAmountStored) {
    setMark(318, QStringLiteral("0"));
    setMark(319, QStringLiteral("R"));
    auto form = open<risk>(1);
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        const std::string slip = newSlipWithAmount(*form, form->Amount->Text1, how, QStringLiteral("50000"));
        EXPECT_EQ(number("SELECT amount FROM as_risk WHERE rtradeno = '" + slip + "'"), "50000");
    }
}

TEST_F(AmountBoxEntryTest, TheEstimatedRepairPriceTypedIsThePriceStoredAlsoOverAnEarlierOne) {
    setMark(320, QStringLiteral("0"));
    setMark(321, QStringLiteral("F"));
    auto form = open<asfix>(4);
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        const std::string slip = newSlipWithAmount(*form, form->Fixprice->Text1, how, QStringLiteral("12000"));
        const std::string stored = "SELECT fixprice FROM as_asfix WHERE tradeno = '" + slip + "'";
        EXPECT_EQ(number(stored), "12000");
        // Entered again, the box as the click leaves it: a click beside the digits takes a new price.
        FormDriver::click(form->Cmdmenu1->editbtn);
        ASSERT_EQ(form->pCondflag(), 3);
        enterAndType(form->Fixprice->Text1, how, QStringLiteral("5"));
        save(form->Cmdmenu1->savebtn);
        EXPECT_EQ(number(stored), "5");
    }
}

}  // namespace
}  // namespace orlex::tracking
