// A tracking form over one table, a record at a time, edited in the table itself with one
// row buffered and saved unforced by the framework, numbered by a serial counter (New
// shows the next number, Save takes it). Its top rows (number and date, the asset with
// the asset query behind "...", the asset's name and specification), its foot (toolbar,
// navigator, help) and New, Save, Search and Browse are the same for each such form;
// what each form says is in its Design, and its own fields come between.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/common/AppState.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "tracking/forms/TrackingToolbar.h"

namespace orlex::tracking {

class SlipNumbering;

class SingleRecordForm : public framework::stdforms {
    Q_OBJECT
public:
    struct Design {
        QString name;                  // the form's name: "asfix"
        const char* table = nullptr;   // "as_asfix"
        const char* order = nullptr;   // the tag the records go in; none: record order
        const char* numberField = nullptr;
        QString title, numberCaption, numberList, dateCaption, specCaption;
        // The kind's mode and letter marks and the counter field of asseqno.
        int modeMark = 0, letterMark = 0;
        QString counter;
        QString searchWindow, browseList;
        // Where the search window and the browse list hand the number back.
        QString core::AppState::*answer = nullptr;
        // A search answered "NOSHOW" leaves the form where it is (else: the first record).
        bool cancelledSearchStays = false;
        // Save leaves the record's number in `answer` too.
        bool saveHandsNumberBack = false;
    };

    SingleRecordForm(const framework::FormEnvironment& environment, Design design);
    ~SingleRecordForm() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // the number
    framework::fgetkey* Astno = nullptr;      // 資產編號
    QPushButton* AssetQuery = nullptr;        // ...
    QLineEdit* Astname = nullptr;
    QLineEdit* Astspec = nullptr;
    framework::getkey* Datadate = nullptr;
    TrackingToolbar* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void newRecord();
    void save();
    void search();
    void browse();
    // Goes to the record with that number, or to the first one.
    void showRecord(const QString& number);

protected:
    void load() override;
    void createMembers() override;
    // The form's own rows, from `row` on, between the asset rows and the foot.
    virtual void createFields(QWidget* parent, QGridLayout& grid, int& row) = 0;
    // The names shown beside the codes, after every refresh and every accepted code.
    virtual void showNames() = 0;

    // A text box bound to a field of the table.
    framework::getkey* textField(QWidget* parent, const QString& name, const QString& caption, const char* field);
    // A caption and a shown box in column 0 or 1 of the row.
    static void addShown(QGridLayout& grid, int row, const QString& caption, QLineEdit* box, int column);
    bool serialNumbers() const;
    const Design& design() const { return design_; }

private:
    Design design_;
    std::unique_ptr<SlipNumbering> numbers_;
};

}  // namespace orlex::tracking
