// The change log of the application core behind the start-up's change-log port: a data
// session and table helpers of its own over the working folder's log table.
#pragma once

#include "core/common/ChangeLog.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "platform/db/DataSession.h"
#include "shell/StartupPorts.h"

namespace orlex::shell {

class CoreChangeLog final : public ChangeLogPort {
public:
    CoreChangeLog(core::AppState& state, core::Messages& messages, const ui::UiServices& services)
        : messages_(messages), tables_(state, messages, session_), log_(state, messages, tables_, session_, services) {}

    // A log that cannot be created or archived is reported with its file, and the run goes
    // on with the log as it is.
    void archiveIfDue() override {
        if (!log_.exists()) {
            report(QStringLiteral("異動記錄檔無法建立"), logFile(), log_.crtkvlog());
            return;
        }
        const core::ChangeLog::Archive archive = log_.archiveIfDue();
        if (archive.status != core::ChangeLog::Archive::Status::Failed) return;
        report(QStringLiteral("異動記錄檔封存失敗"), archive.file.isEmpty() ? logFile() : archive.file,
               archive.outcome, QStringLiteral("記錄檔保留不變,下次進入系統時再封存"));
    }
    // Creates the log or brings an older layout up to date at start-up.
    void prepare() {
        report(QStringLiteral("異動記錄檔無法開啟或更新格式"), logFile(), log_.prepare(),
               QStringLiteral("原記錄檔保留不變"));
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
    QString logFile() const { return log_.tablePath() + QStringLiteral(".db"); }
    void report(const QString& what, const QString& file, const core::Outcome& outcome, const QString& after = {}) {
        if (outcome.ok()) return;
        QString text = QStringLiteral("W") + what + QStringLiteral(":") + file;
        if (!outcome.message().isEmpty()) text += QLatin1Char('\r') + outcome.message();
        if (!after.isEmpty()) text += QLatin1Char('\r') + after;
        messages_.msgbox(text);
    }

    core::Messages& messages_;
    db::DataSession session_;
    core::TableHelpers tables_;
    core::ChangeLog log_;
};

}  // namespace orlex::shell
