// The change log of the application core behind the start-up's change-log port: a data
// session and table helpers of its own over the working folder's log table.
#pragma once

#include "core/common/ChangeLog.h"
#include "core/common/TableHelpers.h"
#include "platform/db/DataSession.h"
#include "shell/StartupPorts.h"

namespace orlex::shell {

class CoreChangeLog final : public ChangeLogPort {
public:
    CoreChangeLog(core::AppState& state, core::Messages& messages, const ui::UiServices& services)
        : tables_(state, messages, session_), log_(state, messages, tables_, session_, services) {}

    void archiveIfDue() override {
        if (!log_.exists()) log_.crtkvlog();
        log_.archiveIfDue();
    }
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname) override {
        log_.insertlog(sysname, tradeno, cmdname, {}, {}, {});
    }
    // The log itself, for its preparation at start-up.
    core::ChangeLog& log() { return log_; }
    // Closes the log table, so that nothing of the run holds a file while the data folder
    // is maintained.
    void release() { session_.closeAll(); }

private:
    db::DataSession session_;
    core::TableHelpers tables_;
    core::ChangeLog log_;
};

}  // namespace orlex::shell
