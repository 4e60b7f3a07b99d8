// The cursors of one document: the main cursor and up to ten detail cursors, in the
// fixed slot order of the failure code. Commits, reverts and re-reads them together;
// the caller owns the transaction around a commit.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "platform/db/DataSession.h"

namespace orlex::framework {

class DocumentCursors {
public:
    static constexpr int kSlots = 11;  // main cursor, then ten detail cursors

    // `details` holds the ten detail aliases in slot order; blank ones (and every one when
    // `withDetails` is false) are not in use.
    DocumentCursors(db::DataSession& session, const QString& mainAlias, const QStringList& details, bool withDetails,
                    bool views);

    db::Cursor* main() const;
    // Detail cursors in use, in slot order; an alias that names no open cursor is skipped.
    QList<db::Cursor*> details() const;
    bool withDetails() const { return withDetails_; }
    bool detailsOverViews() const { return withDetails_ && views_; }

    // Commits every cursor in use, each attempted even after an earlier one failed: with
    // details all forced, without the main cursor alone, unforced. The result holds one
    // flag per slot ('1' committed or not in use, '0' refused).
    struct Commit {
        QString code = QString(kSlots, QLatin1Char('1'));
        std::string firstError;
        bool ok() const { return !code.contains(QLatin1Char('0')); }
    };
    Commit commit() const;
    // The code of a save that could not even begin: every slot in use failed.
    QString failedEverywhere() const;

    // The main cursor as its buffering says (all rows or the current row), and with
    // details over views every detail cursor, all rows.
    void revert() const;
    // With details over views: every detail cursor re-read; `firstLines` then puts each
    // on its first line.
    void requeryDetails(bool firstLines = false) const;

    static db::UpdateScope scopeOf(const db::Cursor& cursor);

private:
    db::DataSession& session_;
    QString main_;
    std::array<QString, kSlots - 1> details_;
    bool withDetails_;
    bool views_;
};

}  // namespace orlex::framework
