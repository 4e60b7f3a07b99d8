// What a maintenance run did to one table, and the run's report over all of them.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace orlex::data {

struct TableResult {
    std::string container;
    std::string table;
    bool sourceFound = false;  // a saved table was there to append from
    long read = 0;             // rows of the saved table
    long appended = 0;
    long cut = 0;              // character values cut to a narrower width
    long overflows = 0;        // numbers that did not fit and were left empty
    long invalidDates = 0;     // texts that were no date and were left empty
    long keyClashes = 0;
    std::string error;         // non-empty when the table failed

    // Failed, or rows did not all arrive.
    bool failed() const { return !error.empty() || keyClashes > 0 || appended != read; }
    bool converted() const { return cut + overflows + invalidDates > 0; }
};

struct RunReport {
    std::vector<TableResult> tables;
    std::string failure;  // a failure outside the tables (backup, build, swap)

    bool succeeded() const;
    // One line per table that failed or had values converted, and the run's failure;
    // lines separated by "\r" as the message boxes break them.
    QString describe() const;

    // An engine message as a user reads it: the statement the engine quotes for its
    // developers is left out, and a file that holds no catalog is said to be no container.
    static QString words(const std::string& engineMessage);
};

}  // namespace orlex::data
