// One framework record as one change-log row.
#include "shell/desktop/ChangeLogEntryLog.h"

#include "core/common/ChangeLog.h"

namespace orlex::shell {

bool ChangeLogEntryLog::available() const { return log_.exists(); }

void ChangeLogEntryLog::write(const framework::LogRecord& record) {
    log_.insertlog(record.program, record.document, record.action, record.mark, record.note, record.table,
                   record.kind);
}

}  // namespace orlex::shell
