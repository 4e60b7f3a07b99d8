// The console's entries over the settings store.
#include "shell/MaintenanceConsoleRules.h"

#include "core/common/SettingsStore.h"
#include "core/common/StateVariables.h"
#include "core/host/MailProcedures.h"

namespace orlex::shell {
namespace {

// Backs the maintenance console: lays out its menu, changes settings marks and variables in the
// shared application state, and answers typed commands. The changing entries follow one path:
// check the input, alter `state_`, then save the whole state through saveAndTell(), which shows
// the outcome. Reading a variable goes through storedText(), on which both the edit box and the
// SHOW command build. The connection test stands apart, as it records its result in the state
// without saving.
struct EntryText {
    char key;
    const char* chinese;
    const char* english;
};

// Table order is screen order: entries() works out each place from the index alone, so an added or
// moved entry shifts those after it and may need new column starts.
const EntryText kEntries[] = {
    {'1', "[1].設定參數", "[1].set param"},       {'2', "[2].設定參數2", "[2].set param2"},
    {'3', "[3].設定參數3", "[3].set param3"},     {'4', "[4].設定參數4", "[4].set param4"},
    {'5', "[5].設定參數5", "[5].set param5"},     {'6', "[6].設定參數6", "[6].set param6"},
    {'7', "[7].設定參數7", "[7].set param7"},     {'8', "[8].設定參數8", "[8].set param8"},
    {'9', "[9].設定參數9", "[9].set param9"},     {'A', "[A].設定參數0", "[A].set param0"},
    {'B', "[B].設定變數", "[B].set var"},         {'C', "[C].執行指令", "[C].run command"},
    {'D', "[D].管理端設定", "[D].Manage set"},    {'E', "[E].工作站端設定", "[E].clinet set"},
    {'G', "[G].暫存路徑", "[G].temp path"},       {'J', "[J ].Sql通道測試", "[J].Sql conn test"},
    {'K', "[K].選擇頁數", "[K].Select page"},     {'0', "[0 ].結束作業", "[0].quit"},
};

// Entries per column: 1 to 7; 8, 9, A to E; G, J, K and 0.
constexpr int kColumnStarts[] = {0, 7, 14};
// One position for each start in kColumnStarts; both arrays must keep the same length and order.
constexpr int kColumnPositions[] = {4, 26, 48};

// A value that could end its attribute or open another is braced, so typed text can
// never add attributes to the connection string.
QString attribute(const QString& value) {
    const QString v = value.trimmed();
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('{')) && !v.contains(QLatin1Char('}'))) return v;
    // A closing brace inside the value is doubled so that it does not end the quoting: a;b}c
    // becomes {a;b}}c}.
    return QLatin1Char('{') + QString(v).replace(QStringLiteral("}"), QStringLiteral("}}")) + QLatin1Char('}');
}

}  // namespace

MaintenanceConsoleRules::MaintenanceConsoleRules(core::AppState& state, core::Messages& messages,
                                                 ui::MessageService& direct, ConnectionTest connectionTest)
    : state_(state), messages_(messages), direct_(direct), connectionTest_(std::move(connectionTest)) {}

QList<ConsoleEntry> MaintenanceConsoleRules::entries(bool english) {
    QList<ConsoleEntry> out;
    int index = 0;
    for (const EntryText& e : kEntries) {
        const int column = index >= kColumnStarts[2] ? 2 : index >= kColumnStarts[1] ? 1 : 0;
        const int inColumn = index - kColumnStarts[column];
        out.append({QLatin1Char(e.key), QString::fromUtf8(english ? e.english : e.chinese), 1 + 2 * inColumn,
                    kColumnPositions[column]});
        ++index;
    }
    return out;
}

// Test the optional itself, not its text: key 1 gives a present but empty name, while an unknown
// key gives nullopt. Lower-case letters are accepted, so 'a' works like 'A'.
std::optional<QString> MaintenanceConsoleRules::settingsStringOf(QChar key) {
    const QChar k = key.toUpper();
    if (k == QLatin1Char('1')) return QString();
    if (k >= QLatin1Char('2') && k <= QLatin1Char('9')) return QString(k);
    if (k == QLatin1Char('A')) return QStringLiteral("0");
    return std::nullopt;
}

