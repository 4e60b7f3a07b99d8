// The code-table editors: one window over a whole code table in a single grid under the
// code-table toolbar, configured per member (departments, companies, asset categories,
// custodians, asset conditions, change reasons). Save refuses codes held twice (a blank
// code counts) before the toolbar's own save drops the blank rows and writes the rest.
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "framework/CodeCheck.h"
#include "framework/GridColumnsModel.h"
#include "framework/stdforms.h"

namespace orlex::framework { class cmdmenu2; class fhelp; class xbrowse; }

namespace orlex::reference {

struct CodeTableMember {
    QString window;   // the form set's name, which the menu bar and the home form open
    QString caption;
    bool modal = false;
    std::pair<int, int> pair;  // (menu, bar)
    QString view;       // the editing view
    QString codeField;  // its blank rows are dropped at save; held twice refuses the save
    QList<framework::GridColumn> columns;
    QString pbrowmark;  // "0" marks a read-only column; empty: every column editable
    QString duplicateMessage;
    struct CodeCell {
        int column;  // 1-based
        QString pickList;
        framework::CodeFieldSettings check;
    };
    QList<CodeCell> codeCells;
    QList<std::pair<QString, QString>> lookupTables;  // (table, order) opened beside the view
    // A read-only column (the one declared without a field) showing the name that a
    // look-up table holds for the row's code, worked out each time the row is shown.
    struct NameCell {
        QString codeField;
        QString table;  // one of lookupTables, sought on its order
        QString nameField;
    };
    std::optional<NameCell> nameCell;
    // Codes typed wider than this are refused (0: the field's width). A stored code wider
    // than it is shown whole and its row locked, so the member edits its table itself,
    // in this tag's order, under the view's alias, rather than through a narrowing view.
    int typedCodeWidth = 0;
    QString tableOrder;
    int upperCaseColumn = 0;   // 1-based; letters typed into it become upper case
    QString itemNumberField;   // entered at 0, it takes the row's position in the grid
};

// The six members, in menu order.
const QList<CodeTableMember>& codeTableMembers();
const CodeTableMember* codeTableMember(const QString& window);

class codetable final : public framework::stdforms {
    Q_OBJECT
public:
    codetable(const framework::FormEnvironment& environment, const CodeTableMember& member);

    const CodeTableMember& member() const { return member_; }
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu2* Cmdmenu1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // A row whose stored code is wider than the view lets a user type (imported or
    // older data): shown whole, never edited, so no save writes it back cut.
    bool rowLocked(int row) const;
    // The duplicate check; true when the rows may be saved.
    bool codesUnique();

protected:
    void createMembers() override;

private:
    void numberItem(int row, int column);
    const CodeTableMember& member_;
};

}  // namespace orlex::reference
