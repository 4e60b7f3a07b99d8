// The five tracking query windows over one set of slips: what each lists for its criteria,
// the typed number's precedence, empty results, and the answers handed back.
#include <gtest/gtest.h>

#include "tracking/forms/TrackingQueries.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using Member = TrackingQuery::Member;
using namespace testing;

class TrackingQueriesTest : public TrackingFormFixture {
protected:
    TrackingQueriesTest() {
        insert("as_risk", {{"rtradeno", c("I2")}, {"astno", c("A1")}, {"datadate", day(2024, 1, 10)},
                           {"rbdate", day(2024, 1, 1)}, {"redate", day(2024, 12, 31)}});
        insert("as_risk", {{"rtradeno", c("I1")}, {"astno", c("A15")}, {"datadate", day(2024, 2, 10)},
                           {"rbdate", day(2024, 3, 1)}, {"redate", day(2025, 2, 28)}});
        insert("as_brout", {{"broutno", c("B2")}, {"keeperno", c("K1")}, {"tradedate", day(2024, 3, 15)}});
        insert("as_brout", {{"broutno", c("B1")}, {"keeperno", c("K2")}, {"tradedate", day(2024, 3, 15)}});
        insert("as_brout", {{"broutno", c("B3")}, {"keeperno", c("K1")}, {"tradedate", day(2024, 3, 1)}});
        insert("as_bkin", {{"bkinno", c("R1")}, {"broutno", c("B1")}, {"datadate", day(2024, 1, 5)}});
        insert("as_bkin", {{"bkinno", c("R2")}, {"broutno", c("B2")}, {"datadate", day(2024, 3, 15)}});
        insert("as_asfix", {{"tradeno", c("F1")}, {"astno", c("A1")}, {"baddate", day(2023, 5, 1)}});
        insert("as_asfix", {{"tradeno", c("F2")}, {"astno", c("A2")}, {"baddate", day(2024, 3, 15)}});
        insert("chkas", {{"tradeno", c("S1")}, {"datadate", day(2024, 3, 1)}});
    }
    // Runs a member's query with `fill` setting its criteria; returns "listed rows -> answer",
    // the list (when one opens) answering `listAnswer`.
    std::string query(Member member, const std::function<void(TrackingQuery&)>& fill, const QString& listAnswer = QString(),
                      const char* list = nullptr) {
        TrackingQuery window(environment, member);
        window.start();
        fill(window);
        std::string listed = "-";
        if (list)
            dialogs.expectPick(QString::fromLatin1(list), listAnswer, [&](const ui::PickRequest&) {
                listed.clear();
                db::Cursor* rows = session.selected();
                for (rows->goTop(); !rows->eof(); rows->skip()) listed += (listed.empty() ? "" : ",") + orlex::text::rtrim(rows->value(0).text());
            });
        EXPECT_TRUE(window.confirm());
        dialogs.verifyAllConsumed();
        return listed + " -> " + window.answer().toStdString();
    }
    static void set(QLineEdit* box, const char* value) { box->setText(QString::fromUtf8(value)); }
};

