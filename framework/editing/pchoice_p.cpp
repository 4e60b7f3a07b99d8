// Output chooser.
#include "framework/editing/pchoice_p.h"

#include <QHBoxLayout>

#include "framework/print/PrinterSetup.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Lays out the output choice and its buttons in one row and wires two of them: set-up runs
// PrinterSetup, and exit releases the form set. The confirm button is left unconnected for the
// placing form. The services are copied into the object, so set-up uses that copy at each click.
pchoice_p::pchoice_p(stdforms& form, const PrintSetterServices& services, QWidget* parent, const QString& name)
    : QWidget(parent), form_(form), services_(services) {
    setObjectName(name);
    Slabel1 = new slabel(this, QStringLiteral("輸出方式"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    // The captions must keep the order of Device, whose values count from 1: Screen is 2 and
    // selects the second caption.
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

void pchoice_p::printerSetup() { PrinterSetup::run(form_, services_); }

}  // namespace orlex::framework
