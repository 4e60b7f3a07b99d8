// Paths are read with "/" and launched as a list of arguments, never through a shell.
#include "shell/home/HomeSideRules.h"

#include <QDir>
#include <QFileInfo>

#include "core/host/MailProcedures.h"
#include "core/output/DesktopOpener.h"
#include "platform/office/MailClient.h"

namespace orlex::shell::home {

// Turns stored settings into launch targets, picture paths, web calls and mail calls, and tells
// the user through a message when one of them cannot be carried out. Stored folders and names go
// through the slash conversion before they are tested or joined, so a value of blanks counts as
// empty. The functions keep nothing between calls apart from the table of launcher defaults;
// state, launcher and messages are passed in by the caller.
QString storedPath(const QString& stored) { return QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed(); }

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Entry 0 becomes folder \kvsys\telma and program \kvsys\telma\telma.exe.
const std::array<SiblingProgram, 6>& siblingDefaults() {
    static const std::array<SiblingProgram, 6> defaults = [] {
        std::array<SiblingProgram, 6> programs;
        const char* const names[] = {"telma", "voska", "runel", "birkas", "merix", "lopri"};
        for (size_t n = 0; n < programs.size(); ++n) {
            const QString name = QString::fromLatin1(names[n]);
            programs[n].folder = QStringLiteral("\\kvsys\\") + name;
            programs[n].program = QStringLiteral("\\kvsys\\") + name + QLatin1Char('\\') + name + QStringLiteral(".exe");
        }
        return programs;
    }();
    return defaults;
}

LaunchResult launchSibling(const SiblingProgram& sibling, host::ProgramLauncher& launcher, core::Messages& messages) {
    const QString folder = storedPath(sibling.folder);
    const QString program = storedPath(sibling.program);
    if (folder.isEmpty() || program.isEmpty()) return LaunchResult::Nothing;
    if (!QFileInfo(program).isFile()) {
        messages.msgbox(QStringLiteral("W路徑未設定或系統未安裝!"));
        return LaunchResult::Missing;
    }
    // The program is passed as an absolute path because the new process gets another working
    // folder, from which a relative name could point elsewhere.
    if (!launcher.startDetachedIn(QFileInfo(program).absoluteFilePath(), {}, folder)) {
        messages.msgbox(QStringLiteral("W無法執行!"));
        return LaunchResult::Failed;
    }
    return LaunchResult::Started;
}

QString customPicturePath(const core::AppState& state, HomePicture which) {
    if (state.getmark(115, 1) != QStringLiteral("1")) return {};
    const QString zero = QStringLiteral("0");
    // Each name takes ten places after the folder's forty: Title, with value 1, starts at 41 + 10
    // = 51 and Banner at 71.
    const QString name = storedPath(state.getNmark(zero, 41 + 10 * int(which), 10));
    if (name.isEmpty()) return {};
    QString folder = storedPath(state.getNmark(zero, 1, 40));
    if (folder.isEmpty()) return state.workPath(name);
    // Without the slash, pics and logo.jpg would join to picslogo.jpg.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + name;
}

QString designerCaption(const QString& makerCaption) {
    return makerCaption.trimmed().startsWith(QStringLiteral("寇梵")) ? QStringLiteral("設計:") : QStringLiteral("公司:");
}

bool openWebAddress(const QString& address, host::ProgramLauncher* launcher, core::Messages& messages) {
    if (address.trimmed().isEmpty()) {
        messages.msgbox(QStringLiteral("W尚未設定網址"));
        return false;
    }
    if (launcher && core::DesktopOpener(*launcher).openAddress(address).ok()) return true;
    messages.msgbox(kNetworkFailure);
    return false;
}

bool mailTo(const QString& address, core::AppState& state, core::Messages& messages, const ui::UiServices& services,
            host::ProgramLauncher* launcher, db::DataSession* session) {
    if (address.trimmed().isEmpty()) {
        messages.msgbox(QStringLiteral("W尚未設定電子郵件信箱"));
        return false;
    }
    if (launcher &&
        core::MailProcedures(state, messages, services, *launcher, session).kvmail(address.trimmed(), {}, {}, {}).ok())
        return true;
    messages.msgbox(QStringLiteral("W") + QString::fromUtf8(office::kMailClientIncomplete));
    return false;
}

}  // namespace orlex::shell::home
