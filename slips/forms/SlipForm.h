// What the four slip windows share: the amount masks and the document numbers of their
// load, labelled fields bound to the slip's cursor, code fields with a name shown beside
// them, the slip date (today when entered empty, with its calendar button), the asset
// query button, the satellites opened by name, and the end of a save as the slips want
// it (refusals keep the entry, failures follow mark 64, a new slip asks to go on).
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "slips/SlipTypes.h"

namespace orlex::framework {
class xbrowse;
}
namespace orlex::core {
class DocumentNumbers;
class TableHelpers;
}

namespace orlex::slips {

// The names of a slip's satellite windows.
struct SlipSatellites {
    QString query;   // dessetsfmt
    QString browse;  // lookdessetbrs
    QString print;   // pdessetf
};

class SlipForm : public framework::stdforms {
    Q_OBJECT
public:
    // `main` is the alias of the slip's header cursor (a table or a view).
    SlipForm(const framework::FormEnvironment& environment, const QString& name, const SlipKind& kind, const QString& main,
             SlipSatellites satellites);
    ~SlipForm() override;

    // ---- the toolbar's and navigator's steps
    // After the framework's New: the number's preview and today's date.
    virtual void newSlip();
    virtual void save() = 0;
    // The framework's delete unless a slip replaces it.
    virtual void removeSlip();
    void search();
    void print();
    virtual void browse() = 0;
    // Shows the slip of the number, or the first one, with its lines.
    void standOn(const QString& tradeno);

    // Whether a satellite window (query, browse list, print) is there to open; unset:
    // every one is. A missing one answers "此功能尚未提供".
    std::function<bool(const QString& name)> satelliteAvailable;

    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    bool entering() const;
    SlipNumbering numbering() const { return SlipNumbering::of(state(), kind_); }
    core::DocumentNumbers& documents() { return *documents_; }
    const SlipKind& kind() const { return kind_; }

    // The number New shows in serial mode (blank otherwise).
    QString previewNumber() const;
    // Opens a satellite by name with `start`; its answer, or "NOSHOW" when it is missing.
    QString openSatellite(const QString& name, const QString& start = QString());
    // Shows every text in order; the answer of the last.
    int show(const std::vector<std::string>& texts);
    // The name boxes shown again.
    void refreshNames();

protected:
    void load() override;
    // The toolbar, navigator and help bar under the form's fields; `lines` is the alias
    // of the lines' view, empty for slips of one row.
    void placeToolbar(QLayout& layout, const QString& lines = QString());
    // The browse window over the rows of `sql`, then the chosen slip shown.
    void browseRows(std::string sql, std::vector<db::FieldDef> types);
    // Slips of one row: their table, edited directly with row buffering, in the tag's order.
    void openSlipTable(const char* table, const char* tag);
    // Slips with lines: the header view (row buffering) and the lines' view (table
    // buffering); every cell written into a line is passed to lineWritten.
    void openDocumentViews(const char* main, const char* lines);
    virtual void lineWritten(int, const QString&) {}
    // The line grid's shared behaviour: a line numbered 0 gets its row position when its
    // first column is entered, and a right click on the asset column opens the asset
    // query window (new or edit only).
    void watchLines(framework::xbrowse* grid, int assetColumn);
    // A field and a box beside it, as one widget.
    QWidget* besides(QWidget* field, QWidget* box);
    // True while the form itself writes into the lines (no lineWritten rules then).
    bool writingLines = false;
    // The widget that takes the focus after New in serial mode.
    QWidget* firstField = nullptr;

    // ---- controls bound to the slip's cursor `alias`
    framework::getkey* entry(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                             const char* field);
    // A bound field shown, never typed into.
    framework::getkey* shown(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                             const char* field);
    framework::fgetkey* code(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                             const char* field, const char* pick, const char* table, const char* key);
    // A read-only box showing a name of a code: refreshed with the form and after `from`.
    QLineEdit* nameBox(QWidget* parent, const QString& name, const std::function<QString()>& value, int width = 20);
    void followName(framework::fgetkey* from, QLineEdit* box);
    // The name field of `table` whose key equals the code; blank on a miss.
    QString nameOf(const char* table, const char* key, const char* nameField, const QString& code) const;
    // The date field: entered empty it takes today; its button sets an empty date to today
    // and opens the date picker.
    QPushButton* calendarButton(QWidget* parent, framework::getkey* date);
    void enterDate(framework::getkey* date);
    // "...": the asset query window; a chosen number goes into the field.
    QPushButton* assetQueryButton(QWidget* parent, const std::function<void(const QString& astno)>& chosen);
    void queryAsset(const std::function<void(const QString& astno)>& chosen);

    // The end of a save. Done: the buffers give way to the tables, the slip is shown and a
    // new slip asks whether to go on. Failed: the buffers are dropped with mark 64 "0",
    // else the entry stays. Refused: the entry stays.
    void finishSave(const SlipResult& result, bool isNew, const std::function<void()>& revert);

    // The slip as the form holds it, ready for its save: header and (live) lines, the
    // number of the slip being edited (empty for a new one), a serial's preview dropped.
    struct Held {
        SlipRows slip;
        std::string stored;
        bool isNew = false;
    };
    Held heldSlip() const;
    // The slip's own delete: asked first, then `remove` of the shown slip; the slip that
    // followed is shown (the last one when it was the last, or when the delete failed).
    void removeWith(const std::function<SlipResult(const std::string& tradeno)>& remove);
    // Drops the buffered changes of the header and its lines.
    void revertHeld();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const SlipKind& kind_;
    QString main_;
    QString lines_;
    SlipSatellites satellites_;
    std::unique_ptr<core::TableHelpers> tables_;
    std::unique_ptr<core::DocumentNumbers> documents_;
    std::vector<std::pair<QLineEdit*, std::function<QString()>>> names_;
    std::vector<framework::getkey*> dates_;
    framework::xbrowse* lineGrid_ = nullptr;
    int assetColumn_ = 0;
};

}  // namespace orlex::slips
