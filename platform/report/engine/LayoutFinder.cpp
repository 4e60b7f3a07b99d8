// Case-insensitive look-up of layout files along the search path.
#include "platform/report/engine/LayoutFinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/report/engine/LayoutReader.h"

namespace orlex::report {

// Resolves a layout name to a file and loads it. find() tries the candidate names along the search
// path, and load() passes the hit to LayoutReader, then fills in a missing name and swaps in this
// workstation's printer settings.
QString LayoutFinder::find(const QString& name) const {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'/') || trimmed.contains(u'\\') || trimmed.contains(QStringLiteral("..")))
        return {};
    QStringList candidates;
    if (QFileInfo(trimmed).suffix().isEmpty()) candidates << trimmed + reportExtension << trimmed + labelExtension;
    else candidates << trimmed;
    // Names form the outer loop, so for a bare name a report in the last folder wins over a label
    // in the first.
    for (const QString& wanted : candidates) {
        for (const QString& folder : searchPath_) {
            const QDir dir(folder);
            const QStringList entries = dir.entryList(QDir::Files);
            // Comparing against the listing ignores case on any file system and returns the
            // spelling found on disk.
            for (const QString& entry : entries)
                if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
        }
    }
    return {};
}

ReportResult LayoutFinder::load(const QString& name, Layout& layout) const {
    const QString path = find(name);
    if (path.isEmpty())
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("找不到報表格式檔 %1").arg(name.trimmed()));
    ReportResult result = LayoutReader::readFile(path, layout);
    if (result && layout.name.isEmpty()) layout.name = QFileInfo(path).completeBaseName();
    if (result) {
        QFile own(workstationSettingsPath(path, workstation_));
        // Without a workstation, or when its file cannot be opened, the layout keeps its own
        // settings.
        if (own.fileName().size() > 0 && own.open(QIODevice::ReadOnly)) layout.printerSettings = QString::fromUtf8(own.readAll());
    }
    return result;
}

QString LayoutFinder::workstationSettingsPath(const QString& layoutPath, const QString& workstation) {
    QString name;
    // "Front Desk-2" becomes "frontdesk-2"; dropping dots and slashes keeps the file beside the
    // layout.
    for (const QChar c : workstation.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_') name += c;
    if (name.isEmpty()) return {};
    return layoutPath + u'.' + name + QStringLiteral(".printer");
}

}  // namespace orlex::report
