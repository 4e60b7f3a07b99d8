// The print setter of every print form: preview, convert, print (a right click asks for
// a page range), exit, printer set-up (a right click chooses the printer), adjust and
// export. The output buttons call the form's run method with an output kind and pages;
// the form builds its report cursor there and hands it to xReport2. Rights positions 2
// to 7 of the form's pUserright gate the buttons; exit is never gated.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

#include "framework/GatedButton.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::framework {

class stdforms;

class prtseter : public QWidget {
    Q_OBJECT
public:
    // The print form's run method (the action of the hidden run button).
    using RunMethod = std::function<void(const PrintRequest& request)>;

    // `name` is the member name the rights sweep looks for: "Prtseter2" on most print
    // forms, "Prtseter1" on a few. Settings (English texts, marks 108 and 111) are read here.
    prtseter(stdforms& form, const PrintSetterServices& services, QWidget* parent,
             const QString& name = QStringLiteral("Prtseter2"));

    void setRunMethod(RunMethod method) { runMethod_ = std::move(method); }

    GatedButton* prvbtn;     // preview, position 3
    GatedButton* trsbtn;     // converter, position 4
    GatedButton* prtbtn;     // printer, position 2
    QPushButton* exitbtn;    // never gated
    GatedButton* prtsetbtn;  // printer set-up, position 5
    GatedButton* prgsetbtn;  // adjust window, position 7
    GatedButton* exportbtn;  // export script, position 6
    QLabel* runboy;          // shown while an output button's run method runs

    // ---- actions (the buttons call these). Each refuses, saying nothing, what the
    // user's rights string refuses its button, however it is reached.
    // Runs the run method for an output button, with runboy shown meanwhile.
    void output(int kind);
    // Asks for the page range and prints it; "NOPRT" or a closed window (no answer)
    // prints nothing.
    void pageRangePrint();
    // mark 85 "1": setprinter; otherwise the page set-up of the current printer.
    void printerSetup();
    // The printer choice; the chosen printer stays current for the session.
    void choosePrinter();
    void openAdjustWindow();
    // The exit record of the change log, then the form set is released.
    void exitForm();

    // The run method itself; the page-range print calls it without runboy.
    void runbtnClick(const PrintRequest& request);

    // First and last page of an answer "b-e": the leading number of each side (blanks
    // skipped, digits up to the first other character, none gives 0).
    static std::pair<int, int> pageRange(const QString& pagescope);

    // The rights position of an output kind's button.
    static int rightsPositionOf(int kind);

protected:
    // An access key presses its button at once, not after the animated press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(const char* chinese, const char* english) const;

    stdforms& form_;
    PrintSetterServices services_;
    RunMethod runMethod_;
};

}  // namespace orlex::framework
