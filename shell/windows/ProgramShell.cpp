// Data folder preparation, menu handlers and the windows of the run.
#include "shell/windows/ProgramShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "data/Builders.h"
#include "data/Containers.h"
#include "data/Seed.h"
#include "data/reindex/RestoreSource.h"
#include "platform/host/SystemQueries.h"
#include "platform/ui/QtTranslations.h"
#include "shell/SearchPath.h"
#include "shell/ShippedFiles.h"
#include "shell/StartupDataCheck.h"
#include "shell/desktop/FormSetWindow.h"
#include "framework/stdforms.h"
#include "shell/StartupSequence.h"
#include "framework/adjust/AdjustWindowRegistry.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/home/fmenu.h"
#include "shell/windows/LoginDialog.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell {
namespace {

// Readies the data folder, attaches the four containers and runs the program's windows from login
// to close. prepareData installs files, checks the folder, builds or restores what is lacking and
// attaches the containers to session_, which the login then uses. chooseBar carries menu choices
// to the form opener, the re-index form or the exit. Re-indexing needs the containers free, so
// closeWorkForms has to succeed first, and the run ends afterwards. The menu rules and the opener
// are given the same rights_ and openForms_.
struct ContainerKind {
    const char* name;
    db::DbResult (*build)(const std::filesystem::path&, const data::DisplayStatus&);
    db::ContainerDef (*definition)();
};

// prepareData walks this table to build a new data folder: build creates the container, definition
// is what the seeding works from. The names must match those in containerFolders(), since one list
// decides what is built and the other what is attached.
const ContainerKind kContainers[] = {
    {"as", &data::indexAs, &data::asContainer},
    {"st", &data::indexSt, &data::stContainer},
    {"ga", &data::indexGa, &data::gaContainer},
    {"sg", &data::indexSg, &data::sgContainer},
};

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

// The initialisers read parts_, as the parameter has been moved from by then. Members are
// initialised in declaration order, so the class must declare parts_ first, and rights_ and
// openForms_ before rules_ and opener_.
ProgramShell::ProgramShell(Parts parts)
    : parts_(std::move(parts)), rights_(*parts_.state), rules_(rights_, openForms_),
      opener_(std::make_unique<FormOpener>(parts_.window->workspace(), *parts_.forms, openForms_, rights_)) {}

ProgramShell::~ProgramShell() = default;

QString ProgramShell::operatingSystemText() const {
    // Facts handed in with the parts take precedence over those asked from the running system.
    const host::SystemFacts& facts = parts_.facts ? *parts_.facts : host::systemFacts();
    return QString::fromStdString(host::operatingSystemText(facts));
}

// Reports a failure to the user itself and ignores whether the file is damaged; prepareData calls
// attachProblem directly because it needs that difference to offer a restore.
bool ProgramShell::attach(db::DataSession& session, const QString& folder, const char* name) {
    bool damaged = false;
    const QString problem = attachProblem(session, folder, name, &damaged);
    if (problem.isEmpty()) return true;
    parts_.messages->msgbox(problem);
    return false;
}

// Returns an empty text on success, otherwise the message to show. `damaged` must not be null: it
// is written on every call, and becomes true only for failures other than a container in use.
QString ProgramShell::attachProblem(db::DataSession& session, const QString& folder, const char* name, bool* damaged) {
    const QString file = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".db"));
    const db::DbResult attached = session.attachContainer(fsPath(folder), name);
    *damaged = false;
    if (attached.ok()) return {};
    QString words;
    switch (attached.code) {
    // A container held by someone else is a passing state, so `damaged` stays false and no restore
    // is offered for it.
    case db::DbCode::InUse:
    case db::DbCode::Busy: words = QStringLiteral("正由系統資料索引使用中,請稍後再試"); break;
    default:
        *damaged = true;
        // The file is examined only after the attach has failed, to give a more exact reason; the
        // general wording serves when the examination finds nothing.
        words = StartupDataCheck::fileProblem(file);
        if (words.isEmpty()) words = QStringLiteral("檔案已損壞或不是本系統的資料庫");
        break;
    }
    return QStringLiteral("W資料庫:") + QString::fromLatin1(name).toUpper() + QStringLiteral("無法開啟(") +
           QDir::toNativeSeparators(file) + QStringLiteral("):") + words;
}

