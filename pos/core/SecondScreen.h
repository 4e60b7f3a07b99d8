// The second screen's two tables in the working folder, shared with the second-screen
// program: the summary row (scr2_data.db) and the detail rows (scr2_datai.db). Every
// write opens the table, writes one statement or row and closes it, so the program can
// read between writes. A missing table skips the write.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "platform/text/Decimal.h"
#include "pos/core/Order.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::db { class DataSession; struct TableDef; }
namespace orlex::host { class ProgramLauncher; }

namespace orlex::pos {

struct SecondScreenSummary {
    QString line1, line2;
    long itemCount = 0;
    text::Decimal total;
};

class SecondScreen {
public:
    SecondScreen(db::DataSession& session, const QString& folder);

    static db::TableDef summaryDef();
    static db::TableDef detailDef();
    std::filesystem::path summaryFile() const;
    std::filesystem::path detailFile() const;

    // The summary of the current line: name and remark, "q X price=amount", the line
    // count and the total.
    static SecondScreenSummary summaryOf(const PosEnvironment& env, const OrderLine& line, long itemCount,
                                         const text::Decimal& total);
    // Every row gets the texts, the count and the total, cash and change 0.
    bool writeSummary(const SecondScreenSummary& summary);
    // One row per line; `granted` rows carry an empty okind and gnote2.
    bool appendDetail(const OrderLine& line, bool granted);

    // Creates scr2_data.db with one row of Autoexit -1 when it is missing.
    bool ensureSummaryTable();
    // When Autoexit is below 0: the row reset with Autoexit 1 and the program started
    // without waiting; a program that does not start leaves Autoexit -1. True when started.
    bool startRequest(host::ProgramLauncher& launcher, const QString& program);

private:
    db::DataSession& session_;
    std::filesystem::path folder_;
};

}  // namespace orlex::pos
