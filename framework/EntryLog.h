// The change-log records the framework writes (a window's entry record). The change log
// itself belongs to the application core; the framework only reaches it through this.
#pragma once

#include <QString>

namespace orlex::framework {

struct LogRecord {
    QString program;   // the form's caption
    QString document;  // the document key, or the entry text
    QString action;    // the member that acted ("Form1", "closebtn")
    QString mark, note, table;
    QString kind = QStringLiteral("DBF");
};

class EntryLog {
public:
    virtual ~EntryLog() = default;
    // True when the change-log table file exists in the working folder.
    virtual bool available() const = 0;
    virtual void write(const LogRecord& record) = 0;
};

}  // namespace orlex::framework