// Calls prepareData again after a restore, and prepareData may come back here. restoreOffered_
// ends that circle: on the second visit the source stays empty, the refusal is shown and the
// result is false.
bool ProgramShell::offerRestore(const QString& refusal, bool* builtNew) {
    core::AppState& state = *parts_.state;
    const std::filesystem::path source =
        restoreOffered_ || !parts_.structureUpdate ? std::filesystem::path()
                                                   : data::RestoreSource::newestSound(QDir(state.workdir).filesystemAbsolutePath());
    if (source.empty()) {
        parts_.messages->msgbox(restoreOffered_ || !parts_.structureUpdate
                                    ? refusal
                                    : refusal + QStringLiteral("\rbak 目錄中沒有可供回覆的完好備份:請將完好的備份放入 bak\\<日期>_<時間> 目錄,"
                                                               "再進入系統時即可由「系統資料索引管理系統」回覆"));
        return false;
    }
    // Set before the question is asked, so a refused or failed restore is not offered again
    // either.
    restoreOffered_ = true;
    const QString folder = data::RestoreSource::boxText(source);
    // The refusal's first character is its message kind and is swapped, not kept: "W資料庫:AS..."
    // becomes "Y資料庫:AS...", which turns the warning into a yes-or-no question.
    const QString question = QStringLiteral("Y") + refusal.mid(1) +
                             QStringLiteral("\r\r最新的完好備份是 ") + folder + QStringLiteral(":在暫存目錄輸入它後按「結構更新」即由它回覆,") +
                             QStringLiteral("原資料檔會原樣保留於 data.damaged_<日期>_<時間> 目錄。\r") +
                             QStringLiteral("是否現在開啟系統資料索引管理系統,由 ") + folder + QStringLiteral(" 回覆?");
    if (parts_.messages->msgbox(question) != core::Messages::kYes) return false;
    // The form takes the data up again when it closes, and says what is still wrong.
    if (!parts_.structureUpdate->restoreFrom(folder) || !parts_.structureUpdate->dataAvailable()) return false;
    // Containers attached before the failure, or by the form's own take-up, are let go so that
    // prepareData attaches to an empty session.
    releaseData();
    return prepareData(builtNew);
}

// Fails silently: without a source, or when a copy or the rename does not succeed, the run goes on
// without the sample.
void ProgramShell::installSample() const {
    if (parts_.sampleSource.isEmpty() || !QDir(parts_.sampleSource).exists()) return;
    const QString workdir = parts_.state->workdir;
    // The comparison ignores case, so a folder named SMP also counts as installed and is left
    // untouched.
    for (const QString& entry : QDir(workdir).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(QStringLiteral("smp"), Qt::CaseInsensitive) == 0) return;
    // Copied beside and renamed at the end, so that a broken copy never looks installed.
    const QString partial = QDir(workdir).filePath(QStringLiteral("smp.partial"));
    // Clears what an interrupted earlier copy may have left, as QFile::copy does not overwrite an
    // existing file.
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial)) return;
    const QDir source(parts_.sampleSource);
    for (const QString& name : source.entryList(QDir::Files)) {
        // Target names are lowered, so "AS.DB" arrives as "as.db". Only files directly in the
        // source folder are copied.
        if (!QFile::copy(source.filePath(name), QDir(partial).filePath(name.toLower()))) {
            QDir(partial).removeRecursively();
            return;
        }
    }
    if (!QDir(workdir).rename(QStringLiteral("smp.partial"), QStringLiteral("smp"))) QDir(partial).removeRecursively();
}

