// Composition and case-insensitive resolution of the search path.
#include "shell/SearchPath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orlex::shell {
namespace {

// Compared with the trimmed length: "data;rpt" (8) is replaced, "data;jpg;prg" (12) is kept.
constexpr int kShortPathLimit = 11;

QString linkPath(const core::AppState& state, int flagPosition) {
    // The flag is one character and the path the 25 after it: flag 1 has its path at 2 to 26, flag
    // 27 at 28 to 52. An empty result means no link.
    if (state.get2mark(flagPosition, 1) != QStringLiteral("1")) return {};
    return state.get2mark(flagPosition + 1, 25).trimmed();
}

// The entry of `folder` named `name` without regard to case; `name` itself when none.
QString matchEntry(const QDir& folder, const QString& name) {
    // An exact match wins, which also settles folders holding two spellings of one name.
    if (folder.exists(name)) return name;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    }
    return name;
}

}  // namespace

QStringList SearchPath::toolkitFolders(const QString& toolkitRoot) {
    QStringList folders;
    for (const char* name : {"dll", "jpg", "prg", "tools", "classlib", "converter"}) {
        folders.append(QDir(toolkitRoot).filePath(QString::fromLatin1(name)));
    }
    return folders;
}

QString SearchPath::resolveFolder(const QString& base, const QString& entry) {
    QString path = QString(entry).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    if (path.isEmpty()) return {};
    // Matching starts at the root or at `base` and goes down one component at a time, because each
    // listing needs its parent already spelled as on disk. With base "/srv/work" and a folder
    // "/srv/data", "..\DATA" gives "/srv/data".
    QString resolved = QDir::isAbsolutePath(path) ? QStringLiteral("/") : QDir(base).absolutePath();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".")) continue;
        if (part == QStringLiteral("..")) {
            resolved = QFileInfo(resolved).path();
            continue;
        }
        resolved = QDir(resolved).filePath(matchEntry(QDir(resolved), part));
    }
    return QDir::cleanPath(resolved);
}

SearchPath SearchPath::build(core::AppState& state, const QString& toolkitRoot) {
    // Changes the caller's state, not just the path built here.
    if (state._xsyspath.trimmed().size() <= kShortPathLimit) state._xsyspath = kReplacementPath;

    SearchPath path;
    path.workdir_ = state.workdir;
    QStringList parts = toolkitFolders(toolkitRoot);
    parts.append(state._xsyspath.trimmed());
    path.text_ = parts.join(QLatin1Char(';'));
    for (const int flag : {1, 27}) {  // ledger link, stock link
        const QString linked = linkPath(state, flag);
        if (!linked.isEmpty()) path.text_ += QLatin1Char(',') + linked;
    }
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    // Both separators split alike, and entries that are blank after trimming are dropped. Folders
    // that don't exist stay in the list; find() passes over them.
    for (const QString& entry : path.text_.split(separators, Qt::SkipEmptyParts)) {
        const QString folder = resolveFolder(state.workdir, entry);
        if (!folder.isEmpty()) path.folders_.append(folder);
    }
    return path;
}

QString SearchPath::find(const QString& fileName) const {
    for (const QString& folder : folders_) {
        const QDir dir(folder);
        const QString name = matchEntry(dir, fileName);
        // The isFile test keeps a subfolder of the same name from ending the search. Earlier
        // folders win, so a toolkit file hides one of that name in the stored path.
        if (dir.exists(name) && QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    }
    return {};
}

}  // namespace orlex::shell
