// The reference lists over the real containers: code pick lists by start value, padding
// and cancel; the supplier query's criteria; the classification query windows.
#include <gtest/gtest.h>

#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "framework/PickListTable.h"
#include "reference/forms/ReferenceResultLists.h"
#include "reference/forms/asnosfmt.h"
#include "reference/forms/supssfmt.h"
#include "reference/SupplierCriteria.h"

namespace orlex::reference {
namespace {

using framework::PickListDeclaration;
using framework::PickListForm;
using ui::testing::FormDriver;

// Opens the pick lists and query windows over real tables and checks both the rows they show and
// the value they hand back. A list is built from its declaration, started with a start value, and
// read through pKeyvalue once a button is clicked. The supplier query is tested first as a search
// built from criteria, then through its window. Scripted picks and expected messages are set up
// before the click that needs them. Cancelling gives NOSHOW, which differs from accepting an empty
// list.
class ReferenceListsTest : public framework::testing::ContainerFormFixture {
protected:
    const PickListDeclaration& list(const QString& name) {
        const PickListDeclaration* declared = framework::PickListTable::find(name);
        EXPECT_NE(declared, nullptr) << name.toStdString();
        // A reference must be returned even after the failure is recorded, so the first
        // declaration is used instead. This relies on the declaration table not being empty.
        return declared ? *declared : framework::PickListTable::declarations().front();
    }
    // The caller holds the form by pointer, so pKeyvalue can still be read after the button has
    // been clicked.
    std::unique_ptr<PickListForm> open(const QString& name, const QString& start) {
        auto form = std::make_unique<PickListForm>(environment, list(name));
        form->start({start, 5, 20});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Reads the first column in row order and trims it. The padding of a code is therefore checked
    // only through pKeyvalue.
    static QStringList keys(PickListForm& form) {
        QStringList shown;
        auto* model = form.Showgrid1->Grid1->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 0).data().toString().trimmed();
        return shown;
    }
    void addSupplier(const char* no, const char* name, const char* tel, const char* idno, const char* address) {
        insert("sup", {{"supno", c(no)}, {"supname", c(name)}, {"tel1", c(tel)}, {"idno", c(idno)}, {"addressc", c(address)}});
    }
};

TEST_F(ReferenceListsTest, CodePickListsListFromTheStartValueAndHandBackPaddedCodes) {
    for (const char* no : {"A1", "B1", "C1"}) insert("dept", {{"deptno", c(no)}, {"deptname", c("部門")}});
    insert("keeper", {{"keeperno", c("K01")}, {"keepname", c("王小明")}, {"deptno", c("A1")}});

    // The start value is a lower bound, not a prefix filter: B lists B1 and also C1, but not A1.
    // The code handed back is padded, B1 to ten characters and K01 to five. Accepting an empty
    // list gives ten blanks.
    struct Case {
        const char* list;
        const char* start;
        QStringList shown;
        QString chosen;  // the first row's code, as handed back
    } cases[] = {
        {"seekdept", "B", {QStringLiteral("B1"), QStringLiteral("C1")}, QStringLiteral("B1        ")},
        {"seekdept", "", {QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("C1")}, QStringLiteral("A1        ")},
        {"seekkeeper", "", {QStringLiteral("K01")}, QStringLiteral("K01  ")},
        {"seekastkind", "", {}, QString(10, QLatin1Char(' '))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " from '" + c.start + "'");
        auto form = open(QString::fromLatin1(c.list), QString::fromLatin1(c.start));
        EXPECT_EQ(keys(*form), c.shown);
        // No row is picked first, so Command1 takes the row that is active on opening, which is
        // the first one listed.
        FormDriver::click(form->Showgrid1->Command1);
        EXPECT_EQ(form->pKeyvalue, c.chosen);
    }
    auto cancelled = open(QStringLiteral("seekdept"), QStringLiteral("A1"));
    FormDriver::click(cancelled->Showgrid1->Command2);
    EXPECT_EQ(cancelled->pKeyvalue, QStringLiteral("NOSHOW"));

    // B2 goes in after the list has been opened several times. Rows remembered from an earlier
    // opening would show only B1 and C1.
    insert("dept", {{"deptno", c("B2")}, {"deptname", c("新部門")}});
    auto again = open(QStringLiteral("seekdept"), QStringLiteral("B"));
    EXPECT_EQ(keys(*again), (QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("C1")}))
        << "a row added meanwhile is listed at the next opening";
    EXPECT_TRUE(list(QStringLiteral("seekasno")).centred);
    EXPECT_EQ(list(QStringLiteral("seekdept")).viewAlias, QStringLiteral("dept_sv"));
}

TEST_F(ReferenceListsTest, SupplierBrowseShowsThePaymentTextAndSortsWithATint) {
    // The day count is trimmed and set between the words for the payment kind and the closing
    // text, so " 30" leaves no gap. Zero days are written out like any other number.
    EXPECT_EQ(paymentText(2, QStringLiteral(" 30")), QStringLiteral("月結30天期票"));
    EXPECT_EQ(paymentText(1, QStringLiteral("0")), QStringLiteral("貨到0天期票"));
    // The phone numbers run against the codes: S2 has 02-1 and S1 has 02-2. Sorting by code and by
    // phone therefore gives opposite orders, and a sort that did nothing would be noticed.
    addSupplier("S2", "乙公司", "02-1", "", "");
    addSupplier("S1", "甲公司", "02-2", "", "");
    // The query leaves its rows under the alias brs, and the form is given that alias as its start
    // value, so the query must run before start.
    session.query("SELECT * FROM sup ORDER BY supno", {}, "brs");  // as the supplier form builds it
    PickListForm form(environment, looksupbrs());
    form.start({QStringLiteral("brs"), 5, 20});
    FormDriver::showActive(form.form1());
    EXPECT_EQ(keys(form), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")})) << "by code at start";
    ASSERT_TRUE(FormDriver::chooseEntry(form.Sortcombo1, QStringLiteral("電話")));
    EXPECT_EQ(keys(form), (QStringList{QStringLiteral("S2"), QStringLiteral("S1")}));
    const auto* model = form.Showgrid1->Grid1->model();
    EXPECT_EQ(form.Showgrid1->colours()->background(model->index(0, 2)), QColor(128, 255, 128));
    // Typing a name that is no entry removes the tint from the column but leaves the rows in phone
    // order.
    FormDriver::typeOver(form.Sortcombo1, QStringLiteral("不存在"));
    EXPECT_EQ(keys(form), (QStringList{QStringLiteral("S2"), QStringLiteral("S1")})) << "an unknown sort keeps the order";
    EXPECT_EQ(form.Showgrid1->colours()->background(model->index(0, 2)), QColor(Qt::white));
    FormDriver::focus(form.Quickseek1);
    FormDriver::type(QStringLiteral("ZZ"));
    FormDriver::press(Qt::Key_Return, Qt::NoModifier, form.Quickseek1);
    EXPECT_TRUE(form.Showgrid1->keyOfActiveRow().isEmpty()) << "a search beyond every key leaves no row";
    // With no active row, accepting gives a blank key instead of the last row that was active.
    FormDriver::click(form.Showgrid1->Command1);
    EXPECT_EQ(form.pKeyvalue.trimmed(), QString());
}

TEST_F(ReferenceListsTest, SupplierQueryTakesTheFirstCriterionAndKeepsTypedTextOutOfTheQuery) {
    // The rows are chosen for the checks below: an apostrophe in one name, a tax number that
    // begins with another one, two phones sharing a prefix, and a name in Latin letters.
    addSupplier("S1", "甲'公司", "02-2345", "12345678", "台北市");
    addSupplier("S2", "乙公司", "02-9999", "1234", "台北市中正區");
    addSupplier("S3", "Alpha", "03-1", "", "台中");

    supssfmt window(environment);
    window.start();
    FormDriver::showActive(window.form1());
    FormDriver::focus(window.Getkey3->Text1);
    FormDriver::type(QStringLiteral("甲"));
    // One character in the name criterion is enough to disable the other four. The Backspace below
    // removes that single character, so the criterion is blank again.
    for (QWidget* other : {static_cast<QWidget*>(window.Fgetkey1->Text1), static_cast<QWidget*>(window.Getkey1->Text1),
                           static_cast<QWidget*>(window.Getkey2->Text1), static_cast<QWidget*>(window.Getkey4->Text1)})
        EXPECT_FALSE(other->isEnabled());
    FormDriver::press(Qt::Key_Backspace);
    EXPECT_TRUE(window.Fgetkey1->Text1->isEnabled()) << "a blank criterion enables all";

    // The criteria are given in the order code, tax number, phone, name part, address part. A code
    // is returned as the search holds it, without a query. For the others the typed text travels
    // in the parameters beside the SQL, and the cursor is closed so its alias can be used again.
    const auto found = [&](SupplierCriteria criteria) {
        const SupplierSearch search = supplierSearch(criteria);
        QStringList codes;
        if (search.kind == SupplierSearch::Kind::Code) return QStringList{search.code};
        db::Cursor* rows = session.query(search.sql, search.params, "found");
        for (rows->goTop(); !rows->eof(); rows->skip()) codes << QString::fromStdString(rows->value("supno").text());
        session.close("found");
        return codes;
    };
    // The code wins although a phone is given too. It is padded to ten characters by the search
    // itself, as no row is read.
    EXPECT_EQ(found({QStringLiteral("S2"), QString(), QStringLiteral("02")}), QStringList{QStringLiteral("S2        ")});
    // S1's number 12345678 begins with 1234 but is not found, since the tax number must match as a
    // whole.
    EXPECT_EQ(found({{}, QStringLiteral("1234")}), QStringList{QStringLiteral("S2")}) << "only the padded stored value";
    EXPECT_EQ(found({{}, {}, QStringLiteral("02")}), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(found({{}, {}, QStringLiteral("2345")}), QStringList{}) << "a phone matches from its start";
    // Put straight into the SQL text, the apostrophe would end the string literal. As a parameter
    // it simply finds the name that contains it.
    EXPECT_EQ(found({{}, {}, {}, QStringLiteral("'")}), QStringList{QStringLiteral("S1")}) << "a quote is just text";
    EXPECT_EQ(found({{}, {}, {}, QStringLiteral("alpha")}), QStringList{}) << "case counts";
    EXPECT_EQ(found({{}, {}, {}, QStringLiteral("A_pha")}), QStringList{QStringLiteral("S3")}) << "_ is any one character";
    EXPECT_EQ(found({{}, {}, {}, {}, QStringLiteral("中正")}), QStringList{QStringLiteral("S2")});

    // Through the window: a name list chosen in, an empty one, and a tax number not found.
    FormDriver::type(QStringLiteral("公司"));
    // The focus is still in the name criterion, so 公司 is typed there. The pick is scripted before
    // the click, and its callback checks that the selected cursor holds just S1 and S2 when the
    // list is asked for.
    dialogs.expectPick(QStringLiteral("looksup"), QStringLiteral("S2"), [&](const ui::PickRequest&) {
        EXPECT_EQ(session.selected()->count(), 2);
    });
    FormDriver::click(window.Okbtn);
    EXPECT_EQ(window.cSupno, QStringLiteral("S2"));

    supssfmt taxes(environment);
    taxes.start();
    FormDriver::showActive(taxes.form1());
    FormDriver::focus(taxes.Getkey1->Text1);
    FormDriver::type(QStringLiteral("999"));
    // None of the suppliers has the tax number 999, so OK must report this and leave the window
    // open.
    messages.expect(QLatin1Char('S'), QStringLiteral("找不到資料"), 1);
    FormDriver::click(taxes.Okbtn);
    EXPECT_FALSE(taxes.releasing()) << "the window stays open for another try";
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
}

TEST_F(ReferenceListsTest, ClassificationQueryByCodeOrNamePart) {
    for (auto [no, name] : {std::pair{"C1", "辦公桌"}, {"C2", "會議桌"}, {"C3", "書桌"}, {"D1", "電腦"}})
        insert("asno", {{"asfixno", c(no)}, {"asfixname", c(name)}});
    // Each question gets a new window, so no text or result carries over from the one before. The
    // result is copied out before the window is destroyed.
    const auto ask = [&](const QString& code, const QString& name, bool cancel = false) {
        asnosfmt window(environment, true);
        window.start();
        FormDriver::showActive(window.form1());
        FormDriver::focus(window.Fgetkey1->Text1);
        FormDriver::type(code);
        FormDriver::focus(window.Getkey1->Text1);
        FormDriver::type(name);
        FormDriver::click(cancel ? window.Cancelbtn : window.Okbtn);
        return window.cAsfixno;
    };
    // The typed code comes back as typed, without padding, and the three names containing 桌 are
    // not offered.
    EXPECT_EQ(ask(QStringLiteral("D1"), QStringLiteral("桌")), QStringLiteral("D1")) << "the code wins";
    // Only 電腦 matches, so its code is taken directly. It comes padded with blanks, unlike a typed
    // code.
    EXPECT_EQ(ask(QString(), QStringLiteral("電")), QStringLiteral("D1                  ")) << "one found, no list";
    // The empty answer plays the user cancelling the list. The callback first checks that all
    // three names with 桌 were offered.
    dialogs.expectPick(QStringLiteral("lookasno"), QString(), [&](const ui::PickRequest&) {
        QStringList names;
        db::Cursor* rows = session.selected();
        for (rows->goTop(); !rows->eof(); rows->skip()) names << QString::fromStdString(rows->value("asfixname").text());
        EXPECT_EQ(names.size(), 3);
    });
    EXPECT_EQ(ask(QString(), QStringLiteral("桌")), QString()) << "a cancelled list leaves it empty";
    // This window's cancel value carries two trailing blanks, unlike the NOSHOW of the pick lists,
    // so an exact comparison must include them.
    EXPECT_EQ(ask(QString(), QStringLiteral("桌"), true), QStringLiteral("NOSHOW  "));
    EXPECT_EQ(ask(QString(), QStringLiteral("沒有")), QString()) << "nothing found leaves it as it was";
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::reference