// The order matters: the folder is inspected before anything is built in it, and the containers
// are attached only once they have been built and seeded. Each failure that returns false has
// already been shown or asked about.
bool ProgramShell::prepareData(bool* builtNew) {
    core::AppState& state = *parts_.state;
    installSample();
    if (!parts_.distFolder.isEmpty()) {
        for (const char* folder : {"rpt", "prg"})
            installMissingFiles(QDir(parts_.distFolder).filePath(QString::fromLatin1(folder)),
                                state.workPath(QString::fromLatin1(folder)));
    }
    const QString dataFolder = state.workPath(QStringLiteral("data"));
    if (!QDir().mkpath(dataFolder)) {
        parts_.messages->msgbox(QStringLiteral("W無法建立資料夾(%1)").arg(dataFolder));
        return false;
    }
    const StartupDataCheck::Finding finding = StartupDataCheck::inspect(state.workdir, dataFolder, containerPlaces());
    if (finding.refused()) {
        if (finding.restorable) return offerRestore(finding.refusal, builtNew);
        parts_.messages->msgbox(finding.refusal);
        return false;
    }
    if (finding.buildLocal) {
        for (const ContainerKind& kind : kContainers) {
            // A linked container belongs to another installation and is attached from there, so no
            // local one is built.
            if (isLinked(kind.name)) continue;
            db::DbResult result = kind.build(fsPath(dataFolder), {});
            // Seeding runs only after a successful build and overwrites `result`, so the test
            // below covers both steps. Without a seed folder the container stays as built.
            if (result.ok() && !parts_.seedFolder.isEmpty()) {
                result = data::seedContainer(fsPath(dataFolder), kind.definition(), fsPath(parts_.seedFolder));
            }
            if (!result.ok()) {
                parts_.messages->msgbox(QStringLiteral("W資料庫無法建立:") + QString::fromLatin1(kind.name).toUpper() +
                                        QStringLiteral("(") + QString::fromStdString(result.message) + QStringLiteral(")"));
                return false;
            }
        }
    }
    // Tested apart from buildLocal, so an existing data folder that lacks the function list gets
    // it too.
    if (!QFile::exists(QDir(dataFolder).filePath(QStringLiteral("menuitem.db"))) && !parts_.seedFolder.isEmpty()) {
        data::seedFunctionList(fsPath(dataFolder), fsPath(parts_.seedFolder));
    }
    if (!QFile::exists(QDir(state.workdir).filePath(QStringLiteral("helpkv.db"))) && !parts_.seedFolder.isEmpty() &&
        QFile::exists(QDir(parts_.seedFolder).filePath(QStringLiteral("helpkv.csv")))) {
        data::seedHelpTopics(fsPath(state.workdir), fsPath(parts_.seedFolder));
    }
    // Written before the attach; if a restore leads to a second pass, that pass writes its own
    // answer over this one.
    if (builtNew) *builtNew = finding.buildLocal;
    for (const auto& [folder, name] : containerFolders()) {
        bool damaged = false;
        const QString problem = attachProblem(session_, folder, name, &damaged);
        if (problem.isEmpty()) continue;
        // Only a damaged local container can be put back from a backup here. A busy one, or a
        // linked one in whatever state, ends in the plain message.
        if (damaged && !isLinked(name)) return offerRestore(problem, builtNew);
        parts_.messages->msgbox(problem);
        return false;
    }
    // The shipped place-name tree also reaches a local stock container whose tree is empty
    // (a folder made before it shipped); a linked one belongs to its own installation.
    if (!isLinked("st") && !parts_.seedFolder.isEmpty() && !session_.queryValue("SELECT 1 FROM addr LIMIT 1") &&
        QFile::exists(QDir(parts_.seedFolder).filePath(QStringLiteral("st/addr.csv")))) {
        // Passes the locks of session_, which already has this container attached at this point.
        data::seedContainer(fsPath(dataFolder), data::stContainer(), fsPath(parts_.seedFolder), session_.locks());
    }
    return true;
}

QList<StartupDataCheck::Place> ProgramShell::containerPlaces() const {
    QList<StartupDataCheck::Place> places;
    for (const auto& [folder, name] : containerFolders()) {
        StartupDataCheck::Place place;
        place.name = QString::fromLatin1(name);
        place.folder = folder;
        place.linked = isLinked(name);
        // Every container but "ga" gets the stock system's label, yet of those only "st" can be
        // linked, so for "as" and "sg" it goes with linked = false.
        place.link = place.name == QStringLiteral("ga") ? QStringLiteral("總帳") : QStringLiteral("進銷存");
        places << place;
    }
    return places;
}

// The flags are the ones containerFolders() tests, 1 for "ga" and 27 for "st"; the two methods
// must stay in step. Other names are never linked.
bool ProgramShell::isLinked(const char* name) const {
    const core::AppState& state = *parts_.state;
    const QString container = QString::fromLatin1(name);
    if (container == QStringLiteral("ga")) return state.get2mark(1, 1) == QStringLiteral("1");
    if (container == QStringLiteral("st")) return state.get2mark(27, 1) == QStringLiteral("1");
    return false;
}

