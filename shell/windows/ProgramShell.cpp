// Data folder preparation, menu handlers and the windows of the run.
#include "shell/windows/ProgramShell.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "data/Builders.h"
#include "data/Containers.h"
#include "data/Seed.h"
#include "platform/host/SystemQueries.h"
#include "shell/SearchPath.h"
#include "shell/StartupSequence.h"
#include "shell/windows/HomeForm.h"
#include "shell/windows/LoginDialog.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell {
namespace {

struct ContainerKind {
    const char* name;
    db::DbResult (*build)(const std::filesystem::path&, const data::DisplayStatus&);
    db::ContainerDef (*definition)();
};

const ContainerKind kContainers[] = {
    {"as", &data::indexAs, &data::asContainer},
    {"st", &data::indexSt, &data::stContainer},
    {"ga", &data::indexGa, &data::gaContainer},
    {"sg", &data::indexSg, &data::sgContainer},
};

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

}  // namespace

ProgramShell::ProgramShell(Parts parts)
    : parts_(std::move(parts)), rights_(*parts_.state), rules_(rights_, openForms_),
      opener_(std::make_unique<FormOpener>(parts_.window->workspace(), *parts_.forms, openForms_, rights_)) {}

ProgramShell::~ProgramShell() = default;

QString ProgramShell::operatingSystemText() const {
    const host::SystemFacts& facts = parts_.facts ? *parts_.facts : host::systemFacts();
    return QString::fromStdString(host::operatingSystemText(facts));
}

bool ProgramShell::attach(db::DataSession& session, const QString& folder, const char* name) {
    const db::DbResult attached = session.attachContainer(fsPath(folder), name);
    if (attached.ok()) return true;
    parts_.messages->msgbox(QStringLiteral("W資料庫無法開啟(%1):").arg(QString::fromLatin1(name)) +
                            QString::fromStdString(attached.message));
    return false;
}

bool ProgramShell::prepareData(bool* builtNew) {
    core::AppState& state = *parts_.state;
    const QString dataFolder = state.workPath(QStringLiteral("data"));
    if (!QDir().mkpath(dataFolder)) {
        parts_.messages->msgbox(QStringLiteral("W無法建立資料夾(%1)").arg(dataFolder));
        return false;
    }
    int built = 0;
    for (const ContainerKind& kind : kContainers) {
        const QString file = QDir(dataFolder).filePath(QString::fromLatin1(kind.name) + QStringLiteral(".db"));
        if (QFile::exists(file)) continue;
        db::DbResult result = kind.build(fsPath(dataFolder), {});
        if (result.ok() && !parts_.seedFolder.isEmpty()) {
            result = data::seedContainer(fsPath(dataFolder), kind.definition(), fsPath(parts_.seedFolder));
        }
        if (!result.ok()) {
            parts_.messages->msgbox(QStringLiteral("W資料庫無法建立:") + QString::fromStdString(result.message));
            return false;
        }
        ++built;
    }
    if (!QFile::exists(QDir(dataFolder).filePath(QStringLiteral("menuitem.db"))) && !parts_.seedFolder.isEmpty()) {
        data::seedFunctionList(fsPath(dataFolder), fsPath(parts_.seedFolder));
    }
    if (builtNew) *builtNew = built == int(std::size(kContainers));
    return attachContainers(session_);
}

QList<QPair<QString, const char*>> ProgramShell::containerFolders() const {
    const core::AppState& state = *parts_.state;
    const QString dataFolder = state.workPath(QStringLiteral("data"));
    // A linked ledger or stock container comes from the linked installation's data path.
    const auto linked = [&state, &dataFolder](int flag) -> QString {
        if (state.get2mark(flag, 1) != QStringLiteral("1")) return dataFolder;
        const QString path = state.get2mark(flag + 1, 25).trimmed();
        return path.isEmpty() ? dataFolder : SearchPath::resolveFolder(state.workdir, path);
    };
    return {{dataFolder, "as"}, {linked(27), "st"}, {linked(1), "ga"}, {dataFolder, "sg"}};
}

bool ProgramShell::attachContainers(db::DataSession& session) {
    for (const auto& [folder, name] : containerFolders()) {
        if (!attach(session, folder, name)) return false;
    }
    return true;
}

std::unique_ptr<db::DataSession> ProgramShell::openSession() {
    auto session = std::make_unique<db::DataSession>();
    if (!attachContainers(*session)) return nullptr;
    return session;
}

void ProgramShell::showMainWindow(const QString& caption) { parts_.window->present(caption); }

void ProgramShell::buildMenu() {
    menu_ = std::make_unique<ShellMenuBar>(*parts_.window->menuBar(), rules_,
                                           [this](const MenuBarEntry& bar) { chooseBar(bar); });
}

void ProgramShell::chooseBar(const MenuBarEntry& bar) {
    switch (bar.action) {
    case BarAction::OpenForm:
        opener_->open(bar.formName, std::make_pair(bar.openMenu, bar.openBar));
        return;
    case BarAction::Reindex:
        if (home_) home_->close();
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
    if (parts_.changeLog && state.getmark(104, 1) == QStringLiteral("1")) {
        parts_.changeLog->insertlog(StartupSequence::kExitRecord, state._xsysidkey, StartupSequence::kProgramCode);
    }
    parts_.loop->quit();
}

bool ProgramShell::runLogin() {
    LoginDialog dialog(*parts_.state, *parts_.messages, session_, *parts_.services.clock, *parts_.services.host,
                       parts_.window);
    if (loginRunner_) return loginRunner_(dialog);
    dialog.exec();
    return dialog.loggedIn();
}

void ProgramShell::openHomeForm() {
    auto* home = new HomeForm(*parts_.state, [this] { exitRun(); });
    home_ = home->placeIn(parts_.window->workspace());
}

HomeForm* ProgramShell::homeForm() const { return home_ ? qobject_cast<HomeForm*>(home_->widget()) : nullptr; }

void ProgramShell::runEventLoop() { parts_.loop->exec(); }

void ProgramShell::closeWindows() {
    parts_.window->workspace().closeAllSubWindows();
    menu_.reset();
    parts_.window->menuBar()->clear();
    parts_.window->release();
    parts_.window->close();
    session_.closeAll();
}

}  // namespace orlex::shell
