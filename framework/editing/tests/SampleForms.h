// Small windows declared the way the system's forms are: a slip with two kinds of lines
// (header view, two line views), a one-table card form and a code table edited in one
// grid.
#pragma once

#include <QVBoxLayout>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"

namespace orlex::framework::testing {

// The slip's own Save: the header's number goes into every line, then the base Save.
class SlipToolbar : public cmdmenu {
public:
    using cmdmenu::cmdmenu;
    // Counts the runs of this doNew. Save can start the next slip itself, and the count shows that
    // it came back through this override and did not go straight to the base.
    int news = 0;
    void doNew() override {
        ++news;
        cmdmenu::doNew();
    }
    // The lines are typed without a slip number, so both line views get it here, while their rows
    // are still buffered. This has to come before the base Save, which stores the buffers; a
    // number filled in afterwards would be left behind as a pending change.
    void doSave() override {
        db::DataSession& s = formSet().session();
        // Read once from the header's current row and used for both views. With S001 in the
        // header, two item lines and one account line all receive S001.
        const db::Value key = s.cursor("chkas_v")->value("tradeno");
        for (const char* alias : {"chkaitem_v", "chkaacc_v"}) {
            db::Cursor* lines = s.cursor(alias);
            // The walk leaves each line cursor past its last row, and nothing here puts it back. A
            // view without rows ends the loop at once.
            for (lines->goTop(); !lines->eof(); lines->skip()) lines->replace("tradeno", key);
        }
        cmdmenu::doSave();
    }
};

// The tests reach the controls through the public pointers, which stay null until createMembers
// has run. The controls are children of form1(), so Qt deletes them with the window and nobody
// else may.
class SampleSlipForm : public stdforms {
public:
    explicit SampleSlipForm(const FormEnvironment& environment) : stdforms(environment, QStringLiteral("chkas")) {}

    fgetkey* key = nullptr;
    getkey* memo = nullptr;
    SlipToolbar* toolbar = nullptr;
    fpointer* navigator = nullptr;
    xbrowse* items = nullptr;
    xbrowse* accounts = nullptr;

protected:
    // The views are opened before any control is made, because boxes, toolbar, navigator and grids
    // refer to them by alias. An alias renamed here must be renamed in each of those properties
    // too.
    void createMembers() override {
        db::DataSession& s = session();
        s.openView("chkas_v");
        s.cursor("chkas_v")->goTop();
        for (const char* lines : {"chkaitem_v", "chkaacc_v"}) {
            db::Cursor* c = s.openView(lines);
            // Table buffering lets several changed lines wait together for one Save or Undo.
            c->setBuffering(db::Buffering::OptimisticTable);
        }
        // Makes the header the selected cursor again, whatever opening the two line views left
        // selected.
        s.select("chkas_v");
        form1()->setWindowTitle(QStringLiteral("盤點單"));
        auto* layout = new QVBoxLayout(form1());

        key = new fgetkey(*this, form1());
        key->Label1->setText(QStringLiteral("盤點單號"));
        key->Text1->setMainKey(true);
        key->Text1->pshowselect = QStringLiteral("chkas");
        key->Text1->pshowkey = QStringLiteral("tradeno");
        // The box edits the view chkas_v, while pshowselect above names the table chkas itself.
        key->Text1->setSource(QStringLiteral("chkas_v.tradeno"));
        memo = new getkey(*this, form1());
        memo->Label1->setText(QStringLiteral("備註"));
        memo->Text1->setSource(QStringLiteral("chkas_v.memo"));

        toolbar = new SlipToolbar(*this, form1());
        // Toolbar and navigator are given the same header and line views. Keep the two in step:
        // the toolbar saves and deletes the slip with its lines, and a move of the navigator must
        // bring the lines of the slip it reaches.
        toolbar->ptablename = QStringLiteral("chkas_v");
        toolbar->pitemtable = QStringLiteral("chkaitem_v");
        toolbar->pitemtable2 = QStringLiteral("chkaacc_v");
        toolbar->potom = true;
        toolbar->pviewdbf = true;

        navigator = new fpointer(*this, form1());
        navigator->ptablename = QStringLiteral("chkas_v");
        navigator->pmainkey = QStringLiteral("tradeno");
        navigator->pviewdbf = true;
        navigator->potom = true;
        navigator->pitemtable = QStringLiteral("chkaitem_v");
        navigator->pitemtable2 = QStringLiteral("chkaacc_v");

        items = new xbrowse(*this, form1());
        items->pbrowselect = QStringLiteral("chkaitem_v");
        items->pbrowmark = QStringLiteral("0111");
        // The column order matters to the tests. Their typeCell(form->items, 0, 1, ...) counts
        // from 0 and so types into astno; a column put before it would send the text elsewhere.
        items->bind({{QStringLiteral("line_no"), QStringLiteral("項次")},
                     {QStringLiteral("astno"), QStringLiteral("財產編號")},
                     {QStringLiteral("qty"), QStringLiteral("數量")},
                     {QStringLiteral("note"), QStringLiteral("說明")},
                     {QStringLiteral("done"), QStringLiteral("完成"), true},
                     {QStringLiteral("datadate"), QStringLiteral("日期")}});
        accounts = new xbrowse(*this, form1(), QStringLiteral("Xbrowse2"));
        accounts->pbrowselect = QStringLiteral("chkaacc_v");
        accounts->bind({{QStringLiteral("no"), QStringLiteral("序")}, {QStringLiteral("accno"), QStringLiteral("科目")}});
        // The list type is spelled out because the pointers have different classes, from which a
        // plain braced list could not deduce one type.
        for (QWidget* w : std::initializer_list<QWidget*>{key, memo, toolbar, navigator, items, accounts}) layout->addWidget(w);
    }
};

// Works on the table card itself, with no view and no line cursors, so a save concerns a single
// row.
class SampleCardForm : public stdforms {
public:
    explicit SampleCardForm(const FormEnvironment& environment) : stdforms(environment, QStringLiteral("card")) {}

