// The tracking pick lists and browse windows over a few slips: start values, names looked
// up, sorts with their tints, and the quick search past every key.
#include <gtest/gtest.h>

#include "framework/PickListForm.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using framework::PickListForm;
using ui::testing::FormDriver;
using namespace testing;

// Opens pick lists and browse windows from their trackingList definitions, then checks the cells
// the grid shows and the key left in pKeyvalue. A pick list receives a start key, whereas a browse
// window receives the alias of a cursor the test has opened beforehand. The date tests change a
// setting first and open the window afterwards, once for each format. Forms stay alive until the
// fixture is destroyed, even after they have been left.
class TrackingListsTest : public TrackingFormFixture {
protected:
    TrackingListsTest() {
        // The slips are stored as B2, B1, B3, which is neither their number order nor their date
        // order (B3, B1, B2), so an expected order cannot come about by storage alone.
        insert("as_brout", {{"broutno", c("B2")}, {"keeperno", c("K1")}, {"tradedate", day(2024, 3, 1)}, {"rem", c("長備註")}});
        insert("as_brout", {{"broutno", c("B1")}, {"keeperno", c("K9")}, {"tradedate", day(2024, 2, 1)}});
        insert("as_brout", {{"broutno", c("B3")}, {"keeperno", c("K2")}, {"tradedate", day(2024, 1, 1)}});
        insert("as_asfix", {{"tradeno", c("F1")}, {"astno", c("A1")}});
        // A9 is not among the assets, so F2 must still be listed, with a blank asset name.
        insert("as_asfix", {{"tradeno", c("F2")}, {"astno", c("A9")}});
    }
    // Reads the display text of one column from top to bottom. Trimming removes the padding of
    // character fields and lets a cell of blanks compare equal to QString().
    static QStringList keys(PickListForm& form, int column = 0) {
        QStringList shown;
        auto* model = form.Showgrid1->Grid1->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString().trimmed();
        return shown;
    }
    PickListForm* openList(const char* name, const QString& start) {
        // The vector owns the form through a pointer, so the address returned stays valid when
        // later calls make the vector grow.
        lists_.push_back(std::make_unique<PickListForm>(environment, trackingList(QString::fromLatin1(name), session, state)));
        PickListForm* form = lists_.back().get();
        form->start({start, 5, 20});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Destroyed before the members of the base fixture, so the forms go before the session and
    // environment they work with.
    std::vector<std::unique_ptr<PickListForm>> lists_;
};

TEST_F(TrackingListsTest, PickListsStartAtTheValueAndShowNames) {
    PickListForm* all = openList("seekbrout", QString());
    EXPECT_EQ(keys(*all), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
    EXPECT_EQ(keys(*all, 3), (QStringList{QString(), QStringLiteral("王大明"), QStringLiteral("李小華")})) << "a missing custodian is blank";
    // B9 lies past the last number, B3, so no row is left to show. Leaving through Command2 then
    // answers NOSHOW instead of a key.
    PickListForm* beyond = openList("seekbrout", QStringLiteral("B9"));
    EXPECT_TRUE(keys(*beyond).isEmpty());
    FormDriver::click(beyond->Showgrid1->Command2);
    EXPECT_EQ(beyond->pKeyvalue, QStringLiteral("NOSHOW"));
    PickListForm* repairs = openList("seekasfix", QString());
    EXPECT_EQ(keys(*repairs, 2), (QStringList{QStringLiteral("電腦主機"), QString()}));
    // Every name the module offers must lead to a definition with columns, including those no
    // other test opens.
    for (const QString& name : trackingListNames()) EXPECT_FALSE(trackingList(name, session, state).columns.isEmpty()) << name.toStdString();
}

TEST_F(TrackingListsTest, BrowseSortsByNameAndAQuickSearchPastEveryKeyChoosesNothing) {
    // The window shows the rows of this cursor, so the query has to run before openList, which
    // passes on only the alias.
    session.query(browseSql(QStringLiteral("lookbroutbrs")), {}, "brs", nullptr, browseTypes(QStringLiteral("lookbroutbrs")));
    PickListForm* browse = openList("lookbroutbrs", QStringLiteral("brs"));
    EXPECT_EQ(keys(*browse), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}));
    EXPECT_EQ(keys(*browse, 6), (QStringList{QString(), QStringLiteral("長備註"), QString()}));
    ASSERT_TRUE(FormDriver::chooseEntry(browse->Sortcombo1, QStringLiteral("人員姓名")));
    // B2 (王, 4 strokes) stands before B3 (李, 7 strokes) as in Big5. By code points 李 (U+674E)
    // would come before 王 (U+738B).
    EXPECT_EQ(keys(*browse), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}))
        << "the slip without a custodian name comes first";
    EXPECT_EQ(keys(*browse, 3).first(), QString());
    // The quick search follows the chosen sort, so the order goes back to the slip number before a
    // number is typed.
    ASSERT_TRUE(FormDriver::chooseEntry(browse->Sortcombo1, QStringLiteral("出借單號")));
    FormDriver::focus(browse->Quickseek1);
    // ZZ lies past all the slip numbers. Confirming with Command1 must then give a blank key, not
    // the last row's.
    FormDriver::type(QStringLiteral("ZZ"));
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse->Quickseek1);
    FormDriver::click(browse->Showgrid1->Command1);
    EXPECT_TRUE(browse->pKeyvalue.trimmed().isEmpty());
}

