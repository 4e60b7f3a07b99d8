// Our saved report document: the page model written to a file ("ORD" format, extension
// ".ord", versioned binary) or to its XML form, and read back so the preview can show
// and print the report again exactly as it was laid out.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class DocumentArchive {
public:
    static inline const QString shortCode = QStringLiteral("ORD");
    static inline const QString extension = QStringLiteral(".ord");
    static constexpr quint32 kVersion = 1;

    static QByteArray toBinary(const ReportDocument& document);
    static QByteArray toXml(const ReportDocument& document);
    static ReportResult fromBinary(const QByteArray& bytes, ReportDocument& document);
    static ReportResult fromXml(const QByteArray& bytes, ReportDocument& document);

    static ReportResult save(const ReportDocument& document, const QString& path);
    static ReportResult saveXml(const ReportDocument& document, const QString& path);
    // Reads either form, told apart by the file's content.
    static ReportResult open(const QString& path, ReportDocument& document);
};

}  // namespace orlex::report
