// The change log "syskvlog" in the working folder: who did what, where and when. Rows
// are written only while "change logging" (mark 104) is "1". At start-up a log of more
// than 10000 rows is archived to "upd/kvlog<YYYYMMDD>_<HH>.csv" and emptied, the log being
// emptied only after the archive file was written and read back intact.
#pragma once

#include <QString>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "core/common/TableHelpers.h"
#include "platform/db/Schema.h"
#include "platform/ui/UiServices.h"

namespace orlex::core {

class ChangeLog {
public:
    static constexpr long kArchiveThreshold = 10000;  // archived when it holds more
    // Room for the working date, a slash, the caller's note and the whole run id.
    static constexpr int kTransnoteWidth = 40;

    struct Archive {
        enum class Status { NotDue, Archived, Postponed, Failed };
        Status status = Status::NotDue;
        QString file;     // the archive written, or the one that could not be written
        Outcome outcome = Outcome::success();
    };

    ChangeLog(AppState& state, Messages& messages, TableHelpers& tables, db::DataSession& session,
              const ui::UiServices& services)
        : state_(state), messages_(messages), tables_(tables), session_(session), services_(services) {}

    static db::TableDef tableDef();
    // The log's path without extension, as the table helpers name free tables.
    QString tablePath() const;
    bool exists() const;

    // Creates the log in the current layout, replacing an existing one.
    Outcome crtkvlog();
    // Creates the log when missing; rebuilds a log of an older layout (no "rem" field, or
    // a "transnote" too narrow for the run id) in the current one, keeping its rows.
    Outcome prepare();

    // Writes one row when change logging is on and the log exists; nothing otherwise.
    // storage "SQL" (a server log) is not available and writes nothing.
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                   const QString& okmark, const QString& note, const QString& table,
                   const QString& storage = QStringLiteral("DBF"), const QString& remark = {});

    // The start-up archive when change logging is on and the log holds more than
    // kArchiveThreshold rows. While another workstation has the log open the user chooses
    // between archiving at a later start (Postponed) and waiting.
    Archive archiveIfDue();

    // "upd/kvlog<YYYYMMDD>_<HH>.csv" in the working folder, or, when that file exists,
    // "..._<HH>_2.csv", "_3" ... : an archive never replaces another.
    QString archiveFile(text::Date day, int hour) const;
    // The stored action text of a toolbar button name (NEWBTN ... SHOWBTN), any other
    // action unchanged.
    static QString translatedAction(const QString& action, bool english);

    // "transnote": the working date as eight digits, "/", the note and the run id; a note
    // too long for the field is cut, never the run id.
    QString transnoteText(const QString& note) const;

private:
    Outcome writeArchive(const QString& alias, const QString& file);

    AppState& state_;
    Messages& messages_;
    TableHelpers& tables_;
    db::DataSession& session_;
    ui::UiServices services_;
};

}  // namespace orlex::core
