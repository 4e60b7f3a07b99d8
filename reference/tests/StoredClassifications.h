// "code=name" of the stored classifications in code order, for the classification tests.
#pragma once

#include <QStringList>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

namespace orlex::reference::testing {

inline QStringList storedClassifications(db::DataSession& session) {
    db::Cursor* rows = session.query("SELECT asfixno, asfixname FROM asno ORDER BY asfixno", {}, "stored_asno");
    QStringList out;
    for (rows->goTop(); !rows->eof(); rows->skip())
        out << QString::fromStdString(rows->value("asfixno").text()).trimmed() + QLatin1Char('=') +
                   QString::fromStdString(rows->value("asfixname").text()).trimmed();
    session.close("stored_asno");
    return out;
}

}  // namespace orlex::reference::testing
