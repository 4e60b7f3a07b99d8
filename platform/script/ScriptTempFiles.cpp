// Temporary-folder text files for scripts.
#include "platform/script/ScriptTempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orlex::script {

// Both script calls share write, which checks the name, then the folder, then whatever already
// stands at the target, and only then opens the file. Each refusal raises a script exception and
// returns an empty string at once, since raising it does not leave the C++ function.
ScriptTempFiles::ScriptTempFiles(QJSEngine& engine, QString tempFolder)
    : engine_(engine), tempFolder_(std::move(tempFolder)) {}

QString ScriptTempFiles::writeText(const QString& name, const QString& text) { return write(name, text, false); }
QString ScriptTempFiles::appendText(const QString& name, const QString& text) { return write(name, text, true); }

QString ScriptTempFiles::write(const QString& name, const QString& text, bool append) {
    const QString file = name.trimmed();
    // Both slashes and the colon are refused on every platform, so "a/b.txt" and "c:x.txt" fail
    // alike.
    const bool plain = !file.isEmpty() && file != QStringLiteral(".") && file != QStringLiteral("..") &&
                       !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')) &&
                       !file.contains(QLatin1Char(':')) && !file.contains(QChar(0));
    if (!plain) {
        engine_.throwError(QStringLiteral("%1: only a file name in the temporary folder may be written").arg(name));
        return {};
    }
    // The canonical path is empty when the folder does not exist. It also resolves links, so the
    // returned path can differ from what tempFolder() reports.
    const QString folder = QFileInfo(tempFolder_).canonicalFilePath();
    if (tempFolder_.isEmpty() || folder.isEmpty() || !QFileInfo(folder).isDir()) {
        engine_.throwError(QStringLiteral("no temporary folder"));
        return {};
    }
    const QString path = QDir(folder).filePath(file.toLower());
    const QFileInfo info(path);
    // The link test must stand apart: exists() follows a link and is false for one whose target is
    // missing.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        engine_.throwError(QStringLiteral("%1: only a file name in the temporary folder may be written").arg(name));
        return {};
    }
    QFile out(path);
    if (!out.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) {
        engine_.throwError(QStringLiteral("%1: %2").arg(path, out.errorString()));
        return {};
    }
    out.write(text.toUtf8());
    out.close();
    return path;
}

}  // namespace orlex::script
