// Reads a layout from our XML layout format (described in dist/rpt/layout-schema.md).
// Unknown elements, attributes with bad values and missing sizes are refused with the
// line they stand on.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/report/engine/Layout.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class LayoutReader {
public:
    // The layout, or a failure naming the file and line.
    static ReportResult readFile(const QString& path, Layout& layout);
    static ReportResult readXml(const QByteArray& xml, Layout& layout, const QString& origin = QString());
};

}  // namespace orlex::report
