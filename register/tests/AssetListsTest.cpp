// The asset windows over the real containers: the query's criteria over a small register,
// the query window's hand-back, the pick list's names and the browse window's sorts.
#include <gtest/gtest.h>

#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/AssetCriteria.h"
#include "register/forms/AssetLists.h"
#include "register/forms/asetsfmt.h"

namespace orlex::assets {
namespace {

using framework::PickListForm;
using ui::testing::FormDriver;

// Dereferences what `make` returns without checking it, so callers must pass a real calendar date.
text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }

// All tests run on the same four assets, and rows are read back in order, so a row added or
// changed here shifts the expected lists in each test.
class AssetListsTest : public framework::testing::ContainerFormFixture {
protected:
    // Each asset after the first lacks something on purpose: A002 has no acquisition date and a
    // category, K9, that astkind does not hold; A003 has no creation date; A004 has no category.
    AssetListsTest() {
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("usecond", {{"condno", c("1")}, {"condname", c("使用中")}});
        asset("A001", "Notebook 筆電", "20240101", "20230105", "K1", "");
        asset("A002", "notebook", "20240201", "", "K9", "secret");
        asset("A003", "辦公桌", "", "20220301", "K1", "");
        asset("A004", "會議桌 大型", "20240310", "20240301", "", "");
    }
    void asset(const char* no, const char* name, const char* created, const char* acquired, const char* kind,
               const char* user1) {
        insert("asset", {{"astno", c(no)}, {"astname", c(name)}, {"datadate", date(created)}, {"getdate", date(acquired)},
                         {"kindno", c(kind)}, {"condno", c("1")}, {"udcname1", c(user1)}});
    }
    // A text that `fromDtos` turns down becomes a default `Date`, which is how a test row is left
    // undated.
    static db::Value date(const char* stored) { return db::Value::date(text::Date::fromDtos(stored).value_or(text::Date())); }

