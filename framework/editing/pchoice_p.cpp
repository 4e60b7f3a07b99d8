// Output chooser.
#include "framework/editing/pchoice_p.h"

#include <QHBoxLayout>

#include "framework/print/PageSetupList.h"
#include "framework/stdforms.h"
#include "platform/report/output/PrinterDialogService.h"

namespace orlex::framework {

pchoice_p::pchoice_p(stdforms& form, const PrintSetterServices& services, QWidget* parent, const QString& name)
    : QWidget(parent), form_(form), services_(services) {
    setObjectName(name);
    Slabel1 = new slabel(this, QStringLiteral("輸出方式"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    devset = new opkey(form, this, QStringLiteral("devset"),
                       {QStringLiteral("印表機"), QStringLiteral("螢光幕"), QStringLiteral("檔  案")});
    devset->setValue(Screen);
    goprnbtn = new scmdbtn(this, QStringLiteral("goprnbtn"), QStringLiteral("確 定"));
    prnsetbtn = new scmdbtn(this, QStringLiteral("prnsetbtn"), QStringLiteral("設 定"));
    exitbtn = new scmdbtn(this, QStringLiteral("exitbtn"), QStringLiteral("結 束"));
    auto* layout = new QHBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Slabel1, devset, goprnbtn, prnsetbtn, exitbtn}) layout->addWidget(w);
    connect(prnsetbtn, &QPushButton::clicked, this, [this] { printerSetup(); });
    connect(exitbtn, &QPushButton::clicked, this, [this] { form_.release(); });
}

void pchoice_p::printerSetup() {
    if (!services_.printerDialogs) return;
    if (form_.state().getmark(85, 1) == QStringLiteral("1")) {
        const db::DbResult listed = PageSetupList::setprinter(*services_.printerDialogs, form_.session(), form_.english());
        if (!listed) form_.messages().msgbox(QStringLiteral("W") + QString::fromStdString(listed.message));
    } else if (services_.printer) {
        services_.printerDialogs->currentPageSetup(*services_.printer);
    }
}

}  // namespace orlex::framework
