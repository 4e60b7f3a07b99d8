// A small data-entry window over the fixture's card table, declared the way the
// system's windows are: a main-key code field, a department code field, an entry field
// with phrases, a check box and a toolbar with New, Save and Undo.
#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/GatedButton.h"
#include "framework/chkbox.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"

namespace orlex::framework::testing {

// The tests reach the controls through the public pointers and drive them as a user would. Save
// and Undo only count their clicks, so a test can see whether a click or key got through while the
// entered values remain in the cursor's row buffer.
class SampleCardForm : public stdforms {
public:
    explicit SampleCardForm(const FormEnvironment& environment) : stdforms(environment, QStringLiteral("card")) {}

    // Null until createMembers() has run, so a test uses the controls only after start().
    fgetkey* key = nullptr;
    fgetkey* dept = nullptr;
    getkey* remark = nullptr;
    chkbox* active = nullptr;
    GatedButton* newbtn = nullptr;
    QPushButton* savebtn = nullptr;
    QPushButton* abortbtn = nullptr;
    int saves = 0;
    int undos = 0;

protected:
    void createMembers() override {
        db::Cursor* cards = session().use("card");
        // With row buffering, values leaving the controls stay in the buffer of the current row,
        // where the tests read them without saving.
        cards->setBuffering(db::Buffering::OptimisticRow);
        // Places the cursor on the first card, so the fields bound below have a row to show.
        cards->goTop();
        form1()->setWindowTitle(QStringLiteral("卡片資料"));
        auto* layout = new QVBoxLayout(form1());

        key = new fgetkey(*this, form1());
        key->Label1->setText(QStringLiteral("卡片編號"));
        // A main key is open for entry in state 1 but not in state 3, unlike the other fields.
        key->Text1->setMainKey(true);
        key->Text1->pshowselect = QStringLiteral("card");
        key->Text1->pshowkey = QStringLiteral("cardno");
        key->Text1->setSource(QStringLiteral("card.cardno"));

        // The second code field needs a name of its own, because controls are looked up by object
        // name, as the F8 target Chkbox1 is.
        dept = new fgetkey(*this, form1(), QStringLiteral("Fgetkey2"));
        dept->Label1->setText(QStringLiteral("部門代號"));
        // The first name is the list opened by F2 or a double click; the next two give the table
        // and key against which a typed code is checked.
        dept->Text1->pshowform = QStringLiteral("seekdept");
        dept->Text1->pshowselect = QStringLiteral("dept");
        dept->Text1->pshowkey = QStringLiteral("deptno");
        dept->Text1->setSource(QStringLiteral("card.deptno"));

        remark = new getkey(*this, form1());
        remark->Label1->setText(QStringLiteral("發票地址"));
        remark->Text1->penablephrase = true;
        remark->Text1->setSource(QStringLiteral("card.remark"));

        active = new chkbox(*this, form1(), QStringLiteral("Chkbox1"));
        active->setSource(QStringLiteral("card.active"));

        auto* toolbar = new QWidget(form1());
        toolbar->setObjectName(QStringLiteral("Cmdmenu1"));
        auto* buttons = new QHBoxLayout(toolbar);
        newbtn = new GatedButton(*this, 2, QStringLiteral("新增\\<A"), toolbar);
        newbtn->setObjectName(QStringLiteral("newbtn"));
        savebtn = new QPushButton(QStringLiteral("存檔(&S)"), toolbar);
        savebtn->setObjectName(QStringLiteral("savebtn"));
        abortbtn = new QPushButton(QStringLiteral("還原(&U)"), toolbar);
        abortbtn->setObjectName(QStringLiteral("abortbtn"));
        // The element type is spelled out because the pointers have different types, from which a
        // bare braced list could not deduce one.
        for (QPushButton* b : std::initializer_list<QPushButton*>{newbtn, savebtn, abortbtn}) buttons->addWidget(b);
        connect(savebtn, &QPushButton::clicked, this, [this] { ++saves; });
        connect(abortbtn, &QPushButton::clicked, this, [this] { ++undos; });
        // Both buttons follow the edit state at each change. In state 2 they are disabled, which
        // is also what keeps F3 and F4 from counting a click.
        connect(this, &stdforms::stateChanged, this, [this](int) {
            savebtn->setEnabled(editState().buttons().save);
            abortbtn->setEnabled(editState().buttons().undo);
        });
        for (QWidget* w : std::initializer_list<QWidget*>{key, dept, remark, active, toolbar}) layout->addWidget(w);
    }
};

}  // namespace orlex::framework::testing
