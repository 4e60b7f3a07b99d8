// Classification of the folder box's text; "\" and "/" are the same separator.
#include "data/reindex/MaintenanceText.h"

namespace orlex::data {

namespace {

// Keeps the trimmed text and derives both buttons' meanings from it on demand, so the same text
// can be a plain re-index for one and a folder for the other.
bool isFolderWord(const QString& text, const QString& word) {
    QString t = text;
    // "bak/" becomes "bak\" and matches "BAK\"; "BAK" without a separator, or "BAK\x", does not
    // and ends up as Folder.
    t.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return t.compare(word + QLatin1Char('\\'), Qt::CaseInsensitive) == 0;
}

}  // namespace

MaintenanceText::MaintenanceText(const QString& raw) : text_(raw.trimmed()) {}

MaintenanceText::MaintainKind MaintenanceText::maintainKind() const {
    if (text_.startsWith(QLatin1Char('@'))) return MaintainKind::Command;
    // Case matters here: "zap" is only a Reindex, so tables are emptied on the exact word alone.
    if (text_ == QStringLiteral("ZAP")) return MaintainKind::Zap;
    return MaintainKind::Reindex;
}

MaintenanceText::UpdateKind MaintenanceText::updateKind() const {
    if (text_.isEmpty()) return UpdateKind::Empty;
    if (isFolderWord(text_, QStringLiteral("BAK"))) return UpdateKind::Backup;
    if (isFolderWord(text_, QStringLiteral("SMP"))) return UpdateKind::Sample;
    if (text_ == QStringLiteral("NEW")) return UpdateKind::New;
    return UpdateKind::Folder;
}

QString MaintenanceText::command() const { return text_.startsWith(QLatin1Char('@')) ? text_.mid(1).trimmed() : QString(); }

bool MaintenanceText::isQuitCommand() const {
    return maintainKind() == MaintainKind::Command && command().compare(QStringLiteral("QUIT"), Qt::CaseInsensitive) == 0;
}

}  // namespace orlex::data