    fgetkey* key = nullptr;
    getkey* remark = nullptr;
    cmdmenu* toolbar = nullptr;
    fpointer* navigator = nullptr;

protected:
    void createMembers() override {
        db::Cursor* cards = session().use("card");
        cards->setBuffering(db::Buffering::OptimisticRow);
        cards->setOrder("cardno");
        // Comes after setOrder, since the first row depends on the order: with C001 to C003
        // stored, the form opens on C001.
        cards->goTop();
        form1()->setWindowTitle(QStringLiteral("卡片資料"));
        auto* layout = new QVBoxLayout(form1());
        key = new fgetkey(*this, form1());
        key->Text1->setMainKey(true);
        key->Text1->pshowselect = QStringLiteral("card");
        key->Text1->pshowkey = QStringLiteral("cardno");
        key->Text1->setSource(QStringLiteral("card.cardno"));
        remark = new getkey(*this, form1());
        remark->Text1->setSource(QStringLiteral("card.remark"));
        toolbar = new cmdmenu(*this, form1());
        toolbar->ptablename = QStringLiteral("card");
        toolbar->pmainfield = QStringLiteral("cardno");
        navigator = new fpointer(*this, form1());
        navigator->ptablename = QStringLiteral("card");
        navigator->pmainkey = QStringLiteral("cardno");
        for (QWidget* w : std::initializer_list<QWidget*>{key, remark, toolbar, navigator}) layout->addWidget(w);
    }
};

// Has neither key box nor navigator; all input goes through the grid on dept_v.
class SampleDeptForm : public stdforms {
public:
    explicit SampleDeptForm(const FormEnvironment& environment) : stdforms(environment, QStringLiteral("dept")) {}

    cmdmenu2* toolbar = nullptr;
    xbrowse* grid = nullptr;

protected:
    void createMembers() override {
        db::Cursor* depts = session().openView("dept_v");
        // The grid can leave several departments changed at once, so the whole table is buffered
        // and not just the current row.
        depts->setBuffering(db::Buffering::OptimisticTable);
        form1()->setWindowTitle(QStringLiteral("部門資料"));
        auto* layout = new QVBoxLayout(form1());
        toolbar = new cmdmenu2(*this, form1());
        toolbar->ptablename = QStringLiteral("dept_v");
        toolbar->pdelkey = QStringLiteral("deptno = ''");
        grid = new xbrowse(*this, form1());
        grid->pbrowselect = QStringLiteral("dept_v");
        grid->bind({{QStringLiteral("deptno"), QStringLiteral("部門代號")}, {QStringLiteral("deptname"), QStringLiteral("部門名稱")}});
        layout->addWidget(toolbar);
        layout->addWidget(grid);
    }
};

}  // namespace orlex::framework::testing