QList<QPair<QString, const char*>> ProgramShell::containerFolders() const {
    const core::AppState& state = *parts_.state;
    const QString dataFolder = state.workPath(QStringLiteral("data"));
    // A linked ledger or stock container comes from the linked installation's data path
    // (empty when the link names none).
    const auto linked = [&state, &dataFolder](int flag) -> QString {
        if (state.get2mark(flag, 1) != QStringLiteral("1")) return dataFolder;
        // The path is read from the position after the flag: linked(27) takes it from 28,
        // linked(1) from 2.
        const QString path = state.get2mark(flag + 1, 25).trimmed();
        return path.isEmpty() ? QString() : SearchPath::resolveFolder(state.workdir, path);
    };
    return {{dataFolder, "as"}, {linked(27), "st"}, {linked(1), "ga"}, {dataFolder, "sg"}};
}

// Stops at the first failure and leaves the earlier containers attached; openSession drops the
// whole session then, and takeUpData detaches leftovers at its next call.
bool ProgramShell::attachContainers(db::DataSession& session) {
    for (const auto& [folder, name] : containerFolders()) {
        if (!attach(session, folder, name)) return false;
    }
    return true;
}

void ProgramShell::releaseHomeForm() {
    if (home::fmenu* home = homeForm()) home->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Works in two passes, so a refusal closes nothing: the first only collects the titles of form
// sets not in browse state, the second closes. Windows that hold no form set are not asked about
// edits.
bool ProgramShell::closeWorkForms() {
    QMdiArea& workspace = parts_.window->workspace();
    QStringList editing;
    for (QMdiSubWindow* window : workspace.subWindowList()) {
        if (window == home_) continue;
        auto* form = qobject_cast<FormSetWindow*>(window->widget());
        if (form && form->formSet().pCondflag() != int(framework::EditState::Browse)) editing << window->windowTitle();
    }
    if (!editing.isEmpty()) {
        parts_.messages->msgbox(QStringLiteral("W請先存檔或放棄下列視窗中的編輯,再執行系統資料索引:\r") +
                                editing.join(QLatin1Char('\r')));
        return false;
    }
    // Only once nothing is refused: a refusal leaves the home form where it was.
    if (home::fmenu* home = homeForm()) home->release();
    // subWindowList() returns a list of its own, so windows may leave the workspace while the loop
    // runs.
    for (QMdiSubWindow* window : workspace.subWindowList()) {
        if (auto* form = qobject_cast<FormSetWindow*>(window->widget())) {
            form->formSet().release();
        } else {
            window->close();
        }
    }
    // The closed windows, their form sets and private sessions go now, not at the next
    // turn of the event loop: the re-index form needs their containers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!workspace.subWindowList().isEmpty()) {
        parts_.messages->msgbox(QStringLiteral("W仍有視窗無法關閉,請先關閉所有視窗,再執行系統資料索引"));
        return false;
    }
    return true;
}

void ProgramShell::releaseData() {
    session_.closeAll();
    for (const std::string& name : session_.containers()) session_.detachContainer(name);
}

// Releases first, so that the inspection does not meet containers held by this session.
bool ProgramShell::takeUpData() {
    releaseData();
    // What the form left behind is checked as at start-up before anything opens it.
    const QString dataFolder = parts_.state->workPath(QStringLiteral("data"));
    const StartupDataCheck::Finding finding = StartupDataCheck::inspect(parts_.state->workdir, dataFolder, containerPlaces());
    // A folder without data files is built anew at start-up, but here it means that data has gone
    // missing, so it is refused instead of being replaced by empty containers.
    if (finding.refused() || finding.buildLocal) {
        parts_.messages->msgbox(finding.refused() ? finding.refusal
                                                  : QStringLiteral("W資料庫檔案遺失:data 目錄中沒有任何資料庫檔案,") +
                                                        QStringLiteral("請由「系統資料索引管理系統」以 bak\\<日期>_<時間> 目錄中的完好備份回覆後再進入系統"));
        return false;
    }
    return attachContainers(session_);
}

// Gives a separate session over the same containers, owned by the caller, or null after the
// failure has been shown.
std::unique_ptr<db::DataSession> ProgramShell::openSession() {
    auto session = std::make_unique<db::DataSession>();
    if (!attachContainers(*session)) return nullptr;
    return session;
}