void MaintenanceConsoleRules::tellInChinese(const QString& text) {
    ui::MessageRequest request;
    request.kind = QLatin1Char('S');
    request.title = QStringLiteral("訊息視窗");
    request.text = text;
    request.icon = ui::MessageIcon::Information;
    request.buttons = {ui::MessageButton::Ok};
    request.escapeAnswer = 1;
    direct_.ask(request);
}

// Common end of the changing entries. The success text appears only after the save has worked;
// when it fails, the save's own message is shown instead and the change stays in memory. An empty
// `message` leaves the success text to the caller.
core::Outcome MaintenanceConsoleRules::saveAndTell(const QString& message) {
    const core::Outcome saved = core::SettingsStore::save(state_);
    if (!saved.ok()) {
        messages_.msgbox(QStringLiteral("W") + saved.message());
        return saved;
    }
    if (!message.isEmpty()) messages_.msgbox(message);
    return saved;
}

core::Outcome MaintenanceConsoleRules::setPosition(QChar key, int position, QChar replacement) {
    const auto string = settingsStringOf(key);
    // Checked before the mark is touched, so a refusal changes nothing. An unknown key gets the
    // same "1-400" text as position 0 or 401.
    if (!string || position < 1 || position > kMaxPosition) {
        return core::Outcome::failure(core::Outcome::Code::Refused, QStringLiteral("1-400"));
    }
    state_.marks.setMark(*string, position, QString(replacement));
    // Saved without a text, because the success message goes through tellInChinese() instead.
    const core::Outcome saved = saveAndTell({});
    if (saved.ok()) tellInChinese(QStringLiteral("參數設定完成"));
    return saved;
}

bool MaintenanceConsoleRules::isSecret(const QString& name) {
    // The name is lower-cased before comparing, so the constant has to be lower case to match.
    return name.trimmed().toLower() == QLatin1String(core::MailProcedures::kSmtpPassword);
}

// Tells two cases apart that shownText() needs: nullopt when no text variable has the name, an
// empty string when the variable exists but is blank. Values of other kinds are passed over.
std::optional<QString> MaintenanceConsoleRules::storedText(const QString& name) const {
    const QString wanted = name.trimmed().toLower();
    for (const auto& [stored, value] : core::StateVariables::collect(state_)) {
        if (stored.toLower() == wanted && value.kind() == core::SettingValue::Kind::Text) return value.asText().trimmed();
    }
    return std::nullopt;
}

QString MaintenanceConsoleRules::variableText(const QString& name) const {
    // A secret's box starts empty: its value is never put on the screen.
    if (isSecret(name)) return {};
    // The last argument also cuts longer text, so the result is exactly kValueWidth characters; a
    // blank value becomes 40 blanks.
    return storedText(name).value_or(QString()).leftJustified(kValueWidth, QLatin1Char(' '), true);
}

QString MaintenanceConsoleRules::shownText(const QString& name) const {
    const std::optional<QString> text = storedText(name);
    if (!text) return {};
    // The mask has eight stars whatever the length of the value, so it does not reveal that
    // length.
    if (isSecret(name)) return text->isEmpty() ? QStringLiteral("(未設定)") : QString(8, QLatin1Char('*'));
    // A blank value is given as one space, because runCommand() takes an empty result to mean an
    // unknown name.
    return text->isEmpty() ? QStringLiteral(" ") : *text;
}

