// Change-log table, rows and archive.
#include "core/common/ChangeLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"

namespace orlex::core {
namespace {

// Serves both as the file name in the working folder and as the alias under which the opened
// table's cursor is looked up, so the two must stay equal.
const QString kAlias = QStringLiteral("syskvlog");
// The archive's header and its rows both run through this list, which keeps titles and values in
// the same order. The memo rem is not among the archived columns.
const char* const kArchivedFields[] = {"datadate", "sysname", "tradeno", "starttime", "cmdname",
                                       "hostid",   "osuser",  "dbuser",  "okmark",    "transnote"};

QString csvField(const db::Value& v) {
    if (v.kind() == db::ValueKind::Date) return QString::fromStdString(v.dateValue().storageText());
    if (v.kind() == db::ValueKind::Character || v.kind() == db::ValueKind::Memo) {
        QString text = QString::fromStdString(v.text());
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        // Inner quotes are doubled so that commas and quotes in the text stay inside one CSV
        // field: 5" disk becomes "5"" disk". Trailing spaces were cut before, as they are only the
        // padding of fixed-width columns.
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return QString::fromStdString(v.display());
}

db::Value textValue(const QString& s) { return db::Value::character(s.toStdString()); }

}  // namespace

// Both a fresh table and the rebuild in prepare use this layout. prepare recognises an outdated
// table by rem and the width of transnote alone, so a change to another column does not trigger a
// rebuild by itself.
db::TableDef ChangeLog::tableDef() {
    using db::FieldDef;
    return {"SYSKVLOG",
            {FieldDef::D("datadate"), FieldDef::C("sysname", 20), FieldDef::C("tradeno", 20),
             FieldDef::C("starttime", 15), FieldDef::C("cmdname", 15), FieldDef::C("hostid", 20),
             FieldDef::C("osuser", 20), FieldDef::C("dbuser", 20), FieldDef::C("okmark", 15), FieldDef::M("rem"),
             FieldDef::C("transnote", kTransnoteWidth)},
            {}};
}

QString ChangeLog::tablePath() const { return state_.workPath(kAlias); }
bool ChangeLog::exists() const { return QFileInfo::exists(tablePath() + QStringLiteral(".db")); }

// Replaces the table with an empty one, dropping any rows, so prepare and archiveIfDue call it
// only when the file is missing. An open cursor is closed before the file is removed, and the new
// table is left closed with the caller's selection restored.
Outcome ChangeLog::crtkvlog() {
    const std::string previous = session_.selectedAlias();
    if (session_.isOpen(kAlias.toStdString())) tables_.close(kAlias);
    QFile::remove(tablePath() + QStringLiteral(".db"));
    db::DbResult result;
    const bool created = session_.createFreeTable(tablePath().toStdString(), tableDef(), kAlias.toStdString(), &result);
    session_.close(kAlias.toStdString());
    if (!previous.empty()) session_.select(previous);
    if (!created) return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(result.message));
    return Outcome::success();
}

// Leaves the table closed on every path and selects the caller's alias again. A missing table is
// created, a current one is left alone, and an older one is rebuilt.
Outcome ChangeLog::prepare() {
    if (!exists()) return crtkvlog();
    const std::string previous = session_.selectedAlias();
    const auto restoreSelection = [&] {
        if (!previous.empty()) session_.select(previous);
    };
    if (Outcome opened = tables_.openfile(tablePath()); !opened.ok()) {
        restoreSelection();
        return opened;
    }
    const db::Cursor* existing = session_.cursor(kAlias.toStdString());
    const db::FieldDef* note = existing->field("transnote");
    // Worked out before the close below, because existing and note refer to the open cursor. A
    // transnote wider than kTransnoteWidth also counts as current.
    const bool current = existing->fieldIndex("rem") >= 0 && note && note->width >= kTransnoteWidth;
    tables_.close(kAlias);
    if (current) {
        restoreSelection();
        return Outcome::success();
    }

    // Build the new layout beside the old one, copy the rows, and swap the files only
    // once every row arrived.
    const QString rebuilt = state_.workPath(QStringLiteral("syskvlog_rebuild"));
    const QString rebuiltAlias = QStringLiteral("syskvlog_rebuild");
    // A rebuild that was broken off earlier may have left this file behind.
    QFile::remove(rebuilt + QStringLiteral(".db"));
    db::DbResult result;
    db::Cursor* target = session_.createFreeTable(rebuilt.toStdString(), tableDef(), rebuiltAlias.toStdString(), &result);
    Outcome outcome = Outcome::success();
    if (!target) {
        outcome = Outcome::failure(Outcome::Code::Failed, QString::fromStdString(result.message));
    } else if (Outcome opened = tables_.openonly(tablePath()); !opened.ok()) {
        outcome = opened;
    } else {
        const db::Cursor* old = session_.cursor(kAlias.toStdString());
        const long rows = old->count();
        const db::AppendReport report = target->appendFrom(*old);
        // The count is compared as well as the error state, so a copy that ends short without an
        // error still keeps the old table in place.
        if (!report.ok() || report.appended != rows) {
            outcome = Outcome::failure(Outcome::Code::Failed,
                                       QStringLiteral("異動記錄檔轉換失敗: %1").arg(QString::fromStdString(report.error)));
        }
        tables_.close(kAlias);
    }
    // Both tables have to be closed by now, since the files are renamed next.
    session_.close(rebuiltAlias.toStdString());
    if (outcome.ok()) {
        const QString file = tablePath() + QStringLiteral(".db");
        const QString kept = tablePath() + QStringLiteral("_old.db");
        // QFile::rename does not overwrite an existing file, so a leftover backup would block the
        // swap.
        QFile::remove(kept);
        // The live file steps aside first, then the rebuilt one takes its name. If the second
        // rename fails, the old file is moved back, so the log keeps its former rows and layout.
        if (!QFile::rename(file, kept) || !QFile::rename(rebuilt + QStringLiteral(".db"), file)) {
            QFile::rename(kept, file);
            outcome = Outcome::failure(Outcome::Code::Failed, QStringLiteral("異動記錄檔無法更新(%1)").arg(file));
        } else {
            QFile::remove(kept);
        }
    }
    // After a successful swap this name no longer exists; the removal matters when the copy or the
    // swap failed.
    QFile::remove(rebuilt + QStringLiteral(".db"));
    restoreSelection();
    return outcome;
}

QString ChangeLog::translatedAction(const QString& action, bool english) {
    struct Translation {
        const char* name;
        const char* chinese;
        const char* english;
    };
    static const Translation table[] = {
        {"NEWBTN", "新增", "New"},      {"SEABTN", "查詢", "Inquiry"},  {"EDITBTN", "修改", "Modify"},
        {"DELBTN", "刪除", "Delete"},   {"SAVEBTN", "存檔", "Save"},    {"ABORTBTN", "放棄", "Abort"},
        {"PRNBTN", "列印", "Print"},    {"SHOWBTN", "調整", "Adjustment"},
    };
    // The lookup ignores case and surrounding spaces, so " newbtn " gives "新增" or "New". A name
    // outside the table is returned exactly as it was passed.
    const QString key = action.trimmed().toUpper();
    for (const Translation& t : table) {
        if (key == QLatin1String(t.name)) return QString::fromUtf8(english ? t.english : t.chinese);
    }
    return action;
}

QString ChangeLog::transnoteText(const QString& note) const {
    // The run id ties a row to its start row, so it stays whole: the note gives way.
    const std::string head = state_._xtoday.dtos() + "/";
    const std::string runId = state_._xsysrunid.trimmed().toStdString();
    // Widths are counted in Big5, where a Chinese character takes two columns, because the field
    // is that wide in storage. An eight-digit date with its slash and a run id of 10 leave
    // kTransnoteWidth - 19 for the note; room never drops below 0.
    const int room = std::max(0, kTransnoteWidth - text::big5Width(head) - text::big5Width(runId));
    return QString::fromStdString(head + text::big5Cut(note.toStdString(), room) + runId);
}

void ChangeLog::insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname,
                          const QString& okmark, const QString& note, const QString& table,
                          const QString& storage, const QString& remark) {
    Q_UNUSED(table);
    // Logging is switched by mark 104. The method returns nothing, so a caller is not told when a
    // row was skipped here, on the storage test or on a failed open.
    if (state_.getmark(104, 1) != QStringLiteral("1")) return;
    if (storage.trimmed().toUpper() != QStringLiteral("DBF") || !exists()) return;

    // Read once, so the date and the time in the row belong to the same moment.
    const QDateTime now = services_.clock->now();
    const QString identity = services_.host ? services_.host->networkIdentity() : QString();
    // The identity is split at the first "#": "PC01#anna" gives host "PC01" and user "anna".
    // Without a "#" the whole text is the user and the host stays empty; without a host service
    // both are empty.
    const qsizetype hash = identity.indexOf(QLatin1Char('#'));
    const QString host = hash < 0 ? QString() : identity.left(hash).trimmed();
    const QString osUser = (hash < 0 ? identity : identity.mid(hash + 1)).trimmed();
    const QString transnote = transnoteText(note);

    const std::string previous = session_.selectedAlias();
    if (tables_.openfile(tablePath()).ok()) {
        db::Cursor* log = session_.cursor(kAlias.toStdString());
        const QDate today = now.date();
        db::Record row;
        row.set("datadate", db::Value::date(text::Date::make(today.year(), today.month(), today.day()).value_or(text::Date())));
        row.set("sysname", textValue(sysname));
        row.set("tradeno", textValue(tradeno));
        row.set("starttime", textValue(now.time().toString(QStringLiteral("HH:mm:ss"))));
        // The action is stored in the language set at the time of writing, so one table can hold
        // both Chinese and English names.
        row.set("cmdname", textValue(translatedAction(cmdname, state_.englishTexts())));
        row.set("hostid", textValue(host));
        row.set("osuser", textValue(osUser));
        row.set("dbuser", textValue(state_._xnowuser));
        row.set("okmark", textValue(okmark));
        row.set("rem", db::Value::memo(remark.toStdString()));
        row.set("transnote", textValue(transnote));
        // The row is written only once a blank record was added; otherwise gather would overwrite
        // the record the cursor stands on.
        if (log->appendBlank()) log->gather(row);
        tables_.close(kAlias);
    }
    if (!previous.empty()) session_.select(previous);
}

