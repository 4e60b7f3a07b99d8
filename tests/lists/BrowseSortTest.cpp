// Every browse window of the program, opened by its form's browse button as the menu bar
// opens the form, shows each row's dates and amounts the same under every sort entry
// chosen from its drop-down list, with its rows and columns in sight.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QTimer>

#include "framework/editing/fpointer.h"
#include "tests/lists/ListWindowFixture.h"

namespace orlex::testing {
namespace {

using ui::testing::FormDriver;

struct BrowseCase {
    int pad;
    const char* bar;
    const char* list;
    std::vector<std::pair<const char*, const char*>> tables;  // table, key field
    bool dated = true;  // the list shows a date column
};

const BrowseCase kBrowses[] = {
    {1, "資產增加單管理系統", "lookassetbrs", {{"asset", "astno"}}},
    {1, "資產減損單管理系統", "lookdessetbrs", {{"desset", "tradeno"}}},
    {1, "資產增減值管理系統", "lookasidpbrs", {{"asidpri", "tradeno"}}},
    {1, "資產移轉單管理系統", "lookastranbrs", {{"astran", "tradeno"}}},
    {1, "資產異動單管理系統", "lookasmovebrs", {{"asmove", "tradeno"}}},
    {2, "資產保險單管理系統", "lookriskbrs", {{"as_risk", "rtradeno"}}},
    {2, "資產借出單管理系統", "lookbroutbrs", {{"as_brout", "broutno"}}},
    {2, "資產歸還單管理系統", "lookbkinbrs", {{"as_bkin", "bkinno"}, {"as_brout", "broutno"}}},
    {2, "資產盤點單管理系統", "lookchkasbrs", {{"chkas", "tradeno"}}},
    {2, "資產維修單管理系統", "lookasfixbrs", {{"as_asfix", "tradeno"}}},
    {4, "資產提列折舊管理系統", "lookasdepbrs", {{"asdep", "tradeno"}}},
    {4, "資產攤提作業管理系統", "lookaspricebrs", {{"asprice", "astno"}, {"asset", "astno"}}},
    {5, "傳票分錄設定系統", "lookmodelbrs", {{"model", "modelno"}}, false},
    {5, "資產提列折舊轉帳", "lookastaccbrs", {{"astacc", "astaccno"}}},
    {6, "廠商資料建立系統", "looksupbrs", {{"sup", "supno"}}, false},
};

void PrintTo(const BrowseCase& c, std::ostream* out) { *out << c.list; }

class BrowseSortTest : public ListWindowFixture, public ::testing::WithParamInterface<BrowseCase> {};

// Each row's shown texts by its key (column 1).
QMap<QString, QStringList> shownRows(framework::PickListForm& list) {
    QMap<QString, QStringList> rows;
    QTableView* grid = list.Showgrid1->Grid1;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid->model()->columnCount(); ++c) texts << FormDriver::cellText(grid, r, c);
        rows.insert(texts.value(0).trimmed(), texts);
    }
    return rows;
}

// The rows as the window opens, then under each other sort entry and the first again.
void expectSameRowsUnderEverySort(framework::PickListForm& list, bool dated) {
    ListWindowFixture::expectRowsAndColumnsInSight(list);
    const QMap<QString, QStringList> first = shownRows(list);
    ASSERT_EQ(first.size(), ListWindowFixture::kRows);
    if (dated) {
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const QStringList& row) {
            return row.join(QLatin1Char(' ')).contains(QStringLiteral("112.01.1"));
        })) << "a date shown in the date setting";
    }
    ASSERT_GT(list.Sortcombo1->count(), 1);
    QStringList entries;
    for (int e = 1; e < list.Sortcombo1->count(); ++e) entries << list.Sortcombo1->itemText(e);
    entries << list.Sortcombo1->itemText(0);  // back to the first order after another
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        ASSERT_TRUE(FormDriver::chooseEntry(list.Sortcombo1, entry));
        EXPECT_EQ(shownRows(list), first);
    }
}

TEST_P(BrowseSortTest, EverySortEntryShowsTheRowsAsTheFirstOrderDoes) {
    const BrowseCase& k = GetParam();
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        for (const auto& [table, key] : k.tables) seed(program.session(), table, key);
        bool shown = false;
        openBar(program, workspace, k.pad, QString::fromUtf8(k.bar), [&](framework::stdforms& form) {
            auto* navigator = form.form1()->findChild<framework::fpointer*>();
            ASSERT_NE(navigator, nullptr);
            QTimer::singleShot(0, [&] {
                framework::PickListForm* list = shownList();
                if (!list) return closeModal();
                shown = true;
                EXPECT_EQ(list->formSetName(), QString::fromLatin1(k.list));
                expectSameRowsUnderEverySort(*list, k.dated);
                FormDriver::click(list->Showgrid1->Command2);
            });
            FormDriver::click(navigator->browbtn);
            // A form the bar opened modally closes through its toolbar.
            if (form.form1()->isModal())
                if (auto* close = form.form1()->findChild<QPushButton*>(QStringLiteral("closebtn"))) FormDriver::click(close);
            if (form.form1()->isModal() && !form.releasing()) form.release();
        });
        EXPECT_TRUE(shown) << k.list;
    });
}

INSTANTIATE_TEST_SUITE_P(ProgramBrowseWindows, BrowseSortTest, ::testing::ValuesIn(kBrowses),
                         [](const ::testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.list); });

}  // namespace
}  // namespace orlex::testing
