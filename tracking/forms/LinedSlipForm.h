// A tracking slip form over a header view and its line view, saved together: the slip's
// serial numbering, the amount mask and whole quantities, the keyed line grid, the
// toolbar, navigator and help at its foot, and Search, Browse and showing a slip with its
// lines. What each form says is in its Design; its header, grid columns and steps are its
// own.
#pragma once

#include <QGridLayout>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>

#include "framework/GridColumnsModel.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/stdforms.h"
#include "tracking/forms/KeyedLineGrid.h"
#include "tracking/forms/TrackingToolbar.h"

namespace orlex::db { class Cursor; }
namespace orlex::framework { class CodeBox; }

namespace orlex::tracking {

class SlipNumbering;

class LinedSlipForm : public framework::stdforms {
    Q_OBJECT
public:
    struct Design {
        QString name;                      // the form's name: "brout"
        const char* slips = nullptr;       // the header view: "brout_v"
        const char* lines = nullptr;       // the line view: "broitem_v"
        const char* numberField = nullptr;
        // The kind's mode and letter marks and the counter field of asseqno.
        int modeMark = 0, letterMark = 0;
        QString counter;
        QString searchWindow, browseList;
    };

    LinedSlipForm(const framework::FormEnvironment& environment, Design design);
    ~LinedSlipForm() override;

    KeyedLineGrid* Xbrowse1 = nullptr;
    TrackingToolbar* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void search();
    virtual void browse();
    // Goes to the slip with that number, or to the first one, with its lines.
    void showSlip(const QString& number);

protected:
    void load() override;
    // The slip's header rows, placed on the page's grid.
    virtual void createHeader(QWidget* parent, QGridLayout& grid) = 0;
    // Opens the views (and the tables in `alsoOpen`), titles the form and places the
    // header; returns the page's layout, for the grid and the foot.
    QVBoxLayout* openPage(const QString& title, std::initializer_list<const char*> alsoOpen = {});
    // `toolbar` (the form's own, on its page) becomes Cmdmenu1; it, the navigator and the
    // help button go to the foot of `layout`.
    void placeFoot(QVBoxLayout& layout, TrackingToolbar* toolbar);
    // `grid` (the form's own, on its page) becomes Xbrowse1 over the line view; `pbrowmark`
    // says which of its columns take input.
    void placeLines(KeyedLineGrid* grid, const QString& pbrowmark);
    SlipNumbering& numbers() { return *numbers_; }
    // The slip's number field (read-only under serial numbers; its pick list shows the
    // slip chosen in browse state).
    void placeNumber(framework::fgetkey& field);
    // The toolbar's New; in the new state, the new slip with its serial number shown (when
    // numbers are serial), else null.
    db::Cursor* startNewSlip();
    // Save's first step for a new slip with serial numbers: the number taken and shown in
    // `numberBox`; false when none could be taken.
    bool takeNumber(db::Cursor& slips, framework::CodeBox& numberBox);
    // A line grid column of the line's asset (its `field`).
    framework::GridColumn assetField(const char16_t* header, const char* field);

private:
    Design design_;
    std::unique_ptr<SlipNumbering> numbers_;
};

}  // namespace orlex::tracking
