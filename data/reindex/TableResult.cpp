// Report text of a maintenance run.
#include "data/reindex/TableResult.h"

#include <QStringList>

namespace orlex::data {

QString RunReport::words(const std::string& engineMessage) {
    QString text = QString::fromStdString(engineMessage);
    // Cuts from the first " [" but only if the text ends in "]": "disk full [INSERT ...]" becomes
    // "disk full", while a bracket in mid-sentence stays.
    if (const qsizetype at = text.indexOf(QStringLiteral(" [")); at >= 0 && text.endsWith(QLatin1Char(']'))) text.truncate(at);
    if (text.contains(QStringLiteral("_catalog_meta")) || text.contains(QStringLiteral("file is not a database")) ||
        text.contains(QStringLiteral("not a database file"))) {
        // Keep the file the message names ("as.db: ...").
        const qsizetype colon = text.indexOf(QStringLiteral(".db: "));
        // For "as.db: file is not a database" the match is at 2, and left(5) keeps "as.db".
        // Without a name before ".db: " the sentence stands alone.
        const QString file = colon > 0 ? text.left(colon + 3) + QLatin1Char(' ') : QString();
        return file + QStringLiteral("檔案不是本系統的資料庫檔案,或檔案已損壞");
    }
    return text;
}

// Converted values don't count as failure; a table with 10 rows read and 9 appended does, even
// without an error text.
bool RunReport::succeeded() const {
    if (!failure.empty()) return false;
    for (const TableResult& t : tables)
        if (t.failed()) return false;
    return true;
}

QString RunReport::describe() const {
    QStringList lines;
    if (!failure.empty()) lines << words(failure);
    for (const TableResult& t : tables) {
        // Tables that went through unchanged give no line, so an empty result means there is
        // nothing to tell.
        if (!t.failed() && !t.converted()) continue;
        QString line = QStringLiteral("%1.%2: 讀入 %3 筆, 加入 %4 筆")
                           .arg(QString::fromStdString(t.container), QString::fromStdString(t.table))
                           .arg(t.read)
                           .arg(t.appended);
        if (t.cut) line += QStringLiteral(", 截斷 %1 個值").arg(t.cut);
        if (t.overflows) line += QStringLiteral(", 溢位 %1 個值").arg(t.overflows);
        if (t.invalidDates) line += QStringLiteral(", 無效日期 %1 個值").arg(t.invalidDates);
        if (t.keyClashes) line += QStringLiteral(", 主鍵重複 %1").arg(t.keyClashes);
        if (!t.error.empty()) line += QStringLiteral(", 錯誤: ") + words(t.error);
        lines << line;
    }
    return lines.join(QLatin1Char('\r'));
}

}  // namespace orlex::data
