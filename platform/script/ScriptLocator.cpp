// Search-path look-up of site scripts.
#include "platform/script/ScriptLocator.h"

#include <QDir>
#include <QFileInfo>

#include "platform/script/CaseInsensitivePath.h"

namespace orlex::script {

// Turns a script name into a file path: the name is completed, tried under the working folder if
// it has a folder part, then sought in the search folders in order, where the first regular file
// wins. An empty work folder is replaced once by the current directory, so a later change of
// directory has no effect here. The look-ups create nothing on disk.
ScriptLocator::ScriptLocator(QString workFolder, QStringList searchPath)
    : workFolder_(workFolder.isEmpty() ? QDir::currentPath() : std::move(workFolder)),
      searchPath_(std::move(searchPath)) {
    if (searchPath_.isEmpty()) searchPath_ = {QStringLiteral("prg")};
}

QString ScriptLocator::withExtension(const QString& name) {
    const QString normal = CaseInsensitivePath::normalise(name.trimmed());
    // Only the last path part is tested for a dot, so a dot in a folder name does not keep the
    // extension from being added.
    const QString file = normal.section(QLatin1Char('/'), -1);
    return file.contains(QLatin1Char('.')) ? normal : normal + kExtension;
}

QString ScriptLocator::find(const QString& name) const {
    const QString wanted = withExtension(name);
    if (wanted.isEmpty() || wanted == kExtension) return {};
    if (wanted.contains(QLatin1Char('/'))) {
        const QString direct = CaseInsensitivePath::resolve(workFolder_, wanted);
        if (!direct.isEmpty() && QFileInfo(direct).isFile()) return direct;
    }
    const QString file = wanted.section(QLatin1Char('/'), -1);
    for (const QString& folder : searchPath_) {
        const QString dir = CaseInsensitivePath::resolve(workFolder_, folder);
        if (dir.isEmpty()) continue;
        const QString found = CaseInsensitivePath::resolve(dir, file);
        if (!found.isEmpty() && QFileInfo(found).isFile()) return found;
    }
    return {};
}

QString ScriptLocator::pathFor(const QString& name) const {
    const QString found = find(name);
    if (!found.isEmpty()) return found;
    // Reached only when find has no file: a folder in the name is dropped, so sub/Scr_New gives
    // scr_new.js directly under prg.
    const QString file = withExtension(name).section(QLatin1Char('/'), -1).toLower();
    const QString prg = CaseInsensitivePath::resolve(workFolder_, QStringLiteral("prg"));
    return QDir(prg.isEmpty() ? QDir(workFolder_).filePath(QStringLiteral("prg")) : prg).filePath(file);
}

}  // namespace orlex::script
