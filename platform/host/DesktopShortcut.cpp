// The window style and hot key of the shortcut have no ".desktop" counterpart and
// are not written; the description becomes the launcher's comment.
#include "platform/host/DesktopShortcut.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace orlex::host {
namespace {

// A string value of a desktop entry: backslash, line breaks and tabs escaped.
QString escapedValue(const QString& value) {
    // Works in one pass over the input, so a backslash written as part of an escape is never
    // escaped again.
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else if (c == u'\t') out += QStringLiteral("\\t");
        else out += c;
    }
    return out;
}

// The program as one quoted argument of the Exec key.
QString quotedProgram(const QString& program) {
    // Quoting the whole target keeps a path with blanks as one argument; it also means that
    // arguments written into the target would be taken as part of the program's name.
    QString out = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
        out += c;
    }
    out += u'"';
    // A literal percent sign is doubled in Exec, after the quoting.
    out.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return out;
}

}  // namespace

QString desktopEntryText(const DesktopShortcut& s) {
    const QString description = s.english ? QStringLiteral("Korvane ERP run path 2005.05.10")
                                          : QStringLiteral("寇梵ERP執行捷徑 2005.05.10");
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + escapedValue(s.name.trimmed()) + u'\n';
    text += QStringLiteral("Comment=") + escapedValue(description) + u'\n';
    // Two layers apply, and their order matters: a reader undoes the string escapes first and the
    // Exec quoting second. A target /opt/a$b becomes "/opt/a\$b" after quotedProgram and
    // "/opt/a\\$b" after escapedValue.
    text += QStringLiteral("Exec=") + escapedValue(quotedProgram(s.target)) + u'\n';
    // An empty folder or icon leaves its key out altogether instead of writing a key without a
    // value.
    if (!s.workingFolder.isEmpty()) text += QStringLiteral("Path=") + escapedValue(s.workingFolder) + u'\n';
    if (!s.iconLocation.isEmpty()) text += QStringLiteral("Icon=") + escapedValue(s.iconLocation) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text;
}

HostResult writeDesktopShortcut(const QString& folder, const DesktopShortcut& shortcut) {
    // Trimmed here as in desktopEntryText, so the file name and the Name key agree.
    const QString name = shortcut.name.trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral(".") ||
        name == QStringLiteral(".."))
        return HostResult::failure(HostCode::InvalidInput, "捷徑名稱不可用: " + name.toStdString());
    // mkpath creates missing parents and also succeeds when the folder exists. The empty test
    // comes first because an empty path would mean the current directory to Qt.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return HostResult::failure(HostCode::Failed, "無法建立桌面資料夾: " + folder.toStdString());

    const QString path = QDir(folder).filePath(name + QStringLiteral(".desktop"));
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an existing launcher of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return HostResult::failure(HostCode::Failed, "無法寫入捷徑: " + path.toStdString());
    file.write(desktopEntryText(shortcut).toUtf8());
    // commit also reports an error from the earlier write, which is why that call's result is not
    // tested on its own.
    if (!file.commit()) return HostResult::failure(HostCode::Failed, "無法寫入捷徑: " + path.toStdString());
    // Set after commit, when the file stands under its final name; the flags amount to mode 755.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return HostResult::success();
}

HostResult genlnk(const DesktopShortcut& shortcut) {
    // When Qt cannot determine the desktop folder it returns an empty string, which
    // writeDesktopShortcut answers with Failed.
    return writeDesktopShortcut(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), shortcut);
}

}  // namespace orlex::host
