// The preview's export formats: the code the options dialog shows, the converter
// target, the position in the dialog's format list, the code page, whether a range is
// shown first in a wait window, and the hint of the format's button.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/engine/ExportFormat.h"

namespace orlex::report {

struct PreviewExportFormat {
    QString code;
    ExportFormat format = ExportFormat::Pdf;
    int listPosition = 0;
    QString codePage;
    bool showsRangeFirst = true;
    QString hint;         // Chinese
    QString englishHint;

    // The formats by code ("XLS", "DOC", "PDF", "HTML", "TXT", "ORD", "JPG"), case
    // ignored; null for any other code.
    static const PreviewExportFormat* byCode(const QString& code);
    // The codes of the dialog's format list, in list order ("TXT", "TIF" and "JPG" set
    // no code of their own).
    static QStringList listCodes();
    // The file name the options dialog proposes: the stem of `current` (no folder, no
    // extension), a dot and the format's real extension ("output" gives output.xlsx).
    static QString proposedFileName(const QString& current, const QString& code);
};

}  // namespace orlex::report
