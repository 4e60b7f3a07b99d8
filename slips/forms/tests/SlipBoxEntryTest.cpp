// A slip's amount and date boxes and its query window's date range as a user enters them:
// however the box is reached (Tab, a click, Tab then a click, two clicks), what is typed
// over its empty value is what the save stores, and a date typed into a range box holding
// a stored date takes its place.
#include "slips/forms/tests/SlipFormFixture.h"

#include "platform/text/DateFunctions.h"
#include "slips/forms/SlipQuery.h"
#include "slips/forms/asidpri.h"

namespace orlex::slips::testing {
namespace {

constexpr FormDriver::Entry kEntries[] = {FormDriver::Entry::Tab, FormDriver::Entry::Click,
                                          FormDriver::Entry::TabThenClick, FormDriver::Entry::TwoClicks};

db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }

class SlipBoxEntryTest : public SlipFormFixture {
protected:
    SlipBoxEntryTest() {
        setMark(304, QStringLiteral("0"));
        setMark(305, QStringLiteral("V"));
        useDateAndAmountSettings(false);  // ROC dates, whole amounts
        insert("asset", {{"astno", c("A1")}, {"astname", c("堆高機")}, {"getcost", num(12000)}, {"totcost", num(12000)},
                         {"getdate", day(2024, 1, 1)}});
    }
    static void enterAndType(QLineEdit* box, FormDriver::Entry how, const QString& typed) {
        FormDriver::enter(box, how);
        ASSERT_EQ(FormDriver::focused(), box);
        FormDriver::type(typed);
        FormDriver::press(Qt::Key_Tab);
    }
};

TEST_F(SlipBoxEntryTest, TheValueChangeSlipStoresTheAmountAndDateTyped) {
    auto form = open<asidpri>({1, 3});
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        FormDriver::click(form->Cmdmenu1->newbtn);
        ASSERT_EQ(form->pCondflag(), 1);
        const std::string slip = form->Fgetkey1->Text1->text().trimmed().toStdString();
        enter(form->Astno->Text1, QStringLiteral("A1"));
        enterAndType(form->Incamo->Text1, how, QStringLiteral("1200"));
        // The slip's date starts at today: blanked first, as a user empties a box.
        FormDriver::typeOver(form->Datadate->Text1, QString());
        FormDriver::press(Qt::Key_Delete);
        FormDriver::press(Qt::Key_Tab);
        enterAndType(form->Datadate->Text1, how, QStringLiteral("113.04.01"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
        FormDriver::click(form->Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
        ASSERT_EQ(form->pCondflag(), 2);
        EXPECT_EQ(number("SELECT incamo FROM asidpri WHERE tradeno = '" + slip + "'"), "1200");
        EXPECT_EQ(text("SELECT datadate FROM asidpri WHERE tradeno = '" + slip + "'"), "2024/04/01");
    }
}

TEST_F(SlipBoxEntryTest, AnEndDateTypedIntoTheQueryWindowReplacesTheStoredOne) {
    for (auto [number, month] : {std::pair{"N00001", 1}, std::pair{"N00002", 2}, std::pair{"N00003", 3}})
        insert("astran", {{"tradeno", c(number)}, {"datadate", day(2024, month, 1)}});
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        SlipQuery window(environment, SlipQuery::Member::Transfer);
        window.start();
        FormDriver::showActive(window.form1());
        ASSERT_EQ(window.DateTo->text(), QStringLiteral("113.03.01")) << "the latest stored date";
        QStringList found;
        dialogs.expectPick(QStringLiteral("lookastran"), QString(), [&](const ui::PickRequest&) {
            db::Cursor* rows = session.selected();
            for (rows->goTop(); !rows->eof(); rows->skip()) found << QString::fromStdString(rows->value("tradeno").text()).trimmed();
        });
        FormDriver::focus(window.DateFrom);
        enterAndType(window.DateTo, how, QStringLiteral("113.02.15"));
        EXPECT_EQ(window.DateTo->text(), QStringLiteral("113.02.15"));
        FormDriver::click(window.Okbtn);
        EXPECT_EQ(found, (QStringList{QStringLiteral("N00001"), QStringLiteral("N00002")}));
        dialogs.verifyAllConsumed();
    }
}

}  // namespace
}  // namespace orlex::slips::testing