TEST_F(TrackingListsTest, DateKeysSortAndSearchByTheirTextInTheDateFormat) {
    // An early year with a late month separates the two orders: as 12/05/2023 this slip sorts last
    // by text, though it is the earliest by calendar.
    insert("as_brout", {{"broutno", c("B4")}, {"keeperno", c("K1")}, {"tradedate", day(2023, 12, 5)}});
    struct Case {
        const char* mark31;
        const char* order;
        const char* typed;
        const char* found;
    };
    // With "0" the year is counted from 1911, so 2024 shows as 113 and typing 113.03 finds B2 of 1
    // March 2024.
    const Case cases[] = {
        {"1", "B3 B1 B2 B4", "12", "B4"},       // 01/01/2024 ... 12/05/2023
        {"2", "B4 B3 B1 B2", "2024/02", "B1"},  // year first: calendar order
        {"0", "B4 B3 B1 B2", "113.03", "B2"},
    };
    for (const Case& k : cases) {
        setMark(31, QString::fromLatin1(k.mark31));
        // The previous case left a cursor under this alias; it is closed and queried again after
        // the mark has changed.
        session.close("brs");
        session.query(browseSql(QStringLiteral("lookbroutbrs")), {}, "brs", nullptr, browseTypes(QStringLiteral("lookbroutbrs")));
        PickListForm* browse = openList("lookbroutbrs", QStringLiteral("brs"));
        ASSERT_TRUE(FormDriver::chooseEntry(browse->Sortcombo1, QStringLiteral("出借日期")));
        EXPECT_EQ(keys(*browse).join(QLatin1Char(' ')), QString::fromLatin1(k.order)) << k.mark31;
        FormDriver::focus(browse->Quickseek1);
        FormDriver::type(QString::fromLatin1(k.typed));
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse->Quickseek1);
        const QModelIndex at = browse->Showgrid1->Grid1->currentIndex();
        ASSERT_TRUE(at.isValid()) << k.mark31;
        EXPECT_EQ(at.column(), 1) << "the sort column";
        // The search moves the grid's current cell, so its row is turned back into a slip number
        // through column 0. An index out of range gives an empty string here and fails the
        // comparison.
        EXPECT_EQ(keys(*browse).value(at.row()), QString::fromLatin1(k.found)) << k.mark31;
        FormDriver::click(browse->Showgrid1->Command2);
    }
}

TEST_F(TrackingListsTest, TheRepairPickListChoosesByTheAssetNameNotTheNumber) {
    PickListForm* repairs = openList("seekasfix", QString());
    // Both double clicks go to the same open form, so the first must leave it open for the second
    // to choose F1.
    FormDriver::doubleClickCell(repairs->Showgrid1->Grid1, 0, 1);
    EXPECT_TRUE(repairs->form1()->isVisible()) << "the asset number does not choose";
    FormDriver::doubleClickCell(repairs->Showgrid1->Grid1, 0, 2);
    EXPECT_FALSE(repairs->form1()->isVisible());
    EXPECT_EQ(repairs->pKeyvalue.trimmed(), QStringLiteral("F1"));
}

}  // namespace
}  // namespace orlex::tracking

namespace orlex::tracking {
namespace {

using framework::PickListForm;
using ui::testing::FormDriver;
using namespace testing;

// Dates found on the lending slip show in the date setting beside the return's own date,
// and an amount found on the asset through the amount mask.
TEST_F(TrackingListsTest, LookedUpDatesAndAmountsFollowTheSettings) {
    // The return R1 reaches this slip through broutno: the lending date and the due date come from
    // here, the return date from its own row.
    insert("as_brout", {{"broutno", c("L1")}, {"tradedate", day(2023, 11, 1)}, {"bkindate", day(2023, 11, 30)}});
    insert("as_bkin", {{"bkinno", c("R1")}, {"broutno", c("L1")}, {"datadate", day(2023, 11, 9)}});
    // The amount checked below is not on this slip: it is the getcost 30000 of asset A1, shown as
    // 30,000.
    insert("as_risk", {{"rtradeno", c("S1")}, {"astno", c("A1")}, {"datadate", day(2023, 11, 2)}});
    struct Case {
        char dateType;
        QStringList dates;  // 借出日期, 預計歸還期, 歸還日期
    };
    const Case cases[] = {
        {'0', {QStringLiteral("112.11.01"), QStringLiteral("112.11.30"), QStringLiteral("112.11.09")}},
        {'2', {QStringLiteral("2023/11/01"), QStringLiteral("2023/11/30"), QStringLiteral("2023/11/09")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("date type ") + k.dateType);
        state.switches.dateType = k.dateType;
        PickListForm* returns = openList("seekbkin", QString());
        QStringList shown;
        // The columns are read in the order of Case::dates, from row 0, the only return stored.
        for (int column : {2, 3, 4}) shown << FormDriver::cellText(returns->Showgrid1->Grid1, 0, column);
        EXPECT_EQ(shown, k.dates);
        FormDriver::click(returns->Showgrid1->Command2);
        PickListForm* insurance = openList("seekrisk", QString());
        // The insurance date differs from the lending date only in its day, so the month part is
        // reused: "112.11." has 7 characters, "2023/11/" has 8, and "02" is added to either.
        EXPECT_EQ(FormDriver::cellText(insurance->Showgrid1->Grid1, 0, 1), k.dates.at(0).left(k.dateType == '0' ? 7 : 8) + QStringLiteral("02"));
        EXPECT_EQ(FormDriver::cellText(insurance->Showgrid1->Grid1, 0, 4).trimmed(), QStringLiteral("30,000"));
        FormDriver::click(insurance->Showgrid1->Command2);
    }
}

}  // namespace
}  // namespace orlex::tracking