// For 5 March 2024 at 9 o'clock the name is upd/kvlog20240305_09.csv; if that exists, _2, _3 and
// so on are tried, so an earlier archive keeps its file.
QString ChangeLog::archiveFile(text::Date day, int hour) const {
    const QString stem = state_.workPath(QStringLiteral("upd/kvlog%1_%2")
                                             .arg(QString::fromStdString(day.dtos()))
                                             .arg(hour, 2, 10, QLatin1Char('0')));
    QString file = stem + QStringLiteral(".csv");
    for (int n = 2; QFileInfo::exists(file); ++n) file = stem + QStringLiteral("_%1.csv").arg(n);
    return file;
}

// The table must already be open under alias. The whole file is built in memory as UTF-8 with CRLF
// line ends, which also gives the read-back something to compare with.
Outcome ChangeLog::writeArchive(const QString& alias, const QString& file) {
    db::Cursor* log = session_.cursor(alias.toStdString());
    QStringList header;
    for (const char* f : kArchivedFields) header.append(QString::fromLatin1(f));
    QByteArray bytes = header.join(QLatin1Char(',')).toUtf8() + "\r\n";
    for (log->goTop(); !log->eof(); log->skip()) {
        QStringList line;
        for (const char* f : kArchivedFields) line.append(csvField(log->value(f)));
        bytes += line.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    // QSaveFile puts the data under the final name only at commit, so a failed write leaves no
    // partial archive. It does not create folders, so a missing upd folder ends in a failure here.
    QSaveFile out(file);
    const auto failed = [&file](const QString& why) {
        return Outcome::failure(Outcome::Code::Failed, QStringLiteral("異動記錄檔封存失敗(%1): %2").arg(file, why));
    };
    if (!out.open(QIODevice::WriteOnly)) return failed(out.errorString());
    if (out.write(bytes) != bytes.size() || !out.commit()) return failed(out.errorString());
    // The caller empties the table on success, so the file is read back and compared byte for byte
    // first.
    QFile check(file);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes) return failed(QStringLiteral("內容不符"));
    return Outcome::success();
}

