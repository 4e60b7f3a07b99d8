// The slips' query window, pick lists, result lists and browse windows over stored slips:
// the criteria's enabling rule and OK precedence, the lists' columns and order, and the
// reduction form positioned on what they hand back.
#include "slips/forms/tests/SlipFormFixture.h"

#include "framework/PickListForm.h"
#include "platform/text/DateFunctions.h"
#include "slips/forms/SlipLists.h"
#include "slips/forms/desset.h"
#include "slips/forms/dessetsfmt.h"

namespace orlex::slips::testing {
namespace {

db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }

class SlipListsTest : public SlipFormFixture {
protected:
    SlipListsTest() {
        insert("asset", {{"astno", c("A1")}, {"astname", c("電腦主機")}, {"deptno", c("D01")}, {"getcost", num(1000)},
                         {"inccost", num(300)}, {"descost", num(100)}, {"totcost", num(1200)}});
        insert("asset", {{"astno", c("A2")}, {"astname", c("影印機")}, {"deptno", c("D02")}});
        insert("dept", {{"deptno", c("D01")}, {"deptname", c("總務部")}});
        insert("reason", {{"reasno", c("R1")}, {"reasname", c("毀損")}});
    }
    void reductions() {
        insert("desset", {{"tradeno", c("R00001")}, {"datadate", day(2024, 2, 10)}, {"astno", c("A1")}, {"deptno", c("D01")},
                          {"reasno", c("R1")}, {"amount", num(1234)}});
        insert("desset", {{"tradeno", c("R00002")}, {"datadate", day(2023, 12, 5)}, {"astno", c("A2")}, {"deptno", c("D02")}});
        insert("desset", {{"tradeno", c("R00003")}, {"datadate", day(2024, 1, 20)}, {"astno", c("A1")}, {"deptno", c("D01")}});
    }
    std::unique_ptr<dessetsfmt> query() {
        auto window = std::make_unique<dessetsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    QString dateText(int y, int m, int d) {
        return QString::fromStdString(text::dtoc(*text::Date::make(y, m, d), text::dateFormatFromSetting(state.getmark(31, 1).toLatin1().at(0))));
    }
    static QStringList column(framework::PickListForm& list, int column) {
        QStringList shown;
        auto* model = list.Showgrid1->Grid1->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString().trimmed();
        return shown;
    }
    // Runs the real result list over the selected cursor and chooses its row `row`.
    void chooseResult(int row, QStringList* listed = nullptr, db::DataSession* in = nullptr) {
        dialogs.expectPick(QStringLiteral("lookdesset"), QString(), [this, row, listed, in](const ui::PickRequest& request) {
            framework::FormEnvironment own = environment;
            if (in) own.session = in;
            framework::PickListForm list(own, slipList(QStringLiteral("lookdesset"), *own.session, state));
            list.start({request.startValue, 5, 20});
            FormDriver::showActive(list.form1());
            if (listed) *listed = column(list, 0) + column(list, 2) + column(list, 3) + column(list, 4);
            list.Showgrid1->Grid1->setCurrentIndex(list.Showgrid1->Grid1->model()->index(row, 0));
            FormDriver::click(list.Showgrid1->Command1);
        });
    }
};

TEST_F(SlipListsTest, QueryCriteriaExcludeEachOtherAsTheyAreLeft) {
    reductions();
    auto w = query();
    EXPECT_EQ(w->form1()->windowTitle(), QStringLiteral("資產減損系統查詢視窗"));
    EXPECT_EQ(w->DatadateFrom->text(), dateText(2023, 12, 5)) << "the earliest stored date";
    EXPECT_EQ(w->DatadateTo->text(), dateText(2024, 2, 10));
    struct Case {
        const char* what;
        QLineEdit* box;
        QString typed;
        std::vector<bool> enabled;  // number, asset, from, to
    };
    const Case cases[] = {
        {"number", w->Tradeno->Text1, QStringLiteral("R9"), {true, false, false, false}},
        {"number emptied", w->Tradeno->Text1, QString(), {true, true, true, true}},
        {"asset", w->Astno->Text1, QStringLiteral("A1"), {false, true, false, false}},
        {"asset emptied", w->Astno->Text1, QString(), {true, true, true, true}},
        {"to-date", w->DatadateTo, dateText(2024, 1, 31), {false, false, true, true}},
        {"to-date emptied", w->DatadateTo, QString(), {true, true, true, true}},
    };
    for (const Case& k : cases) {
        FormDriver::focus(k.box);
        k.box->selectAll();
        if (k.typed.isEmpty()) k.box->clear();
        else FormDriver::type(k.typed);
        FormDriver::press(Qt::Key_Tab);
        const std::vector<bool> enabled{w->Tradeno->isEnabled(), w->Astno->isEnabled(), w->DatadateFrom->isEnabled(),
                                        w->DatadateTo->isEnabled()};
        EXPECT_EQ(enabled, k.enabled) << k.what;
    }
    messages.verifyAllConsumed();
}

TEST_F(SlipListsTest, OkTakesTheNumberThenTheAssetWithinTheDatesThenTheDates) {
    reductions();
    {
        auto w = query();
        enter(w->Tradeno->Text1, QStringLiteral("ZZ"));  // not on file: handed over silently
        FormDriver::click(w->Okbtn);
        EXPECT_EQ(state.cTradeno, QStringLiteral("ZZ        "));
    }
    {
        auto w = query();
        w->DatadateFrom->setText(dateText(2024, 1, 1));  // the asset's query applies the dates too
        enter(w->Astno->Text1, QStringLiteral("A1"));
        EXPECT_EQ(w->Astname->text(), QStringLiteral("電腦主機"));
        QStringList listed;
        chooseResult(1, &listed);
        FormDriver::click(w->Okbtn);
        EXPECT_EQ(listed, (QStringList{QStringLiteral("R00001"), QStringLiteral("R00003"), QStringLiteral("電腦主機"),
                                       QStringLiteral("電腦主機"), QStringLiteral("總務部"), QStringLiteral("總務部"),
                                       QStringLiteral("毀損"), QString()}));
        EXPECT_EQ(state.cTradeno.trimmed(), QStringLiteral("R00003"));
    }
    {
        auto w = query();
        QStringList listed;
        chooseResult(0, &listed);
        FormDriver::click(w->Okbtn);
        EXPECT_EQ(listed.mid(0, 3), (QStringList{QStringLiteral("R00001"), QStringLiteral("R00002"), QStringLiteral("R00003")}));
    }
    dialogs.verifyAllConsumed();
    // A from-date after the to-date, and an emptied to-date, find nothing.
    for (const QString& to : {dateText(2023, 1, 1), QString()}) {
        auto w = query();
        w->DatadateTo->setText(to);
        messages.expect(QLatin1Char('S'), QStringLiteral("查無此資料"), kOk);
        FormDriver::click(w->Okbtn);
        messages.verifyAllConsumed();
        EXPECT_EQ(state.cTradeno, QString(10, QLatin1Char(' ')));
    }
    auto w = query();
    FormDriver::click(w->Cancelbtn);
    EXPECT_EQ(state.cTradeno, QStringLiteral("NOSHOW    "));
}

TEST_F(SlipListsTest, AnUnknownAssetIsAnsweredTwiceAndNoSlipsLeaveTheDatesEmpty) {
    auto w = query();
    EXPECT_EQ(w->DatadateFrom->text().trimmed().remove(QLatin1Char('/')).remove(QLatin1Char('.')), QString());
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    messages.expect(QLatin1Char('W'), QStringLiteral("資料不在檔內"), kOk);
    enter(w->Astno->Text1, QStringLiteral("ZZ"));
    messages.verifyAllConsumed();
    EXPECT_EQ(w->Astname->text(), QString());
    messages.expect(QLatin1Char('S'), QStringLiteral("查無此資料"), kOk);
    FormDriver::click(w->Okbtn);
    messages.verifyAllConsumed();
}

TEST_F(SlipListsTest, PickListsStartAtTheTypedNumber) {
    reductions();
    insert("asidpri", {{"tradeno", c("V00001")}, {"astno", c("A1")}, {"deptno", c("D01")}});
    insert("asidpri", {{"tradeno", c("V00002")}, {"astno", c("A9")}});
    struct Case {
        const char* list;
        const char* start;
        QStringList numbers;
    };
    const Case cases[] = {
        {"seekdesset", "", {QStringLiteral("R00001"), QStringLiteral("R00002"), QStringLiteral("R00003")}},
        {"seekdesset", "R00002", {QStringLiteral("R00002"), QStringLiteral("R00003")}},
        {"seekasidpri", "V", {QStringLiteral("V00001"), QStringLiteral("V00002")}},
    };
    for (const Case& k : cases) {
        framework::PickListForm pick(environment, slipList(QString::fromLatin1(k.list), session, state));
        pick.start({QString::fromLatin1(k.start), 5, 20});
        EXPECT_EQ(column(pick, 0), k.numbers) << k.list << " from " << k.start;
    }
    // Mark 201 "0": the asset's amounts as whole numbers; empty for a missing asset.
    framework::PickListForm pick(environment, slipList(QStringLiteral("seekasidpri"), session, state));
    pick.start({QString(), 5, 20});
    EXPECT_EQ(state.cAmodec, QStringLiteral("0"));
    EXPECT_EQ(column(pick, 2), (QStringList{QStringLiteral("電腦主機"), QString()})) << "no asset row: empty";
    EXPECT_EQ(column(pick, 5), (QStringList{QStringLiteral("1000"), QString()}));
    EXPECT_EQ(column(pick, 8), (QStringList{QStringLiteral("1200"), QString()}));
}

TEST_F(SlipListsTest, TheReductionFormShowsWhatItsWindowsHandBack) {
    setMark(31, QStringLiteral("1"));  // month first: the date sorts by its text
    reductions();
    auto form = open<desset>({1, 2});
    form->Fpointer1->last();
    // The browse window: by date text, a quick search past every key, then the choice.
    dialogs.expectPick(QStringLiteral("lookdessetbrs"), QString(), [&](const ui::PickRequest& request) {
        framework::FormEnvironment own = environment;
        own.session = &form->session();
        framework::PickListForm browse(own, slipList(QStringLiteral("lookdessetbrs"), form->session(), state));
        browse.start({request.startValue, 5, 20});
        FormDriver::showActive(browse.form1());
        EXPECT_EQ(column(browse, 0), (QStringList{QStringLiteral("R00001"), QStringLiteral("R00002"), QStringLiteral("R00003")}));
        browse.Sortcombo1->setCurrentText(QStringLiteral("減損日期"));
        EXPECT_EQ(column(browse, 0), (QStringList{QStringLiteral("R00003"), QStringLiteral("R00001"), QStringLiteral("R00002")}))
            << "01/20/2024, 02/10/2024, 12/05/2023";
        EXPECT_EQ(browse.Showgrid1->colours()->background(browse.Showgrid1->Grid1->model()->index(0, 1)), QColor(128, 255, 128));
        EXPECT_EQ(column(browse, 6), (QStringList{QString(), QStringLiteral("毀損"), QString()}));
        FormDriver::focus(browse.Quickseek1);
        FormDriver::type(QStringLiteral("99"));
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
        EXPECT_EQ(browse.Showgrid1->keyOfActiveRow().trimmed(), QString()) << "past every key: the end";
        FormDriver::focus(browse.Quickseek1);
        browse.Quickseek1->clear();
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
        EXPECT_EQ(browse.Showgrid1->keyOfActiveRow().trimmed(), QStringLiteral("R00003")) << "an empty box: the first row";
        browse.Sortcombo1->setCurrentText(QStringLiteral("no such entry"));
        EXPECT_EQ(column(browse, 0), (QStringList{QStringLiteral("R00003"), QStringLiteral("R00001"), QStringLiteral("R00002")}))
            << "the order is kept";
        browse.Showgrid1->Grid1->setCurrentIndex(browse.Showgrid1->Grid1->model()->index(1, 0));
        FormDriver::click(browse.Showgrid1->Command1);
    });
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001"));

    // The query window, then its result list's choice.
    dialogs.expectPick(QStringLiteral("dessetsfmt"), QString(), [&](const ui::PickRequest&) {
        framework::FormEnvironment own = environment;
        own.session = &form->session();
        dessetsfmt window(own);
        window.start();
        FormDriver::showActive(window.form1());
        chooseResult(2, nullptr, &form->session());
        FormDriver::click(window.Okbtn);
    });
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00003"));
    dialogs.expectPick(QStringLiteral("dessetsfmt"), QString(), [&](const ui::PickRequest&) { state.cTradeno = QStringLiteral("NOSHOW    "); });
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001")) << "cancel: the first slip";
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::slips::testing
