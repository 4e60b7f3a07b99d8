// The report window kit: a modal, centred criteria window in a private data session over
// the print setter. A report declares its criteria with the builders below, its query,
// its layout and its variables; run() is the protocol every report shares: the report
// table is built from the query into a free table named by tempfile("F") in the
// temporary folder, optionally checked for rows ("S 查無資料"), handed to produce() (by
// default one xReport2 run over the table) and removed afterwards, whatever happened.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <vector>

#include "framework/chkbox.h"
#include "framework/combo.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/pchoice_w.h"
#include "framework/pchoice_x.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/db/Schema.h"
#include "platform/report/engine/ReportVariables.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

class ReportWindow : public framework::stdforms {
    Q_OBJECT
public:
    ReportWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                 const QString& name, const QString& caption, int designedState = int(framework::EditState::Edit));

    framework::prtseter* Prtseter2 = nullptr;

    // The run method of the print setter's output buttons.
    void run(const framework::PrintRequest& request);

    // A right click on an account field: the short code's account goes into the field.
    void accountByShortCode(framework::bgetkey* field);

    // Where the last report table lived (for checks that it is gone).
    const QString& lastTablePath() const { return lastTablePath_; }

protected:
    // ---- what a report declares
    // Tables its data environment opens shared, each with the order its range pickers use.
    virtual std::vector<std::pair<QString, QString>> tablesRead() const = 0;
    virtual void declareCriteria() = 0;
    virtual ReportQuery query() = 0;
    // Builds the run's report table as a free table in `file`, open under `alias`, or
    // returns null with the reason in `result`; `scratch` is an alias it may use for a
    // moment. By default the rows of query(); a report whose rows are computed builds its
    // own table here (and its query() is then not used).
    virtual db::Cursor* buildTable(const std::filesystem::path& file, const std::string& alias, const std::string& scratch,
                                   db::DbResult* result);
    // Types of the query's computed columns.
    virtual std::vector<db::FieldDef> columnTypes() const { return {}; }
    // True when columnTypes() names every computed column: the report table is then
    // filled by one INSERT ... SELECT instead of copying the query's rows one by one
    // (an undeclared column would have no rows to be typed from).
    virtual bool columnsDeclared() const { return false; }
    virtual bool checksEmpty() const { return false; }
    // Checked before the query; false stops the run (the check has told the user why).
    virtual bool accepted() { return true; }
    virtual QString layout() const = 0;
    virtual void addVariables(report::ReportVariables&) {}
    // The output of one run over the report table (selected, on its first row).
    virtual void produce(const framework::PrintRequest& request, db::Cursor& table);
    // The criteria as they stand, one "caption: value" per criterion not blank, for the
    // layouts' heading (cCriteria).
    QString criteriaText() const;
    // One xReport2 run with the variables (nTotpage -1 is set here).
    void output(const framework::PrintRequest& request, const QString& layout, report::ReportVariables& variables);

    // ---- criteria builders: one row each, in declaration order
    framework::fgetkey* codeField(const QString& caption, const QString& list, const QString& table,
                                  const QString& key, int width, const QString& nameField = {});
    framework::pchoice_w* codeRange(const QString& caption, const QString& list, const QString& table,
                                    const QString& key, int width, int startValue, int endValue);
    framework::pchoice_x* dateRange(const QString& caption, const QString& table, const QString& field);
    // A date range starting on today at both ends.
    framework::pchoice_x* todayRange(const QString& caption);
    framework::chkbox* checkBox(const QString& caption);
    // Check boxes side by side after one caption.
    std::vector<framework::chkbox*> checkBoxes(const QString& caption, const QStringList& captions);
    // A drop-down of the rows of `table` (code and name, in code order) after a blank
    // entry; codeOf() gives the chosen code at its full width, blank for the first entry.
    framework::combo* codeList(const QString& caption, const QString& table, const QString& key, const QString& nameField,
                               int width);
    static std::string codeOf(const framework::combo* list);
    framework::getkey* textField(const QString& caption, int width, bool blankMeansAll);
    // A list field with the button "輸入", which asks `picker` and writes its answer in.
    framework::getkey* listField(const QString& caption, int width, std::function<QString()> picker);
    framework::opkey* dataTypeOption();
    framework::opkey* option(const QString& caption, const QStringList& captions);
    QLineEdit* nameBoxOf(framework::fgetkey* field) const { return nameBoxes_.value(field); }
    // The name of the code in `table` (blank for a blank code or one not there).
    std::string nameOf(const std::string& code, const char* table, const char* key, const char* nameField);
    // The highest value of a field over the live rows, as stored text; blank when none.
    QString highest(const QString& table, const QString& field);

    static QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

    // Criterion values as the run method reads them.
    static std::string textOf(const QLineEdit* box);
    text::Date dateOf(const QLineEdit* box) const;

    const framework::PrintSetterServices& services() const { return services_; }

    void createMembers() final;
    void initFirstForm() override;

private:
    void addRow(QWidget* widget, bool blankMeansAll);
    QWidget* captioned(const QString& caption, QWidget*& box);
    void describeRange(QLabel* caption, QLineEdit* from, QLineEdit* to);
    QString orderOf(const QString& table) const;
    void showName(framework::fgetkey* field, const QString& table, const QString& key, const QString& nameField);

    framework::PrintSetterServices services_;
    QString caption_;
    QGridLayout* grid_ = nullptr;
    int rows_ = 0;
    QHash<framework::fgetkey*, QLineEdit*> nameBoxes_;
    std::vector<std::function<QString()>> describers_;
    QString lastTablePath_;
};

}  // namespace orlex::reports