ChangeLog::Archive ChangeLog::archiveIfDue() {
    Archive archive;
    if (state_.getmark(104, 1) != QStringLiteral("1")) return archive;
    if (!exists()) {
        archive.outcome = crtkvlog();
        if (!archive.outcome.ok()) archive.status = Archive::Status::Failed;
        return archive;
    }
    // The name is fixed before any waiting, so it carries the hour in which the call began.
    const QString file = archiveFile(state_._xtoday, services_.clock->now().time().hour());
    const std::string previous = session_.selectedAlias();
    const auto restoreSelection = [&] {
        if (!previous.empty()) session_.select(previous);
    };
    if (Outcome opened = tables_.openfile(tablePath()); !opened.ok()) {
        restoreSelection();
        return {Archive::Status::Failed, {}, opened};
    }
    // Deleted rows count too, as they stay in the table until it is zapped. The table is closed
    // again so that this cursor does not stand in the way of openonly below.
    const long rows = session_.cursor(kAlias.toStdString())->countWithDeleted();
    tables_.close(kAlias);
    if (rows <= kArchiveThreshold) {
        restoreSelection();
        return archive;
    }

    messages_.msgbox(QStringLiteral("C封存異動記錄檔中,請稍後........."));
    // Only a table held by someone else leads to the question; other errors end the call.
    // Answering no tries again, while any other answer, cancel included, postpones the archive.
    for (;;) {
        const Outcome opened = tables_.openonly(tablePath());
        if (opened.ok()) break;
        if (opened.code() != Outcome::Code::HeldByOther) {
            restoreSelection();
            return {Archive::Status::Failed, {}, opened};
        }
        if (messages_.msgbox(QStringLiteral("Y異動記錄檔使用中無法封存,下次封存(是)或要等待(否)")) != Messages::kNo) {
            restoreSelection();
            // Postponing carries a successful outcome, so callers have to look at the status to
            // tell it from a finished archive.
            return {Archive::Status::Postponed, {}, Outcome::success()};
        }
    }
    archive.outcome = writeArchive(kAlias, file);
    if (archive.outcome.ok()) {
        // The rows go only after the archive was written and compared, under the same openonly
        // hold as the copy. If zap fails, the CSV stays and the status is Failed.
        const db::DbResult emptied = session_.cursor(kAlias.toStdString())->zap();
        if (!emptied) {
            archive.outcome = Outcome::failure(Outcome::Code::Failed, QString::fromStdString(emptied.message));
        }
    }
    tables_.close(kAlias);
    restoreSelection();
    archive.status = archive.outcome.ok() ? Archive::Status::Archived : Archive::Status::Failed;
    // Set on failure as well, so the name does not prove that the file exists.
    archive.file = file;
    return archive;
}

}  // namespace orlex::core
