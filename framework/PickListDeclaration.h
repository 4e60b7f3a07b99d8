// What a list window declares: its name, caption, the cursor it lists, its columns and
// the family whose behaviour it follows.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "framework/GridColumnsModel.h"

namespace orlex::framework {

struct SortChoice {
    QString caption;  // shown in the sort selector
    QString tag;      // a table cursor's tag; empty: the list is re-read in `expression` order
    QString field;    // the column coloured while this order holds, and the quick search's key
    // The sort key as an SQL expression over the listed cursor's fields ("substr(astname, 1, 60)");
    // empty: the field itself. The quick search compares the typed text with this key.
    QString expression;
};

struct PickListDeclaration {
    enum class Family {
        Pick,       // seek<x>: re-queries its view from the start value; hands back the key
        Result,     // look<x>: lists the cursor the query window left selected
        Phrase,     // the phrase list: hands back the phrase text, trimmed
        Browse,     // look<x>brs: as Result, with sort selector and quick search, no row colour
        Selection,  // condsel, astkindsel: ticks in `selmark`, hands back "code1,code2,"
    };

    QString name;      // "seekdept"
    QString caption;   // "部門資料查詢視窗"
    Family family = Family::Pick;
    QString view;      // Pick: the view opened in the caller's session ("dept_sv")
    QString viewAlias; // Pick: the alias it is opened under; empty: the view's name
    QList<GridColumn> columns;
    bool centred = false;  // stays centred instead of taking the caller's position
    int keyWidth = 0;      // Result and Browse: the key handed back is cut to this width
    QList<SortChoice> sortChoices;   // Browse
    // Browse: the caller hands the rows in the first choice's order (the browse copies are
    // built in the main key's order), so the window does not read them again at start.
    bool listedInFirstOrder = true;
    QColor sortTint;                 // Browse: the sort column's cells; invalid: light cyan
    // Result, Browse and Selection: receives what the window hands to its caller's variable
    // (a Result list's cancel hands it `cancelKey` too).
    std::function<void(const QString&)> handBack;
    // Result: the answer made from the chosen row's values instead of column 1's code (an
    // empty row gives blank values).
    std::function<QString(const RowValue& row)> keyOfRow;
    // Pick, Result and Browse: what a cancel hands back.
    QString cancelKey = QStringLiteral("NOSHOW");
    // Beside column 1, the column (0-based) whose double click chooses the row.
    int secondChooser = 1;
    // Further columns (0-based) whose double click chooses too, for windows that name several.
    QList<int> moreChoosers;
};

}  // namespace orlex::framework
