// The output chooser: "輸出方式" with the choices printer, screen (chosen at start) and
// file, a confirm button whose action the placing form gives (it reads devset), the
// printer set-up and the exit button.
#pragma once

#include <QWidget>

#include "framework/opkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"

namespace orlex::framework {

class pchoice_p : public QWidget {
    Q_OBJECT
public:
    enum Device { Printer = 1, Screen = 2, File = 3 };

    // `services`: the printer dialogs and current printer of the set-up button.
    pchoice_p(stdforms& form, const PrintSetterServices& services, QWidget* parent,
              const QString& name = QStringLiteral("Pchoice_p1"));

    slabel* Slabel1;
    opkey* devset;
    scmdbtn* goprnbtn;
    scmdbtn* prnsetbtn;
    scmdbtn* exitbtn;

    // mark 85 "1": the page set-up list of setprinter; otherwise the current printer's
    // page set-up.
    void printerSetup();

private:
    stdforms& form_;
    PrintSetterServices services_;
};

}  // namespace orlex::framework
