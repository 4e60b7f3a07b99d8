// What the home form reads of the bulletin messages, straight from the table in the
// home form's own data session: the published lines, a message's full text and the
// ticker text of one order. Each read leaves the session's selected work area as it was.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/db/DataSession.h"
#include "platform/text/Date.h"

namespace orlex::shell::home {

class BulletinStore {
public:
    static constexpr int kBoardLines = 15;

    struct Line {
        int pkno = 0;
        text::Date date;
        QString text;  // pubrem
    };

    explicit BulletinStore(db::DataSession& session) : session_(session) {}

    // The published messages, newest date first, at most `limit`.
    std::vector<Line> published(int limit = kBoardLines) const;
    // The full text of the newest row with this number; empty when there is none.
    QString fullText(int pkno) const;
    // The short text of the first row read with this ticker order and the ticker mark.
    std::optional<QString> tickerText(int order) const;

private:
    db::DataSession& session_;
};

}  // namespace orlex::shell::home