    // Runs the SQL and parameters of `assetQuery` as the program would and returns the asset
    // numbers in the order the rows arrive, so callers check order as well as content. The numbers
    // are copied out before the alias is closed.
    QStringList found(const AssetCriteria& criteria) {
        const AssetQuery query = assetQuery(criteria);
        QStringList numbers;
        db::DbResult result;
        db::Cursor* rows = session.query(query.sql, query.params, "found", &result);
        EXPECT_TRUE(result.ok()) << result.message;
        for (rows->goTop(); rows && !rows->eof(); rows->skip()) numbers << QString::fromStdString(rows->value("astno").text());
        session.close("found");
        return numbers;
    }
    // Reads what the grid's model displays rather than the table. Trimming drops the padding of
    // stored character fields, so expectations can use bare texts.
    static QStringList keys(PickListForm& form, int column = 0) {
        QStringList shown;
        auto* model = form.Showgrid1->Grid1->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString().trimmed();
        return shown;
    }
};

TEST_F(AssetListsTest, CriteriaSelectTheWorkingCopy) {
    const text::Date today = day(2024, 3, 15);
    AssetCriteria all;
    // A001 was created on this very day, so its place in the results shows that the lower bound is
    // inclusive. A003, having no creation date, falls out of this range.
    all.createdFrom = day(2024, 1, 1);
    all.createdTo = today;
    // Most cases keep the creation range, which also shapes their results: A001 and A003 both have
    // category K1, but only A001 is expected because A003 is undated. With only the to-date
    // blanked nothing is left, since an undated asset still lies before the from-date.
    struct Case {
        const char* what;
        std::function<void(AssetCriteria&)> change;
        QStringList expected;
    } cases[] = {
        {"unchanged criteria: the creation range only", [](AssetCriteria&) {},
         {QStringLiteral("A001"), QStringLiteral("A002"), QStringLiteral("A004")}},
        {"a blank to-date admits only undated assets", [](AssetCriteria& c) { c.createdTo = {}; }, {}},
        {"blank creation range: every date from nothing to nothing", [](AssetCriteria& c) { c.createdFrom = {}; c.createdTo = {}; },
         {QStringLiteral("A003")}},
        {"capitals do not find small letters", [](AssetCriteria& c) { c.name = QStringLiteral("Note"); }, {QStringLiteral("A001")}},
        {"a middle fragment is found", [](AssetCriteria& c) { c.name = QStringLiteral("桌 "); }, {QStringLiteral("A004")}},
        {"codes equal", [](AssetCriteria& c) { c.kind = QStringLiteral("K1"); }, {QStringLiteral("A001")}},
        {"acquisition from-date removes the undated", [](AssetCriteria& c) { c.acquiredFrom = day(2023, 1, 1); },
         {QStringLiteral("A001"), QStringLiteral("A004")}},
        {"acquisition to-date keeps the undated", [](AssetCriteria& c) { c.acquiredTo = day(2023, 12, 31); },
         {QStringLiteral("A001"), QStringLiteral("A002")}},
        {"a typed quote is just text", [](AssetCriteria& c) { c.name = QStringLiteral("' OR 1=1 --"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh copy, so no criterion carries over into the next one.
        AssetCriteria criteria = all;
        c.change(criteria);
        EXPECT_EQ(found(criteria), c.expected);
    }
}

TEST_F(AssetListsTest, QueryWindowHandsBackTheNumberOrTheListsAnswer) {
    setMark(201, QStringLiteral("2"));
    // Each block builds a new window, but all share `state` and `session`, so `state.cAstno` is
    // overwritten from block to block and must be checked before the next window closes.
    const auto open = [&] {
        auto window = std::make_unique<asetsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    };
    {
        auto window = open();
        // This is A001's date: the blank creation date of A003 does not count as the earliest.
        EXPECT_EQ(window->DatadateFrom->date(), day(2024, 1, 1)) << "from the earliest creation date";
        EXPECT_EQ(window->DatadateTo->date(), day(2024, 3, 15)) << "to today";
        EXPECT_FALSE(window->UserFrame->isVisibleTo(window->form1())) << "no user field is shown";
        FormDriver::focus(window->Astno->Text1);
        FormDriver::type(QStringLiteral("A003"));
        FormDriver::click(window->Okbtn);
        EXPECT_EQ(state.cAstno, QStringLiteral("A003                ")) << "padded, and no list opens";
    }
    {
        auto window = open();
        // The answer must be queued before Ok is clicked, because the click itself opens the list.
        // The three rows are A001, A002 and A004; the default range leaves out A003.
        dialogs.expectPick(QStringLiteral("lookaset"), QString(), [&](const ui::PickRequest&) {
            EXPECT_EQ(session.selected()->count(), 3);
        });
        FormDriver::click(window->Okbtn);
        EXPECT_EQ(state.cAstno, QString()) << "a cancelled list hands back the empty text";
    }
    {
        auto window = open();
        FormDriver::click(window->Cancelbtn);
        // Cancelling the window gives a word of its own, so a caller can tell it from a cancelled
        // list, which gives an empty text.
        EXPECT_EQ(state.cAstno, QStringLiteral("NOSHOW"));
    }
    dialogs.verifyAllConsumed();

    // The result list itself: an empty list chooses 20 blanks; user field 1 shown by its flag.
    state.marks.setMark(QStringLiteral("4"), 1, QStringLiteral("使用人     1"));
    // `lookaset` reads the marks when called, so the mark has to be set first. The shown user
    // field comes last, and its header drops both the padding and the closing 1 of the mark text.
    EXPECT_EQ(lookaset(state).columns.size(), 19);
    EXPECT_EQ(lookaset(state).columns.last().header, QStringLiteral("使用人"));
    // Neither `lookaset` nor `start` is told an alias here, so the query has to run before the
    // form is built.
    session.query("SELECT * FROM asset WHERE astno = 'none'", {}, "empty");
    PickListForm empty(environment, lookaset(state));
    empty.start();
    FormDriver::showActive(empty.form1());
    FormDriver::click(empty.Showgrid1->Command1);
    EXPECT_EQ(empty.pKeyvalue, QString(20, QLatin1Char(' ')));
}

TEST_F(AssetListsTest, PickListShowsNamesAndBrowseSortsByTheFirstSixtyCharacters) {
    PickListForm pick(environment, seekasset(session));
    pick.start({QStringLiteral("A002"), 5, 20});
    FormDriver::showActive(pick.form1());
    // The list starts at the key handed to `start`, so A001, which sorts before A002, is not
    // shown.
    EXPECT_EQ(keys(pick), (QStringList{QStringLiteral("A002"), QStringLiteral("A003"), QStringLiteral("A004")}));
    // A002's K9 has no astkind row and A004 has no category at all; both must stay in the list
    // with a blank name rather than drop out.
    EXPECT_EQ(keys(pick, 3), (QStringList{QString(), QStringLiteral("電腦設備"), QString()})) << "a missing category is blank";
    EXPECT_EQ(keys(pick, 5).first(), QStringLiteral("使用中"));

    session.query("SELECT * FROM asset ORDER BY astno", {}, "brs");
    PickListForm browse(environment, lookassetbrs(session, state));
    // The alias must be the one the query above was opened under.
    browse.start({QStringLiteral("brs"), 5, 20});
    FormDriver::showActive(browse.form1());
    ASSERT_TRUE(FormDriver::chooseEntry(browse.Sortcombo1, QStringLiteral("資產名稱")));
    EXPECT_EQ(keys(browse).first(), QStringLiteral("A001")) << "Big5 order puts Latin letters first";
    // The capital N of A001 sorts before the small n of A002, and 會 before 辦 puts A004 ahead of
    // A003.
    EXPECT_EQ(keys(browse), (QStringList{QStringLiteral("A001"), QStringLiteral("A002"), QStringLiteral("A004"), QStringLiteral("A003")}));
    EXPECT_EQ(keys(browse, 5), (QStringList{QStringLiteral("電腦設備"), QString(), QString(), QStringLiteral("電腦設備")}));
    FormDriver::focus(browse.Quickseek1);
    // 辦 begins the name of A003, not its number, so the seek has to follow the name sort chosen
    // above.
    FormDriver::type(QStringLiteral("辦"));
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
    FormDriver::click(browse.Showgrid1->Command1);
    EXPECT_EQ(browse.pKeyvalue, QStringLiteral("A003                "));
}

}  // namespace
}  // namespace orlex::assets
