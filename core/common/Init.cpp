// Start-up and shut-down steps of a run, in the order the program depends on.
#include "core/common/Init.h"

#include <QDir>
#include <QFile>

#include "core/common/SettingsStore.h"

namespace orlex::core {

// A clock date that cannot be made into a text::Date becomes the default date instead of an error.
text::Date Init::today() const {
    const QDate d = clock_.now().date();
    return text::Date::make(d.year(), d.month(), d.day()).value_or(text::Date());
}

// Starts from the program defaults and overrides what depends on files and marks. The marks must
// be restored and normalised before this is called, as start() does.
SessionSwitches Init::sessionSwitches() const {
    SessionSwitches s = SessionSwitches::programDefaults();
    s.helpTableInUse = QFile::exists(state_.workPath(QStringLiteral("helpkv.db")));
    s.statusBarShown = state_.getmark(38, 1) == QStringLiteral("1");
    const QString dateType = state_.getmark(31, 1);
    // Only "1", "2" and "3" are taken over; an empty or other mark, such as "7", gives '0'.
    s.dateType = (dateType == QStringLiteral("1") || dateType == QStringLiteral("2") || dateType == QStringLiteral("3"))
                     ? char(dateType.at(0).unicode())
                     : '0';
    return s;
}

// An unknown mode does nothing and still reports Ready.
Init::Result Init::run(int loadtype, SessionSwitches* privateSession) {
    switch (loadtype) {
    case 1: return start(true);
    case 3: return start(false);
    // A private session takes its switches from the marks already in memory; the settings file is
    // not read again.
    case 2: {
        *(privateSession ? privateSession : &state_.switches) = sessionSwitches();
        state_._xtoday = today();
        return Result::Ready;
    }
    case 0: shutDown(); return Result::Ready;
    default: return Result::Ready;
    }
}

// Must run before restoreSettings(), or it would wipe what was restored. A shortened start leaves
// the values in the fullStart block as they are.
void Init::declareStartValues(bool fullStart) {
    state_.marks.declare();
    state_._xnowuser.clear();
    state_._xtitle.clear();
    state_._xtop1 = state_._xleft1 = state_._xtop2 = state_._xleft2 = state_._xtop3 = state_._xleft3 = 0;
    state_._xtop4 = state_._xleft4 = state_._xtop5 = state_._xleft5 = 0;
    state_._xformrgb = 0;
    if (fullStart) {
        state_._xprgver.clear();
        state_._xlog_head.clear();
        state_._xcpymk = 0;
        state_._xtouchmode.clear();
        // No drive letters here: the backup disk is the working folder's own volume.
        state_._xbkdisk.clear();
        state_._xbkdir = QStringLiteral("KV_BACK");
    }
}

// Neither a failed nor a partial restore stops the start: the user gets a message and the run goes
// on with the values it has.
void Init::restoreSettings() {
    QStringList problems;
    const Outcome restored = SettingsStore::restore(state_, &problems);
    if (!restored.ok()) {
        messages_.msgbox(QStringLiteral("W") + restored.message());
    } else if (!problems.isEmpty()) {
        // At most the first ten problems are listed.
        messages_.msgbox(QStringLiteral("W系統參數檔 sysinit.ovl 部分內容無法讀取,已略過:\r") +
                         problems.mid(0, 10).join(QLatin1Char('\r')));
    }
}

// Runs after the restore, so a default fills only what is still empty. A log head of blanks alone
// becomes an empty text.
void Init::fillEmptyValues(bool fullStart) {
    if (fullStart && state_._xprgver.trimmed().isEmpty()) state_._xprgver = QStringLiteral("DBF");
    if (state_._xsyspath.isEmpty()) state_._xsyspath = QStringLiteral("rpt;prg;udf;jpg;frm;lib");
    if (fullStart && state_._xlog_head.trimmed().isEmpty()) state_._xlog_head.clear();
}

// A folder that cannot be created is reported and the loop goes on with the next one.
void Init::createFolders() {
    QStringList folders = {state_.resolvedTempPath()};
    for (const char* name : {"upd", "bak", "jpg", "prg"}) folders.append(state_.workPath(QString::fromLatin1(name)));
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder)) messages_.msgbox(QStringLiteral("W無法建立資料夾(%1)").arg(folder));
    }
    TempFiles::removeDeadWorkFiles(state_.resolvedTempPath());
}

// The order matters: start values, then the restored settings, then normalised marks, and only
// then the switches and steps that read those marks.
Init::Result Init::start(bool fullStart) {
    if (facilities_.closeDatabases) facilities_.closeDatabases(false);
    state_.switches = SessionSwitches::programDefaults();
    declareStartValues(fullStart);
    restoreSettings();

    // Assigned after the restore, so the run id and library version stand whatever the settings
    // held.
    state_._xsysrunid = temp_.tempfile(QStringLiteral("C"));
    state_._xlibverno = QString::fromLatin1(AppState::kLibraryVersion);
    state_._xur.clear();
    state_._xurt.clear();
    state_.marks.normalise();
    fillEmptyValues(fullStart);

    state_._xsethelp = QString();  // no help file is in force before the program sets one
    state_.switches = sessionSwitches();
    state_._xtoday = today();

    // The marker file asks for one console run. It is removed afterwards, so the next start is a
    // normal one; the run quits here before the change log and folders are touched.
    const QString consoleMarker = state_.workPath(QStringLiteral("sysinit.exe"));
    if (QFile::exists(consoleMarker)) {
        if (facilities_.console) facilities_.console->run(state_);
        QFile::remove(consoleMarker);
        return Result::Quit;
    }

    // Needs a full start, mark 104 at "1" and a supplied facility; otherwise the log is left
    // alone.
    if (fullStart && state_.getmark(104, 1) == QStringLiteral("1") && facilities_.prepareChangeLog) {
        facilities_.prepareChangeLog(state_);
    }
    if (facilities_.keyboard) {
        facilities_.keyboard->declareTextMapping();
        // The text mapping is declared at both kinds of start, the layouts are loaded only at a
        // full one with mark 129 at "!".
        if (fullStart && state_.getNmark(QStringLiteral("0"), 129, 1) == QStringLiteral("!")) {
            facilities_.keyboard->loadLayouts({QStringLiteral("00000409"), QStringLiteral("00000404")});
        }
    }
    state_._xdtglist = QStringLiteral("DBUSER");
    state_._xnowdtgno = QStringLiteral("DBUSER");
    state_._xdtgmark = 0;
    // Has to follow the assignment from sessionSwitches() above, which replaces the whole set of
    // switches.
    state_.switches.nullsAsEmptyText = state_.getmark(62, 1) == QStringLiteral("0");

    // Read again so that a start running past midnight ends with the new date.
    state_._xtoday = today();
    state_._xtfile = temp_.tempfile(QStringLiteral("F"));
    createFolders();
    // Zero is the start value and means no colour was restored; any other colour is kept.
    if (state_._xformrgb.isZero()) state_._xformrgb = AppState::kDefaultFormColour;
    state_._xusername.clear();
    state_._xnowpwd.clear();
    return Result::Ready;
}

// Mark 39 is read for the closing of the databases before the state is reset, since the reset
// discards the marks.
void Init::shutDown() {
    if (facilities_.closeDatabases) facilities_.closeDatabases(state_.getmark(39, 1) == QStringLiteral("1"));
    const QString workdir = state_.workdir;
    // Assigned in place, so objects holding a reference to the state see the reset values. Only
    // the working folder is carried over.
    state_ = AppState();
    state_.workdir = workdir;
    state_.switches = SessionSwitches::platformDefaults();
}

}  // namespace orlex::core
