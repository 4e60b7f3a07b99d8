// The model query window "傳票分錄查詢處理": a typed code is handed back padded to five;
// a blank one lists every model in lookmodel. The answer is left in cModelno ("NOSHOW"
// when the window or its list was quit).
#pragma once

#include <QLineEdit>

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"

namespace orlex::accounting {

class modelsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit modelsfmt(const framework::FormEnvironment& environment);
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Modelno = nullptr;
    QLineEdit* Mname = nullptr;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override;

private:
    void codeLeft();
};

}  // namespace orlex::accounting
