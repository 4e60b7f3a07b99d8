// The account query "科目代號查詢視窗": the typed code prefix selects the accounts whose code
// begins with it; none is told and keeps the window, one is taken without a list, more
// are listed in lookitems. The answer is the text the chart form moves to: the chosen
// code, the typed text when the list was quit, or "NOSHOW" and two blanks on quit.
#pragma once

#include "framework/PickListDeclaration.h"
#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"

namespace orlex::accounting {

class itemsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit itemsfmt(const framework::FormEnvironment& environment);
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Itemno = nullptr;
    QString cItemno;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { cItemno = QStringLiteral("NOSHOW  "); }
};

// The result list "會計科目資料瀏覽視窗": code and name; a quit hands back nothing.
framework::PickListDeclaration lookitems();

}  // namespace orlex::accounting
