// The classification query windows "分類代號查詢視窗": asnosfmt takes a code; asnosfmt2
// also finds a classification by part of its name (one found: its code; several: chosen
// in lookasno, empty when that list is cancelled; none: unchanged). Both hand back the
// caller's cAsfixno: the trimmed code, or "NOSHOW" and two blanks after a cancel.
#pragma once

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"

namespace orlex::reference {

class asnosfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    // withName: the asnosfmt2 window.
    asnosfmt(const framework::FormEnvironment& environment, bool withName);

    // Opens the window in the caller's session and returns cAsfixno afterwards.
    static QString ask(const framework::FormEnvironment& environment, bool withName, const QString& cAsfixno = QString());
    static QString cancelValue() { return QStringLiteral("NOSHOW  "); }

    framework::fgetkey* Fgetkey1 = nullptr;  // 分類代號
    framework::getkey* Getkey1 = nullptr;    // 分類名稱 (asnosfmt2)
    QString cAsfixno;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { cAsfixno = cancelValue(); }

private:
    void showStoredName();
    bool withName_;
};

}  // namespace orlex::reference
