// What an export is asked to do. Options an export cannot honour are refused by
// ReportExporter with a message rather than ignored.
#pragma once

#include <QString>

#include "platform/report/engine/PageRange.h"

namespace orlex::report {

struct ExportOptions {
    QString outputFile;          // full path; Jpeg: the base name, see ImageExporter
    PageRange pages;             // ignored by Jpeg, which writes every page
    QString codePage;            // Text: "" or "utf-8" (default), "big5"; others accept "" or "big5" only
    QString userPassword;        // not supported by any export
    QString ownerPassword;       // not supported by any export
    int jpegQuality = 80;
};

}  // namespace orlex::report
