// The entry model print "傳票分錄設定資料列印": the lines of the models of a code range,
// one printed line each, with the fixed names of their amount sources, through the
// layout rpmodel. Works in the model form's data session.
#pragma once

#include "framework/pchoice_w.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"

namespace orlex::accounting {

class pmodel : public framework::stdforms {
    Q_OBJECT
public:
    pmodel(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);
    // Opens the print window beside the form that asked, which stays usable; the window
    // reads that form's data session, so it closes with it at the latest.
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    QObject* caller = nullptr);

    // The printed names of a source number: debit side (1, 2) and credit side (1, 2, 3).
    static QString debitSourceName(int number);
    static QString creditSourceName(int number);

    framework::pchoice_w* Pchoice_w1 = nullptr;  // 分錄代號 從 .. 至
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::accounting