TEST_F(TrackingQueriesTest, EachMemberListsItsCriteriaAndATypedNumberWins) {
    const auto none = [](TrackingQuery&) {};
    // A typed number is handed back padded, whatever else is filled.
    EXPECT_EQ(query(Member::Lending, [](TrackingQuery& w) { set(w.Number->Text1, "B1"); set(w.Code->Text1, "K1"); }),
              "- -> B1        ");
    EXPECT_EQ(query(Member::Insurance, [](TrackingQuery& w) { set(w.Number->Text1, "I1"); }), "- -> I1        ");
    EXPECT_EQ(state.cRtradeno, QStringLiteral("I1        "));
    // Lending: the dates of today, in stored order; with a custodian joined to them.
    EXPECT_EQ(query(Member::Lending, none, QStringLiteral("B1"), "lookbrout"), "B2,B1 -> B1");
    EXPECT_EQ(query(Member::Lending, [](TrackingQuery& w) { set(w.Code->Text1, "K1"); set(w.DateFrom, ""); },
                    QStringLiteral("B2"), "lookbrout"),
              "B2,B3 -> B2");
    // Return: by lending number whatever the dates; else by return date.
    EXPECT_EQ(query(Member::Return, [](TrackingQuery& w) { set(w.Code->Text1, "B1"); }, QStringLiteral("R1"), "lookbkin"),
              "R1 -> R1");
    EXPECT_EQ(query(Member::Return, none, QStringLiteral("NOSHOW"), "lookbkin"), "R2 -> NOSHOW");
    // Repair: by asset whatever the dates; else by fault date.
    EXPECT_EQ(query(Member::Repair, [](TrackingQuery& w) { set(w.Code->Text1, "A1"); }, QStringLiteral("F1"), "lookasfix"),
              "F1 -> F1");
    EXPECT_EQ(query(Member::Repair, none, QStringLiteral("F2"), "lookasfix"), "F2 -> F2");
    // Stock-take: nothing in range is told and hands back a blank number.
    messages.expect(QLatin1Char('S'), QStringLiteral("查無此資料"), kOk);
    EXPECT_EQ(query(Member::StockTake, none), "- ->           ");
    messages.verifyAllConsumed();
    EXPECT_EQ(query(Member::StockTake, [](TrackingQuery& w) { set(w.DateFrom, "113.03.01"); }, QStringLiteral("S1"), "lookchkas"),
              "S1 -> S1");
}

TEST_F(TrackingQueriesTest, InsurancePeriodRules) {
    const auto period = [this](const char* from, const char* to, bool end) {
        return query(
            Member::Insurance,
            [&](TrackingQuery& w) {
                set(w.PeriodFrom, from);
                set(w.PeriodTo, to);
                w.PeriodEnd->button(end ? 1 : 0)->setChecked(true);
            },
            QString(), "lookrisk");
    };
    EXPECT_EQ(period("113.02.01", "", false), "I1,I2 ->           ") << "no end: the range is ignored; a missing asset listed";
    EXPECT_EQ(period("", "113.02.01", false), "I2 ->           ") << "no start: an upper bound only";
    EXPECT_EQ(period("114.01.01", "114.12.31", true), "I1 ->           ") << "終止日 applies to redate";
    EXPECT_EQ(period("113.02.01", "113.12.31", false), "I1 ->           ");
}

TEST_F(TrackingQueriesTest, CancelEmptyListsAndTheRepairAnswer) {
    const auto nothing = [](TrackingQuery& w) {
        set(w.DateFrom, "119.01.01");
        set(w.DateTo, "119.01.31");
    };
    EXPECT_EQ(query(Member::Lending, nothing, QString(), "lookbrout"), " ->           ");
    EXPECT_EQ(query(Member::Return, nothing, QStringLiteral("NOSHOW"), "lookbkin"), " -> NOSHOW");
    // The repair window keeps the slip the repair form showed when the list hands back none.
    db::Cursor* shown = session.use("as_asfix");
    shown->setOrder("asfixn");
    shown->goBottom();
    messages.expect(QLatin1Char('W'), QStringLiteral("資料不在檔內"), kOk);
    EXPECT_EQ(query(Member::Repair, nothing, QString(), "lookasfix"), " -> F2        ");
    messages.verifyAllConsumed();
    EXPECT_EQ(query(Member::Repair, nothing, QStringLiteral("NOSHOW"), "lookasfix"), " -> NOSHOW");
    // Cancel: "NOSHOW" and four blanks; the insurance window "NOSHOW".
    TrackingQuery lending(environment, Member::Lending);
    lending.start();
    lending.cancelled();
    EXPECT_EQ(state.cTradeno, QStringLiteral("NOSHOW    "));
    TrackingQuery insurance(environment, Member::Insurance);
    insurance.start();
    insurance.cancelled();
    EXPECT_EQ(state.cRtradeno, QStringLiteral("NOSHOW"));
}

}  // namespace
}  // namespace orlex::tracking
