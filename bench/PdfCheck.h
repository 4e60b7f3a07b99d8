// Reads back what a benchmark wrote into a PDF file, so that it checks its work before
// it prints a figure: the number of pages (pdfinfo) and the text of one page (pdftotext).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace orlex::bench {

inline QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "benchmark check failed: %s did not run\n", qPrintable(tool));
        std::exit(1);
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString& path) {
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The page's words in reading order, blanks between them folded; compatibility forms read
// as what they stand for, since only the program's own PDFs name the unified ideographs
// that a CJK font draws with a radical's glyph.
inline QString pdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                               QStringLiteral("-layout"), path, QStringLiteral("-")});
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

// Ends the benchmark when the two sides did not write the same pages.
inline void checkSamePdf(const QString& report, const QString& bare, int pages) {
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "benchmark check failed: %s\n", what);
        std::exit(1);
    };
    if (pdfPages(report) != pages) fail("the report's PDF does not hold its pages");
    if (pdfPages(bare) != pages) fail("the bare PDF does not hold the report's pages");
    for (int page : {1, pages})
        if (pdfPageText(report, page) != pdfPageText(bare, page)) fail("the bare side's page differs from the report's");
}

}  // namespace orlex::bench
