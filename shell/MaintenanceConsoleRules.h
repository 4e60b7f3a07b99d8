// What the maintenance console's entries do to the program-wide values: one position of
// a settings string, a text variable by name, the temporary folder, the page-range
// prompt, typed maintenance commands and the database-server connection test. Each
// change saves the settings file and shows its message.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "platform/ui/MessageService.h"

namespace orlex::shell {

struct ConsoleEntry {
    QChar key;
    QString caption;
    int line = 0;    // 0-based character row in the console window
    int column = 0;  // 0-based character column
};

class MaintenanceConsoleRules {
public:
    static constexpr int kMaxPosition = 400;
    static constexpr int kValueWidth = 40;

    // Connects with an ODBC connection string; true when the connection was made.
    using ConnectionTest = std::function<bool(const std::string& connectionString)>;

    // `direct` shows the few messages that stay Chinese whatever the language setting.
    MaintenanceConsoleRules(core::AppState& state, core::Messages& messages, ui::MessageService& direct,
                            ConnectionTest connectionTest);

    // The menu's entries in their three columns for the language in force.
    static QList<ConsoleEntry> entries(bool english);
    // The settings string ("", "2".."9", "0") an entry key edits; nullopt for other keys.
    static std::optional<QString> settingsStringOf(QChar key);

    // Entries 1-9 and A: Refused (nothing changed) for a position outside 1-400.
    core::Outcome setPosition(QChar key, int position, QChar replacement);
    // A variable whose value is never shown (the SMTP password): its box is masked and
    // starts empty, SHOW gives a mask.
    static bool isSecret(const QString& name);
    // Entry B: the variable's text trimmed and padded or cut to 40 characters; empty
    // for a name that names no text variable, and for a secret.
    QString variableText(const QString& name) const;
    // SHOW: the variable's text, a mask for a secret; empty for a name that names no
    // text variable.
    QString shownText(const QString& name) const;
    // Refused, without a message, for session values, settings strings and variables
    // that hold no text; an unknown name becomes a new text variable. A secret left
    // empty keeps its value.
    core::Outcome setVariable(const QString& name, const QString& value);
    // Entry G: stored exactly as typed, trimmed.
    core::Outcome setTempPath(const QString& path);
    // Entry K: mark 78 "1".
    core::Outcome enablePageRange();
    // Entry C: runs one command line and gives the text to show (never a shell command).
    QString runCommand(const QString& line);
    // Entry J: true when the connection could be made; the handle number is left in
    // _xconnectionid (1 connected, -1 failed).
    bool testConnection(const QString& server, const QString& database, const QString& user,
                        const QString& password);

private:
    std::optional<QString> storedText(const QString& name) const;
    core::Outcome saveAndTell(const QString& message);
    void tellInChinese(const QString& text);

    core::AppState& state_;
    core::Messages& messages_;
    ui::MessageService& direct_;
    ConnectionTest connectionTest_;
};

}  // namespace orlex::shell
