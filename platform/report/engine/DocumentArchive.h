// Our saved report document: the page model written to a file ("ORD" format, extension
// ".ord", versioned binary) or to its XML form, and read back so the preview can show
// and print the report again exactly as it was laid out.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class DocumentArchive {
public:
    static inline const QString shortCode = QStringLiteral("ORD");
    static inline const QString extension = QStringLiteral(".ord");
    static constexpr quint32 kVersion = 1;
    static constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

    static QByteArray toBinary(const ReportDocument& document);
    static QByteArray toXml(const ReportDocument& document);
    static ReportResult fromBinary(const QByteArray& bytes, ReportDocument& document);
    static ReportResult fromXml(const QByteArray& bytes, ReportDocument& document);

    static ReportResult save(const ReportDocument& document, const QString& path);
    static ReportResult saveXml(const ReportDocument& document, const QString& path);
    // Reads either form, told apart by the file's content.
    static ReportResult open(const QString& path, ReportDocument& document);

    // The binary form in parts, for a writer that saves pages as they are laid out: the
    // header (the document's pages are not written) and one page.
    static void writeHeader(QDataStream& out, const ReportDocument& document, quint32 pageCount);
    static void writePage(QDataStream& out, const ReportPage& page);
};

}  // namespace orlex::report
