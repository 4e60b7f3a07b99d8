// Outcome of a report operation: a code and a message for the user, never an exception.
#pragma once

#include <QString>

#include <utility>

namespace orlex::report {

enum class ReportCode {
    Ok,
    NotFound,       // no such layout, file or field
    InvalidLayout,  // a layout file that does not parse or names unknown items
    InvalidExpression,
    Unsupported,    // an option the output cannot honour (a PDF password, say)
    OutOfRange,     // a page range that selects no page
    IoError,        // a file that cannot be written or read
};

struct ReportResult {
    ReportCode code = ReportCode::Ok;
    QString message;

    bool ok() const { return code == ReportCode::Ok; }
    explicit operator bool() const { return ok(); }

    static ReportResult success() { return {}; }
    static ReportResult failure(ReportCode c, QString m) { return {c, std::move(m)}; }
};

}  // namespace orlex::report
