// The start-up order; each step either goes on or ends the run.
#include "shell/StartupSequence.h"

#include <QFile>

#include "core/common/RightsGuard.h"
#include "core/common/SettingsStore.h"
#include "shell/OperatingSystemCheck.h"

namespace orlex::shell {
namespace {

constexpr int kReindexMenu = 9;
constexpr int kReindexBar = 1;

// Removes blanks inside the text as well as at its ends, so "A B" becomes "AB".
QString withoutBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));  // the full-width blank
    return text;
}

}  // namespace

QString StartupSequence::mainWindowCaption(const core::AppState& state) {
    return QStringLiteral("固定資產管理系統  公司名稱:") + withoutBlanks(state._xtitle) +
           QStringLiteral("   軟體版本:標準版/版序_") + state._xverno;
}

bool StartupSequence::versionUpdateDue() const {
    // Setting 105 must be exactly "0" for the check to apply at all.
    if (state_.getmark(105, 1) != QStringLiteral("0")) return false;
    // Any difference counts, so a recorded version newer than the program's also makes the update
    // due.
    return state_._xoldverno.trimmed().isEmpty() || state_._xoldverno != state_._xverno;
}

// True means the start may go on, which includes an update that did not run: the recorded version
// then stays as it was and the question returns at the next start.
bool StartupSequence::checkVersion() {
    if (!versionUpdateDue()) return true;
    if (messages_.msgbox(QStringLiteral("Y請確認已先作備份及所有使用者已離線,是否繼續")) != core::Messages::kYes) {
        messages_.msgbox(QStringLiteral("S請重新確認後再執行本系統!"));
        return false;
    }
    // The new version is recorded only once the structure update has really run.
    const bool updated = structureUpdate_.run();
    // Asked before `updated` is looked at, since the data can be unavailable whichever way the
    // update ended.
    if (!structureUpdate_.dataAvailable()) return false;
    if (!updated) {
        messages_.msgbox(QStringLiteral("S系統結構尚未更新,下次進入系統時將再次確認"));
        return true;
    }
    state_._xoldverno = state_._xverno;
    const core::Outcome saved = core::SettingsStore::save(state_);
    // A failed save only warns; the run goes on with the new version in memory.
    if (!saved.ok()) messages_.msgbox(QStringLiteral("W") + saved.message());
    messages_.msgbox(QStringLiteral("S版本已更新為") + state_._xverno);
    return true;
}

void StartupSequence::startChangeLog() {
    if (!changeLog_ || state_.getmark(104, 1) != QStringLiteral("1")) return;
    // Archiving comes first, so the start record is written after it.
    changeLog_->archiveIfDue();
    changeLog_->insertlog(kStartRecord, state_._xsysidkey, kProgramCode);
}

bool StartupSequence::startUp() {
    // Read before init_.run(1), so nothing that call does to the file can hide a first start.
    const bool settingsFileExisted = QFile::exists(core::SettingsStore::path(state_));
    if (init_.run(1) == core::Init::Result::Quit) return false;
    if (!settingsFileExisted) {
        // A first start: every setting "0" until the settings form writes them.
        state_.marks.setString(QString(), QString(core::SettingsMarks::kLength, QLatin1Char('0')));
        // Taken again because the marks were just reset.
        state_.switches = init_.sessionSwitches();
    }

    // When "sysinit.pas" exists in the working folder, the system check is skipped.
    if (!QFile::exists(state_.workPath(QStringLiteral("sysinit.pas"))) &&
        OperatingSystemCheck::refuses(host_.operatingSystemText())) {
        messages_.msgbox(OperatingSystemCheck::kRefusal);
        return false;
    }
    state_.marks.setMark(QString(), 106, QStringLiteral("1"));
    state_._xsysidkey = state_._xsysrunid;
    state_._xverno = QString::fromLatin1(core::AppState::kProgramVersion);

    bool builtNew = false;
    if (!host_.prepareData(&builtNew)) return false;
    if (builtNew) {
        // A structure built just now is the program's own: no update is due for it.
        state_._xoldverno = state_._xverno;
        // Saved at once, so that the next start finds equal versions too.
        const core::Outcome saved = core::SettingsStore::save(state_);
        if (!saved.ok()) messages_.msgbox(QStringLiteral("W") + saved.message());
    }

    searchPath_ = SearchPath::build(state_, toolkitRoot_);
    startChangeLog();

    const core::RightsGuard rights(state_);
    // With rights control on, the check waits until run() has a logged-in user. A quit here comes
    // before any window is shown, so none needs closing.
    if (!rights.rightsControl() && !checkVersion()) return false;
    return true;
}

StartupSequence::Ending StartupSequence::run() {
    if (!startUp()) return Ending::QuitDuringStartup;

    host_.showMainWindow(mainWindowCaption(state_));
    state_._xlogin_time = clock_.now().toString(QStringLiteral("HH:mm:ss"));
    host_.buildMenu();

    const core::RightsGuard rights(state_);
    bool loggedIn = true;
    if (rights.rightsControl()) {
        loggedIn = host_.runLogin();
        if (loggedIn && versionUpdateDue()) {
            // A true answer for bar 1 of menu 9 ends the run; only a false one leads to
            // checkVersion(). From here on the main window is up, so both quits close the windows
            // first.
            if (rights.isgetright(kReindexMenu, kReindexBar)) {
                messages_.msgbox(QStringLiteral("S系統版本已更新,須先執行系統資料索引,請洽系統管理員!"));
                host_.closeWindows();
                return Ending::QuitDuringStartup;
            }
            if (!checkVersion()) {
                host_.closeWindows();
                return Ending::QuitDuringStartup;
            }
        }
    }
    host_.openHomeForm();
    // An abandoned login skips only the event loop; closing the windows and Init mode 0 still
    // follow.
    if (loggedIn) host_.runEventLoop();

    host_.closeWindows();
    init_.run(0);
    return loggedIn ? Ending::Ended : Ending::LoginAbandoned;
}

}  // namespace orlex::shell
