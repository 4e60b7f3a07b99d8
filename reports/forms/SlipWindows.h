// The slip lists of the reports pad: reductions "資產減損明細表" (8, 3), transfers
// "資產移轉明細表" (8, 4), quantity changes "期間資產異動明細表" (8, 5), value changes
// "資產增減值明細表" (8, 8) and their totals per asset "資產增減值統計" (8, 9). None has a
// data type or checks for an empty result.
#pragma once

#include "reports/SlipReports.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

// Hands its five criteria to reductionQuery(); the base fills the report table from the result and
// prints it with the layout rpdesset.
class pdesset : public ReportWindow {
    Q_OBJECT
public:
    pdesset(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Reasno = nullptr;
    framework::pchoice_x* Datadate = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Titleno = nullptr;

    ReductionCriteria criteria() const;

protected:
    // May stay true only while reductionColumnTypes() names every computed column of
    // reductionQuery(), because the one-statement fill has no rows to infer a type from. A new
    // computed column in the query needs its type added there too.
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return reductionQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return reductionColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpdesset"); }
};

// Unlike the reductions, the reason is chosen as a range with two ends; company, department and
// keeper are single codes.
class pastran : public ReportWindow {
    Q_OBJECT
public:
    pastran(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Reasno = nullptr;
    framework::pchoice_x* Datadate = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Keeperno = nullptr;

    TransferCriteria criteria() const;

protected:
    // Depends on transferColumnTypes() and transferQuery() being changed together, as each column
    // computed by the query needs a declared type.
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return transferQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return transferColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpastran"); }
};

// The one window here with behaviour between its fields: a code entered for supplier, department
// or keeper closes the other two, and the layout also gets a heading that names the chosen one.
class pasmove : public ReportWindow {
    Q_OBJECT
public:
    pasmove(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Datadate = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Supno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Keeperno = nullptr;

    QuantityChangeCriteria criteria() const;
    // The heading lcNo for the criteria as they stand.
    std::string heading();

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return quantityChangeQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return quantityChangeColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpasmove"); }
    // Sets lcNo from heading(), the variable this window adds for the layout rpasmove.
    void addVariables(report::ReportVariables& variables) override;

private:
    // A field left holding a code disables the other two; left blank, all three are enabled.
    void exclusive(framework::fgetkey* left);
};

class pasidpri : public ReportWindow {
    Q_OBJECT
public:
    pasidpri(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Datadate = nullptr;
    framework::pchoice_w* Astno = nullptr;
    // A range, so it fills deptFrom and deptTo of ValueChangeCriteria and leaves its department
    // member untouched.
    framework::pchoice_w* Deptno = nullptr;
    framework::fgetkey* Titleno = nullptr;

    ValueChangeCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return valueChangeQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return valueChangeColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpasidpri"); }
};

// Uses the same criteria structure as pasidpri but hands it to valueChangeTotalsQuery(), with
// column types of its own. Query and types belong together as a pair: the types of pasidpri
// describe the columns of a different query.
class pasidpri2 : public ReportWindow {
    Q_OBJECT
public:
    pasidpri2(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    // A single code where pasidpri has a range; the two members share a name but not a type.
    framework::fgetkey* Deptno = nullptr;
    framework::pchoice_x* Datadate = nullptr;
    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Titleno = nullptr;

    ValueChangeCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return valueChangeTotalsQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return valueChangeTotalsColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpasidpri2"); }
};

}  // namespace orlex::reports
