// The transfer query window "資產提列折舊轉帳查詢視窗": a typed slip number is handed back
// at once; otherwise the slips of a category, department and transfer-date range are
// listed in lookastacc. The answer is left in cAstaccno: a number padded to 10, ten
// blanks from an empty list, or "NOSHOW" and four blanks when cancelled.
#pragma once

#include <QLineEdit>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"

namespace orlex::accounting {

class astaccsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit astaccsfmt(const framework::FormEnvironment& environment);
    // Opens the window in the caller's session and returns what it left in cAstaccno.
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Astaccno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    QLineEdit* Kindname = nullptr;
    framework::fgetkey* Deptno = nullptr;
    QLineEdit* Deptname = nullptr;
    framework::StrictDateBox* DatadateFrom = nullptr;
    framework::StrictDateBox* DatadateTo = nullptr;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override;

private:
    framework::fgetkey* codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key);
    QWidget* withName(framework::fgetkey* box, QLineEdit*& name, const char* table, const char* key, const char* field);
};

}  // namespace orlex::accounting
