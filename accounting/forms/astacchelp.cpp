// The help window's texts.
#include "accounting/forms/astacchelp.h"

#include <QVBoxLayout>

namespace orlex::accounting {

// Only the environment is passed on; the labels and the button stay null until createMembers has
// run.
astacchelp::astacchelp(const framework::FormEnvironment& environment) : stdforms(environment, QStringLiteral("astacchelp")) {}

void astacchelp::ask(const framework::FormEnvironment& environment) {
    // The window is a local object, so its labels and button are gone when ask returns, and the
    // caller gets no answer back.
    astacchelp window(environment);
    window.start();
    window.exec();
}

void astacchelp::createMembers() {
    form1()->setWindowTitle(QStringLiteral("說明視窗"));
    // Qt hides a widget whose window flags change while it is visible, so this has to happen
    // before the window is shown.
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    // Each call appends one label, so the order of the three calls below is the order from top to
    // bottom. The form is the parent of the labels and deletes them; the returned pointers only
    // refer to them.
    const auto block = [this, layout](const QString& text) {
        auto* label = new QLabel(text, form1());
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
        return label;
    };
    Label1 = block(QStringLiteral("讀入資料：\n"
                                  "注意事項：\n"
                                  "1. 系統設定中的出售與報廢狀況代號須設定正確，處於這兩種狀況的資產不會讀入。\n"
                                  "2. 攤提日期的範圍須涵蓋資產攤提資料中各期的攤提日期。\n"
                                  "3. 所屬部門空白時，讀入所有部門的資產。\n"
                                  "4. 資產類別不可空白。"));
    Label2 = block(QStringLiteral("整理傳票資料：\n"
                                  "1. 選擇正確的分錄代號。\n"
                                  "2. 先在傳票分錄設定中建好分錄。\n"
                                  "3. 先建好資產類別資料。\n"
                                  "4. 每項資產須歸入正確的資產類別。\n"
                                  "5. 分錄的科目設為參照時，須在資產資料中輸入該資產的會計科目。"));
    Label3 = block(QStringLiteral("傳票資料列印：\n按列印鈕即可列印傳票。"));
    Command1 = new framework::scmdbtn(form1(), QStringLiteral("Command1"), QStringLiteral("回主畫面"));
    connect(Command1, &QPushButton::clicked, this, [this] { release(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);
}

}  // namespace orlex::accounting
