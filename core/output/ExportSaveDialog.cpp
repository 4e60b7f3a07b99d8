// The suggested export file and the per-workstation memory of the folder.
#include "core/output/ExportSaveDialog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "platform/text/DateFunctions.h"

namespace orlex::core {

QString ExportSaveDialog::storePath() const { return state_.workPath(kStoreName); }

// Lower-cases the workstation name and keeps the letters a to z, digits, "-" and "_", so
// "Front-Desk 2" gives "lastFolder/front-desk2". Dropping the rest keeps a "/" in the name from
// opening a further settings group. Names that reduce to the same key share one remembered folder.
QString ExportSaveDialog::workstationKey() const {
    QString key;
    for (const QChar c : workstation_.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_') key += c;
    return QStringLiteral("lastFolder/") + (key.isEmpty() ? QStringLiteral("default") : key);
}

QString ExportSaveDialog::startFolder() const {
    const QString last = QSettings(storePath(), QSettings::IniFormat).value(workstationKey()).toString();
    // A remembered folder may since have been deleted or sit on a drive that is not connected, so
    // it counts only while it is a directory.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ExportSaveDialog::suggestedName(const QString& name, const QString& extension) const {
    QString stem;
    // Each forbidden character or space becomes its own underscore: "Sales / May" gives
    // "sales___may". The program's date follows, or the computer's date while the program has
    // none.
    for (const QChar c : name.trimmed().toLower())
        stem += (c.isSpace() || QStringLiteral("/\\:*?\"<>|").contains(c)) ? u'_' : c;
    if (stem.isEmpty()) stem = QStringLiteral("export");
    const std::string day = state_._xtoday.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString()
                                                     : text::dtos(state_._xtoday);
    return stem + u'_' + QString::fromStdString(day) + (extension.isEmpty() ? QString() : u'.' + extension);
}

QString ExportSaveDialog::choose(const QString& name, const QString& extension, const QString& filter) {
    return choose(state_.englishTexts() ? QStringLiteral("Export data") : QStringLiteral("資料匯出"), name, extension, filter);
}

QString ExportSaveDialog::choose(const QString& caption, const QString& name, QString extension, const QString& filter) {
    if (!files_) return {};
    if (extension.isEmpty()) {
        // The first "*.ext" in the filter wins: "Excel (*.xlsx);;CSV (*.csv)" gives "xlsx". With a
        // bare "*.*" nothing matches and the extension stays empty.
        static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        extension = pattern.match(filter).captured(1).toLower();
    }
    ui::FileRequest request;
    request.caption = caption;
    request.filter = filter;
    request.start = QDir(startFolder()).filePath(suggestedName(name, extension));
    QString path = files_->saveFile(request);
    if (path.trimmed().isEmpty()) return {};
    // An ending the user typed is kept, so "list.txt" stays as it is while "list" becomes
    // "list.csv".
    if (QFileInfo(path).suffix().isEmpty() && !extension.isEmpty()) path += u'.' + extension;
    // The folder is stored after the user has accepted a file, so a cancelled dialog leaves the
    // earlier one in place.
    QSettings store(storePath(), QSettings::IniFormat);
    store.setValue(workstationKey(), QFileInfo(path).absolutePath());
    store.sync();
    return path;
}

}  // namespace orlex::core
