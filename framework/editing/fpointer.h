// The record navigator: first, previous, next and last row of the window's main cursor
// and a browse button whose action the window gives. Over a view it re-queries before
// each move; on master-detail windows the detail views follow the new current row.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/db/Record.h"

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class stdforms;

class fpointer : public QWidget {
    Q_OBJECT
public:
    explicit fpointer(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Fpointer1"));

    QString ptablename = QStringLiteral("outp_v");
    QString pmainkey = QStringLiteral("ctmno");
    bool pviewdbf = false;
    bool potom = false;
    QString pitemtable = QStringLiteral("opitem_v");
    QString pitemtable2, pitemtable3, pitemtable4, pitemtable5, pitemtable6, pitemtable7, pitemtable8, pitemtable9,
        pitemtablea;
    QString pformname = QStringLiteral("Form1"), pgridname = QStringLiteral("Xbrowse1");

    QPushButton* topbtn;
    QPushButton* backbtn;
    QPushButton* nextbtn;
    QPushButton* endbtn;
    QPushButton* browbtn;

    // 1 at the first row, 2 at the last, 3 anywhere else; other modes change nothing.
    void onoffbtn(int mode);
    void setAllEnabled(bool on);

    void first();
    void previous();
    void next();
    void last();
    // The window's browse action; none by default, so the button does nothing.
    std::function<void()> browseAction;

    // The browse protocol over a read-only list of the main table: `sql` fills the
    // temporary cursor whose alias the list `listForm` receives as its start value; the
    // chosen key (blank after a cancel) positions the main cursor.
    struct Browse {
        QString listForm;            // "looksupbrs"
        std::string sql;             // the rows and names the list shows
        db::Params params;
        // true: only a chosen key moves (and a cancel stays); false: a missing or blank
        // key goes to the first row.
        bool onlyWhenChosen = false;
        bool requeryMain = false;    // re-query the main view before positioning
        // Types of the columns the query computes (a coalesce over a joined row).
        std::vector<db::FieldDef> types = {};
    };
    // Returns the chosen key, blank after a cancel.
    QString browse(const Browse& how);

    db::Cursor* mainCursor() const;

private:
    // The frame around a positioning step: restores the current alias, switches the
    // buttons, brings the details and refreshes. `mode` 0 means the step stopped.
    void move(const std::function<int(db::Cursor&)>& position);
    void followDetails();
    bool repositionOnKey(db::Cursor& main);
    void stopMessage(const QString& chinese, const QString& english, bool bell);
    void exclamation(const QString& chinese, const QString& english, bool bell);
    QStringList detailAliases() const;
    stdforms& form_;
};

}  // namespace orlex::framework
