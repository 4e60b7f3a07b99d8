// The lite table button on the lite stand-in over the area-row fixture in both modes:
// its display from the area row, the change of table across areas, clearing, set-up
// selection and the English texts.
#include <QPushButton>

#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/core/TableStore.h"
#include "pos/testing/LiteTableStandIn.h"
#include "pos/testing/fixture/PosTables.h"
#include "pos/tests/PosTestFixture.h"
#include "pos/tests/TouchHold.h"
#include "pos/widgets/ClickSurface.h"

namespace orlex::pos::testing {
namespace {

// The bool parameter picks the source the button works on, false for the local tables and true for
// the server. The fixture fills both alike, so one set of expectations serves both runs.
class LiteTableTest : public PosTestFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Only the local tables are built here, and checked with EXPECT because the ASSERT macros
    // return from their function, which a constructor does not allow. The server tables wait for
    // SetUp.
    LiteTableTest() {
        std::string error;
        EXPECT_TRUE(PosTables::buildLiteLocal(dir.path() + QStringLiteral("/lite"), session, &error)) << error;
    }
    void SetUp() override {
        PosTestFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so without this check the
        // server build would still run.
        if (IsSkipped()) return;
        std::string error;
        ASSERT_TRUE(PosTables::buildLiteServer(odbc, &error)) << error;
    }
    bool server() const { return GetParam(); }
    // The source is an argument, not the test parameter, so that helpers can write to both sides.
    TableStore store(bool s) { return TableStore(session, &odbc, s, true); }
    // Rows a test needs at start must be written before this call. The shown area is fixed to A,
    // hence the table numbers A2, A3 and so on.
    void open() {
        TableHostState initial;
        initial.psqlquery = server();
        initial.pnowareano = QStringLiteral("A");
        host_ = std::make_unique<LiteTableStandIn>(env, session, dialogs, initial);
        host_->start();
        ui::testing::FormDriver::showActive(host_->form1());
    }
    // Writes the same values to both sources. It updates an existing area row: anything but one
    // changed row fails. A failed ASSERT leaves only this helper, and the test goes on.
    void setTable(const char* area, long n, const char* ttime, long tmqty, const char* tamo) {
        for (bool s : {false, true}) {
            const TableWrite w = store(s).setAreaTable(QString::fromLatin1(area), n, QString::fromLatin1(ttime), tmqty,
                                                       *text::Decimal::parse(tamo));
            ASSERT_TRUE(w.ok && w.rows == 1) << w.error;
        }
    }
    // Reads only the source under test. An area without a row gives an empty record.
    db::Record areaRow(const char* area) {
        const TableRows r = store(server()).areaRow(QString::fromLatin1(area));
        return r.first() ? *r.first() : db::Record();
    }
    void addOrder(const char* tradeno, const char* deskno) {
        for (bool s : {false, true})
            ASSERT_TRUE(store(s).insert("toutp", {"tradeno", "deskno"},
                                        {db::Value::character(tradeno), db::Value::character(deskno)}).ok);
    }
    // The key is trimmed in the query, so padding in the stored tradeno does not matter. An order
    // that is not found gives an empty string.
    QString deskOf(const char* tradeno) {
        const TableRows all = store(server()).select("toutp", "LTRIM(RTRIM(tradeno)) = ?", {db::Value::character(tradeno)});
        return all.first() ? rowText(*all.first(), "deskno") : QString();
    }
    kvtablebtn* button(long n) { return host_->button(n); }
    // The expectation is a regular expression, so the text is escaped; otherwise the question mark
    // in a prompt would act as a quantifier.
    void expectMessage(char kind, const QString& text, int answer = 1) {
        messages.expect(QLatin1Char(kind), QRegularExpression::escape(text), answer);
    }
    bool timerOn() { return host_->timer1()->isActive(); }

