// Plain-text export: every page's items set on a character grid (one character cell is
// 2 mm wide, a text takes as many cells as it has Big5 bytes) so that columns line up; pages are
// separated by a form feed.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class TextExporter {
public:
    static constexpr int kCellWidth = 200;  // layout units per character cell

    static QString render(const ReportDocument& document, const std::vector<int>& pageIndexes);
    // codePage: "" or "utf-8", or "big5".
    static ReportResult write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path,
                              const QString& codePage);
    // Cells a text takes: its width in Big5 bytes (a Chinese character takes two).
    static int displayWidth(const QString& text);
};

}  // namespace orlex::report
