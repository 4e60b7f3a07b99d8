// The slips' query window, pick lists, result lists and browse windows over stored slips:
// the criteria's enabling rule and OK precedence, the lists' columns and order, and the
// reduction form positioned on what they hand back.
#include "slips/forms/tests/SlipFormFixture.h"

#include "framework/PickListForm.h"
#include "platform/text/DateFunctions.h"
#include "slips/forms/SlipLists.h"
#include "slips/forms/desset.h"
#include "slips/forms/SlipQuery.h"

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
    std::unique_ptr<SlipQuery> query(SlipQuery::Member member = SlipQuery::Member::Reduction) {
        auto window = std::make_unique<SlipQuery>(environment, member);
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
            ASSERT_TRUE(FormDriver::clickCell(list.Showgrid1->Grid1, row, 0));
            FormDriver::click(list.Showgrid1->Command1);
        });
    }
};

TEST_F(SlipListsTest, QueryCriteriaExcludeEachOtherAsTheyAreLeft) {
    reductions();
    auto w = query();
    EXPECT_EQ(w->form1()->windowTitle(), QStringLiteral("資產減損系統查詢視窗"));
    EXPECT_EQ(w->DateFrom->text(), dateText(2023, 12, 5)) << "the earliest stored date";
    EXPECT_EQ(w->DateTo->text(), dateText(2024, 2, 10));
    struct Case {
        const char* what;
        QLineEdit* box;
        QString typed;
        std::vector<bool> enabled;  // number, asset, from, to
    };
    const Case cases[] = {
        {"number", w->Number->Text1, QStringLiteral("R9"), {true, false, false, false}},
        {"number emptied", w->Number->Text1, QString(), {true, true, true, true}},
        {"asset", w->Codes[0]->Text1, QStringLiteral("A1"), {false, true, false, false}},
        {"asset emptied", w->Codes[0]->Text1, QString(), {true, true, true, true}},
        {"to-date", w->DateTo, dateText(2024, 1, 31), {false, false, true, true}},
        {"to-date emptied", w->DateTo, QString(), {true, true, true, true}},
    };
    for (const Case& k : cases) {
        enter(k.box, k.typed);
        const std::vector<bool> enabled{w->Number->isEnabled(), w->Codes[0]->isEnabled(), w->DateFrom->isEnabled(),
                                        w->DateTo->isEnabled()};
        EXPECT_EQ(enabled, k.enabled) << k.what;
    }
    messages.verifyAllConsumed();
}