    std::unique_ptr<LiteTableStandIn> host_;
};

TEST_P(LiteTableTest, TheButtonIsPaintedFromTheAreaRowAfterTheOrderForm) {
    open();
    EXPECT_EQ(button(2)->tbinpno->text(), QStringLiteral("0人"));
    EXPECT_TRUE(button(2)->tbnowcond->text().isEmpty());
    EXPECT_EQ(button(2)->tableColour(), host_->colours().empty);
    // At 12:00 a start of 11:15 is 45 minutes ago: 45 / 90 * 130 = 65. A start of 09:45 gives 135
    // / 90 * 130 = 195, so the bar is not capped at 130.
    struct Case {
        long n;
        const char* start;
        int width;  // of 130
    } cases[] = {{3, "11:15", 65}, {4, "09:45", 195}};
    for (const Case& k : cases) {
        // The handler plays the order form and seats the guests while the dialog is open. The
        // button can show them only by reading the area row again afterwards.
        dialogs.expect(QStringLiteral("output4"), [this, k](const auto& call, QVariantMap&) {
            EXPECT_EQ(call.arguments, (QVariantList{5, 1, QStringLiteral("A%1").arg(k.n), QStringLiteral("12:00"),
                                                    QStringLiteral("A"), QStringLiteral("A01"), 0}));
            setTable("A", k.n, k.start, 4, "850");
        });
        // Stopped first, so that the timer check below proves the click started it again.
        host_->timer1()->stop();
        EXPECT_TRUE(button(k.n)->click());
        EXPECT_EQ(button(k.n)->tbinpno->text(), QStringLiteral("4人$850"));
        EXPECT_EQ(button(k.n)->tbnowcond->text(), QStringLiteral("用餐中"));
        EXPECT_EQ(button(k.n)->tableColour(), host_->colours().use);
        EXPECT_EQ(button(k.n)->timebar->width(), k.width) << k.start;  // 45 and 135 of 90 minutes
        EXPECT_TRUE(timerOn());
    }
}

TEST_P(LiteTableTest, AChangeAcrossAreasMovesTheThreeColumns) {
    setTable("A", 3, "11:00", 4, "850.5");
    addOrder("T9", "A3");
    open();
    // Table 2 has no order, so the click warns and drops the mode to 0; the mode must be set again
    // for the next try.
    host_->tables().pcmdtype = 3;
    expectMessage('W', QStringLiteral("本桌無點餐資料,不須執行換桌作業!"));
    EXPECT_TRUE(button(2)->click());
    EXPECT_EQ(host_->tables().pcmdtype, 0);
    host_->tables().pcmdtype = 3;
    host_->timer1()->stop();
    // The first click on a table with an order only marks it as the source. The timer stays
    // stopped until the change is finished.
    EXPECT_TRUE(button(3)->click());
    EXPECT_EQ(button(3)->border(), TableBorder::Selected);
    EXPECT_FALSE(timerOn());
    // A dining destination is refused; the source stays for the next click.
    expectMessage('W', QStringLiteral("本桌不是空桌,無法執行換桌作業,請重新點選"));
    EXPECT_TRUE(button(3)->click());
    EXPECT_EQ(host_->tables().poldpkno, 3);
    // Only the mode is set again; the source is still table 3, held in poldpkno.
    host_->tables().pcmdtype = 3;
    button(5)->pnowtableno = QStringLiteral("B5");  // a table of area B shown here
    expectMessage('Y', QStringLiteral("確定換桌至B5?"), 6);
    expectMessage('S', QStringLiteral("換桌完成!"));
    EXPECT_TRUE(button(5)->click());
    EXPECT_EQ(deskOf("T9"), QStringLiteral("B5"));
    // The column names end in the table number, so the values go from the columns ending in 3 in
    // row A to those ending in 5 in row B.
    const db::Record a = areaRow("A"), b = areaRow("B");
    EXPECT_TRUE(rowText(a, "ttime3").isEmpty());
    EXPECT_EQ(rowLong(a, "tmqty3"), 0);
    EXPECT_EQ(rowText(b, "ttime5"), QStringLiteral("11:00"));
    EXPECT_EQ(rowLong(b, "tmqty5"), 4);
    EXPECT_EQ(rowNumber(b, "tamo5"), *text::Decimal::parse("850.5"));
    EXPECT_EQ(button(3)->border(), TableBorder::None);  // the source lies in the shown area
    EXPECT_EQ(button(3)->timebar->width(), 0);
    EXPECT_EQ(host_->tables().pcmdtype, 0);
    EXPECT_TRUE(timerOn());
}

TEST_P(LiteTableTest, ClearingAndSetUpSelection) {
    open();
    host_->tables().pcmdtype = 1;
    // Each chosen number is added with a comma before it, giving ",3,12". The repeated touch of
    // table 3 below warns and leaves the list as it is.
    for (long n : {3L, 12L}) EXPECT_TRUE(button(n)->click());
    expectMessage('W', QStringLiteral("本桌已選入,不必重覆選取"));
    EXPECT_TRUE(button(3)->click());
    EXPECT_EQ(host_->tables().ppklist, QStringLiteral(",3,12"));
    EXPECT_FALSE(timerOn());
    // Set-up is switched on per button and holds one table at a time: choosing 2 takes the border
    // off 1. The blue clearing mark on table 3 is left alone.
    for (long n : {1L, 2L}) button(n)->prunmode = 1;
    EXPECT_TRUE(button(1)->click());
    EXPECT_TRUE(button(2)->click());
    EXPECT_EQ(button(1)->border(), TableBorder::None);
    EXPECT_EQ(button(2)->border(), TableBorder::Setup);
    EXPECT_EQ(borderPainted(button(2)), QColor(255, 0, 0));
    EXPECT_EQ(borderPainted(button(3)), QColor(0, 0, 255));
    EXPECT_EQ(host_->tables().pprepkno, 2);
}

TEST_P(LiteTableTest, AModeButtonTakesTheSelectionOffThePlan) {
    open();
    // Taken before any selection, as the colour the borders must return to.
    const QColor plain = borderPainted(button(3));
    const auto mode = [this](int m) {
        return ui::testing::FormDriver::click(host_->form1()->findChild<QPushButton*>(QStringLiteral("mode%1").arg(m)));
    };
    ASSERT_TRUE(mode(1));
    // These touches go through execbtn with the form driver, not through the button's own click()
    // as in the tests above.
    for (long n : {3L, 12L}) ui::testing::FormDriver::click(button(n)->execbtn);
    EXPECT_EQ(borderPainted(button(3)), QColor(0, 0, 255));
    ASSERT_TRUE(mode(3));
    for (long n : {3L, 12L}) EXPECT_EQ(borderPainted(button(n)), plain) << n;
    EXPECT_TRUE(host_->tables().ppklist.isEmpty());
    EXPECT_TRUE(timerOn());
}

TEST_P(LiteTableTest, EnglishTexts) {
    env.host.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    // Written before opening, since the order form handler below changes nothing; the caption must
    // come from this row.
    setTable("A", 3, "11:00", 2, "100");
    open();
    dialogs.expect(QStringLiteral("output4"), [](const auto&, QVariantMap&) {});
    EXPECT_TRUE(button(3)->click());
    EXPECT_EQ(button(3)->tbnowcond->text(), QStringLiteral("Dine In"));
    // Table 3 has guests in its area row but no order was added for it, so the refusal depends on
    // the order and not on the seating.
    host_->tables().pcmdtype = 3;
    expectMessage('W', QStringLiteral("This table without order item,not required to perform change table!"));
    EXPECT_TRUE(button(3)->click());
    host_->tables().pcmdtype = 1;
    EXPECT_TRUE(button(4)->click());
    expectMessage('W', QStringLiteral("This table has been selected,do not have to repeat the selected"));
    EXPECT_TRUE(button(4)->click());
}

// The generator names the two runs Local and Server in the test output in place of an index.
INSTANTIATE_TEST_SUITE_P(Sources, LiteTableTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

}  // namespace
}  // namespace orlex::pos::testing