void ProgramShell::showMainWindow(const QString& caption) {
    // The settings are read by now: Qt's own texts follow the titles' language.
    if (parts_.state) ui::QtTranslations::apply(parts_.state->englishTexts());
    parts_.window->present(caption);
    if (parts_.state) parts_.window->showStatusBar(parts_.state->switches.statusBarShown, parts_.state->englishTexts());
}

void ProgramShell::buildMenu() {
    menu_ = std::make_unique<ShellMenuBar>(*parts_.window->menuBar(), rules_,
                                           [this](const MenuBarEntry& bar) { chooseBar(bar); });
}

void ProgramShell::chooseBar(const MenuBarEntry& bar) {
    switch (bar.action) {
    case BarAction::OpenForm:
        // The pair goes along as the form's first two start arguments, which is how one form can
        // serve several bars.
        opener_->open(bar.formName, std::make_pair(bar.openMenu, bar.openBar));
        return;
    case BarAction::Reindex:
        // A refusal leaves the program running as before. Once the windows are closed there is no
        // way back: the loop quits after the form, whatever came of it.
        if (!closeWorkForms()) return;
        parts_.structureUpdate->run();
        parts_.loop->quit();
        return;
    case BarAction::Help:
        opener_->open(QStringLiteral("helpkv"), std::nullopt);
        return;
    case BarAction::About:
        opener_->open(bar.formName, std::nullopt);
        return;
    case BarAction::Exit:
        exitRun();
        return;
    }
}

void ProgramShell::exitRun() {
    core::AppState& state = *parts_.state;
    // The exit is logged only when a change log exists and the setting asks for it, and before
    // quit(), while the run is still whole.
    if (parts_.changeLog && state.getmark(104, 1) == QStringLiteral("1")) {
        parts_.changeLog->insertlog(StartupSequence::kExitRecord, state._xsysidkey, StartupSequence::kProgramCode);
    }
    parts_.loop->quit();
}

bool ProgramShell::runLogin() {
    LoginDialog dialog(*parts_.state, *parts_.messages, session_, *parts_.services.clock, *parts_.services.host,
                       parts_.window);
    // A runner, when set, takes over the finished dialog and decides the result in place of
    // exec().
    if (loginRunner_) return loginRunner_(dialog);
    dialog.exec();
    return dialog.loggedIn();
}

void ProgramShell::openHomeForm() {
    const framework::FormEnvironment* environment = parts_.forms->environment();
    if (!environment) {
        // Fallback for a registry without an environment. It is filled into a member, not a local,
        // because the form built below lives on after this method.
        homeEnvironment_.state = parts_.state;
        homeEnvironment_.ui = parts_.services;
        homeEnvironment_.session = &session_;
        homeEnvironment_.workspace = &parts_.window->workspace();
        homeEnvironment_.openPrivateSession = [this] { return openSession(); };
        environment = &homeEnvironment_;
    }
    home::HomeLinks links;
    links.openForm = [this](const QString& form, std::optional<std::pair<int, int>> pair) { opener_->open(form, pair); };
    links.exitRun = [this] { exitRun(); };
    links.operatingSystem = operatingSystemText();
    if (DesktopFormServices* desktop = parts_.forms->services()) links.adjust = desktop->adjustWindows().services();
    auto form = std::make_unique<home::fmenu>(*environment, std::move(links));
    // Taken before the unique_ptr is moved into the window; the move changes the owner, not the
    // address, so the pointer stays good for placeIn.
    home::fmenu* home = form.get();
    home->start();
    home_ = home->placeIn(parts_.window->workspace(), new FormSetWindow(std::move(form)));
}

// Null before the home form is placed or when its window holds something else, so callers must
// test the result.
home::fmenu* ProgramShell::homeForm() const {
    auto* host = home_ ? qobject_cast<FormSetWindow*>(home_->widget()) : nullptr;
    return host ? qobject_cast<home::fmenu*>(&host->formSet()) : nullptr;
}

void ProgramShell::runEventLoop() { parts_.loop->exec(); }

// Forms go first and the session last, as the windows work over session_. The menu object is
// destroyed before the menu bar it was built on is cleared.
void ProgramShell::closeWindows() {
    if (home::fmenu* home = homeForm()) home->release();
    parts_.window->workspace().closeAllSubWindows();
    menu_.reset();
    parts_.window->menuBar()->clear();
    parts_.window->release();
    parts_.window->close();
    session_.closeAll();
}

}  // namespace orlex::shell