TEST_F(SlipListsTest, OkTakesTheNumberThenTheAssetWithinTheDatesThenTheDates) {
    reductions();
    {
        auto w = query();
        enter(w->Number->Text1, QStringLiteral("ZZ"));  // not on file: handed over silently
        FormDriver::click(w->Okbtn);
        EXPECT_EQ(state.cTradeno, QStringLiteral("ZZ        "));
    }
    {
        auto w = query();
        enter(w->Codes[0]->Text1, QStringLiteral("A1"));
        EXPECT_EQ(w->CodeNames[0]->text(), QStringLiteral("電腦主機"));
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
        enter(w->DateTo, to);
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
    EXPECT_EQ(w->DateFrom->text().trimmed().remove(QLatin1Char('/')).remove(QLatin1Char('.')), QString());
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    messages.expect(QLatin1Char('W'), QStringLiteral("資料不在檔內"), kOk);
    enter(w->Codes[0]->Text1, QStringLiteral("ZZ"));
    messages.verifyAllConsumed();
    EXPECT_EQ(w->CodeNames[0]->text(), QString());
    messages.expect(QLatin1Char('S'), QStringLiteral("查無此資料"), kOk);
    FormDriver::click(w->Okbtn);
    messages.verifyAllConsumed();
}

// The other three members: their caption, the checked number, their codes in order, and
// a code query that leaves the dates out.
TEST_F(SlipListsTest, EveryMemberFindsByItsNumberItsCodesOrItsDates) {
    using M = SlipQuery::Member;
    insert("company", {{"titleno", c("C1")}, {"titlename", c("本公司")}});
    insert("sup", {{"supno", c("S1")}, {"supname", c("大同")}});
    insert("keeper", {{"keeperno", c("K1")}, {"keepname", c("王小明")}});
    struct Slip {
        const char* number;
        int month;
        const char* code;  // asset, company, or the custodian of a quantity change
    };
    const Slip slips[] = {{"N00001", 3, "A1"}, {"N00002", 1, ""}, {"N00003", 2, "A1"}};
    struct Case {
        M member;
        const char* table;
        const char* field;   // where a slip keeps its code
        QString caption;
        int code;            // which code box is filled
        const char* typed;   // its value (the first slip's code)
        QString name;        // shown beside it
    };
    const Case cases[] = {
        {M::ValueChange, "asidpri", "astno", QStringLiteral("資產資料建立管理系統查詢視窗"), 0, "A1", QStringLiteral("電腦主機")},
        {M::Transfer, "astran", "titleno", QStringLiteral("資產移轉單系統查詢視窗"), 0, "C1", QStringLiteral("本公司")},
        {M::Quantity, "asmove", "keeperno", QStringLiteral("資產異動單系統查詢視窗"), 2, "K1", QStringLiteral("王小明")},
    };
    const auto listed = [this](QStringList* numbers, const QString& list) {
        dialogs.expectPick(list, QString(), [this, numbers](const ui::PickRequest&) {
            db::Cursor* found = session.selected();
            for (found->goTop(); !found->eof(); found->skip()) *numbers << QString::fromStdString(found->value("tradeno").text()).trimmed();
            state.cTradeno = numbers->value(0);
        });
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        for (const Slip& slip : slips) {
            const std::string code = std::string_view(slip.code) == "A1" ? k.typed : "";
            insert(k.table, {{"tradeno", c(slip.number)}, {"datadate", day(2024, slip.month, 1)}, {k.field, c(code.c_str())}});
        }
        const QString result = QStringLiteral("look") + QString::fromLatin1(k.table);
        {
            auto w = query(k.member);
            EXPECT_EQ(w->form1()->windowTitle(), k.caption);
            messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
            enter(w->Number->Text1, QStringLiteral("ZZ"));
            messages.verifyAllConsumed();
            FormDriver::click(w->Okbtn);
            EXPECT_EQ(state.cTradeno, QStringLiteral("ZZ        ")) << "handed over after the message";
        }
        {
            auto w = query(k.member);
            w->DateFrom->setText(dateText(2024, 2, 1));  // the code query leaves the dates out
            w->DateTo->setText(dateText(2024, 2, 1));
            enter(w->Codes[k.code]->Text1, QString::fromLatin1(k.typed));
            EXPECT_EQ(w->CodeNames[k.code]->text(), k.name);
            std::vector<bool> enabled;
            for (QWidget* box : {static_cast<QWidget*>(w->Number), static_cast<QWidget*>(w->DateFrom)}) enabled.push_back(box->isEnabled());
            for (framework::fgetkey* code : w->Codes) enabled.push_back(code->isEnabled());
            std::vector<bool> expected(2 + w->Codes.size(), false);
            expected[2 + k.code] = true;
            EXPECT_EQ(enabled, expected) << "only the filled code stays enabled";
            QStringList numbers;
            listed(&numbers, result);
            FormDriver::click(w->Okbtn);
            EXPECT_EQ(numbers, (QStringList{QStringLiteral("N00001"), QStringLiteral("N00003")}));
            EXPECT_EQ(state.cTradeno, QStringLiteral("N00001"));
        }
        {
            auto w = query(k.member);
            EXPECT_EQ(w->DateFrom->text(), dateText(2024, 1, 1));
            EXPECT_EQ(w->DateTo->text(), dateText(2024, 3, 1));
            w->DateTo->setText(dateText(2024, 2, 1));
            QStringList numbers;
            listed(&numbers, result);
            FormDriver::click(w->Okbtn);
            EXPECT_EQ(numbers, (QStringList{QStringLiteral("N00002"), QStringLiteral("N00003")}));
        }
        dialogs.verifyAllConsumed();
    }
    // The quantity change tries supplier, department, custodian in that order.
    insert("asmove", {{"tradeno", c("N00009")}, {"supno", c("S1")}, {"keeperno", c("K1")}});
    auto w = query(M::Quantity);
    w->Codes[2]->Text1->setText(QStringLiteral("K1"));
    w->Codes[0]->Text1->setText(QStringLiteral("S1"));
    QStringList numbers;
    listed(&numbers, QStringLiteral("lookasmove"));
    FormDriver::click(w->Okbtn);
    EXPECT_EQ(numbers, QStringList{QStringLiteral("N00009")});
    // The transfer's buttons carry captions.
    EXPECT_EQ(query(M::Transfer)->Okbtn->text(), QStringLiteral("查詢"));
    dialogs.verifyAllConsumed();
}

TEST_F(SlipListsTest, EachResultListChoosesOnItsSecondColumn) {
    struct Case {
        const char* list;
        const char* table;
        int second;  // the other column that chooses
    };
    const Case cases[] = {{"lookdesset", "desset", 1}, {"lookasidpri", "asidpri", 1}, {"lookastran", "astran", 2}, {"lookasmove", "asmove", 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        insert(k.table, {{"tradeno", c("N00001")}});
        insert(k.table, {{"tradeno", c("N00002")}});
        ASSERT_NE(session.query(std::string("SELECT * FROM ") + k.table + " ORDER BY tradeno", {}, "found"), nullptr);
        framework::PickListForm list(environment, slipList(QString::fromLatin1(k.list), session, state));
        list.start({QString(), 5, 20});
        FormDriver::showActive(list.form1());
        state.cTradeno.clear();
        for (int column = 1; column < k.second; ++column) FormDriver::doubleClickCell(list.Showgrid1->Grid1, 1, column);
        EXPECT_EQ(state.cTradeno, QString()) << "a column before the chooser does not choose";
        FormDriver::doubleClickCell(list.Showgrid1->Grid1, 1, k.second);
        EXPECT_EQ(state.cTradeno.trimmed(), QStringLiteral("N00002"));
        session.close("found");
    }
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
    // Mark 201 "0": the asset's amounts through the amount mask, whole numbers; empty for a
    // missing asset.
    framework::PickListForm pick(environment, slipList(QStringLiteral("seekasidpri"), session, state));
    pick.start({QString(), 5, 20});
    EXPECT_EQ(state.cAmodec, QStringLiteral("0"));
    EXPECT_EQ(column(pick, 2), (QStringList{QStringLiteral("電腦主機"), QString()})) << "no asset row: empty";
    EXPECT_EQ(column(pick, 5), (QStringList{QStringLiteral("1,000"), QString()}));
    EXPECT_EQ(column(pick, 8), (QStringList{QStringLiteral("1,200"), QString()}));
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
        ASSERT_TRUE(FormDriver::chooseEntry(browse.Sortcombo1, QStringLiteral("減損日期")));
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
        FormDriver::typeOver(browse.Sortcombo1, QStringLiteral("no such entry"));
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
        SlipQuery window(own, SlipQuery::Member::Reduction);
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
