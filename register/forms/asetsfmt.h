// The asset query window "資產增加單管理系統查詢視窗": a typed asset number is taken as it
// stands; otherwise the criteria select a working copy of the register shown in lookaset.
// The answer goes into the program-wide cAstno: the number padded to 20, the row chosen
// in the list (20 blanks from an empty list, "" when the list was cancelled), or
// "NOSHOW" when the window was cancelled.
#pragma once

#include <QComboBox>
#include <QGroupBox>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"

namespace orlex::assets {

class asetsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit asetsfmt(const framework::FormEnvironment& environment);

    // Opens the window in the caller's session; the answer is left in state().cAstno.
    static void ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Astno = nullptr;
    framework::StrictDateBox* DatadateFrom = nullptr;
    framework::StrictDateBox* DatadateTo = nullptr;
    framework::getkey* Astname = nullptr;
    framework::getkey* Astspec = nullptr;
    QComboBox* Condno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Asfixno = nullptr;
    framework::getkey* Mstyle = nullptr;
    framework::getkey* Macno = nullptr;
    framework::getkey* Mactype = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::getkey* Inplace = nullptr;
    QGroupBox* UserFrame = nullptr;
    QList<framework::getkey*> UserFields;  // udcname1 .. udcname4
    framework::StrictDateBox* GetdateFrom = nullptr;
    framework::StrictDateBox* GetdateTo = nullptr;
    framework::StrictDateBox* PedateFrom = nullptr;
    framework::StrictDateBox* PedateTo = nullptr;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override;

private:
    framework::fgetkey* codeBox(const QString& caption, const QString& list, const QString& table, const QString& key, int width);
    framework::getkey* textBox(const QString& caption, int width, bool phrases);
    framework::StrictDateBox* dateBox(const QString& name);
    void dateRangeRow(QGridLayout& layout, const QString& caption, framework::StrictDateBox*& from,
                      framework::StrictDateBox*& to);
    void followAcquisitionDates();
};

}  // namespace orlex::assets