core::Outcome MaintenanceConsoleRules::setVariable(const QString& name, const QString& value) {
    const QString wanted = name.trimmed().toLower();
    QString key;
    bool snapshot = false;
    const auto refused = core::Outcome::failure(core::Outcome::Code::Refused, wanted);
    // Settings strings are changed by position through setPosition(), not as whole variables.
    // `key` and `snapshot` only receive what keyOfVariable() hands back and are not used further.
    if (wanted.isEmpty() || core::StateVariables::isSessionOnly(wanted) ||
        core::SettingsMarks::keyOfVariable(wanted, &key, &snapshot)) {
        return refused;
    }
    // A name that already holds another kind of value is refused, so a number, for example, is not
    // replaced by text. A name not found here passes and is created by the restore below.
    for (const auto& [stored, current] : core::StateVariables::collect(state_)) {
        if (stored.toLower() == wanted && current.kind() != core::SettingValue::Kind::Text) return refused;
    }
    // A secret's box starts empty, so leaving it empty keeps the stored value.
    if (!isSecret(wanted) || !value.trimmed().isEmpty())
        core::StateVariables::restore(state_, {{wanted, core::SettingValue::text(value.trimmed().left(kValueWidth))}});
    // Reached also when an empty secret was left as it was: the save and the completion message
    // still follow.
    return saveAndTell(state_.englishTexts() ? QStringLiteral("SCompletion variable set")
                                             : QStringLiteral("S變數設定完成"));
}

core::Outcome MaintenanceConsoleRules::setTempPath(const QString& path) {
    state_._xtemppath = path.trimmed();
    return saveAndTell(state_.englishTexts() ? QStringLiteral("STemp file path set complete")
                                             : QStringLiteral("S暫存檔路徑設定完成"));
}

core::Outcome MaintenanceConsoleRules::enablePageRange() {
    // The empty name selects the same settings string that key 1 edits, so this equals setting
    // position 78 there to '1'.
    state_.marks.setMark(QString(), 78, QStringLiteral("1"));
    return saveAndTell(state_.englishTexts() ? QStringLiteral("SPages to select settings to complete")
                                             : QStringLiteral("S頁數選擇設定完成"));
}

QString MaintenanceConsoleRules::runCommand(const QString& line) {
    // Only the command word is upper-cased. "show  Foo" gives SHOW with the argument "Foo"; the
    // second blank is trimmed off, and the variable lookup ignores case.
    const QString command = line.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    const QString argument = line.trimmed().section(QLatin1Char(' '), 1).trimmed();
    if (command == QStringLiteral("SHOW") || command == QStringLiteral("?")) {
        const QString text = shownText(argument);
        // The single space of a blank variable passes this test and is then trimmed, so the reply
        // is empty instead of the unknown-variable text.
        return text.isEmpty() ? QStringLiteral("(無此變數)") : text.trimmed();
    }
    if (command == QStringLiteral("SAVE")) {
        // Calls the store directly rather than saveAndTell(), since the outcome is returned as the
        // reply and no message box should appear.
        const core::Outcome saved = core::SettingsStore::save(state_);
        return saved.ok() ? QStringLiteral("OK") : saved.message();
    }
    if (command == QStringLiteral("HELP")) return QStringLiteral("SHOW <變數>  SAVE  HELP");
    return QStringLiteral("無此指令: ") + command;
}

bool MaintenanceConsoleRules::testConnection(const QString& server, const QString& database, const QString& user,
                                             const QString& password) {
    messages_.msgbox(state_.englishTexts() ? QStringLiteral("CConnect SQL SERVER............")
                                           : QStringLiteral("C連結登入SQL SERVER 中..........."));
    // All four typed values pass through attribute(), so a semicolon in a password stays part of
    // the password.
    const QString connection = QStringLiteral("DRIVER=SQL SERVER;SERVER=") + attribute(server) +
                               QStringLiteral(";UID=") + attribute(user) + QStringLiteral(";PWD=") +
                               attribute(password) + QStringLiteral(";DATABASE=") + attribute(database);
    // An empty function object counts as a failed connection; calling it would throw.
    const bool connected = connectionTest_ && connectionTest_(connection.toStdString());
    // Written on both outcomes, so a failed test replaces the 1 left by an earlier success.
    state_._xconnectionid = connected ? 1 : -1;
    const bool english = state_.englishTexts();
    messages_.msgbox(connected ? (english ? QStringLiteral("SConnection test is successful")
                                          : QStringLiteral("S通道測試成功"))
                               : (english ? QStringLiteral("Sconnection can not be established,Test fails")
                                          : QStringLiteral("S通道無法建立,測試失敗")));
    return connected;
}

}  // namespace orlex::shell
