// Driver codes: paper sources 1..11 follow Qt's order shifted by one, 14 and 15 are the
// cassette and the form source; paper sizes are the page size's driver id.
#include "platform/report/widgets/PrinterCodes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orlex::report {

namespace {

// Translates between Qt's printer settings and the numeric codes kept in layouts and page set-up
// lists. The two source functions mirror each other for the codes Qt can name, and this constant
// is the fallback when a Qt source has no code. Reading a printer goes through sourceCode,
// applying a layout's lines goes through paperSource.
constexpr int kAutomaticSource = 7;

}  // namespace

int PrinterCodes::sourceCode(QPrinter::PaperSource source) {
    if (source == QPrinter::Cassette) return 14;
    if (source == QPrinter::FormSource) return 15;
    // Qt counts this run from 0, so OnlyOne gives 1, Auto (6) gives 7 and LargeCapacity (10) gives
    // 11.
    if (source >= QPrinter::OnlyOne && source <= QPrinter::LargeCapacity) return int(source) + 1;
    return kAutomaticSource;
}

bool PrinterCodes::paperSource(int code, QPrinter::PaperSource* source) {
    if (code == 14) *source = QPrinter::Cassette;
    else if (code == 15) *source = QPrinter::FormSource;
    else if (code >= 1 && code <= 11) *source = QPrinter::PaperSource(code - 1);
    else return false;
    return true;
}

PrinterSettings PrinterCodes::settingsOf(const QPrinter& printer) {
    PrinterSettings settings;
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    settings.paperSize = layout.pageSize().windowsId();
    // Taking the shorter side as width keeps the pair portrait whatever the orientation: A4 gives
    // 2100 by 2970 in tenths of a millimetre. The turn is reported in the landscape flag alone.
    settings.paperWidth = int(std::lround(std::min(paper.width(), paper.height()) * 10));
    settings.paperLength = int(std::lround(std::max(paper.width(), paper.height()) * 10));
    settings.defaultSource = sourceCode(printer.paperSource());
    settings.copies = std::max(1, printer.copyCount());
    settings.landscape = layout.orientation() == QPageLayout::Landscape;
    return settings;
}

void PrinterCodes::applyLayoutSettings(const QString& layoutSettings, QPrinter& printer) {
    const QStringList lines = layoutSettings.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        // Blanks and case around the key do not matter: " copies = 3" sets three copies. A line
        // without "=" or with a value that is no whole number is skipped, and a later line for the
        // same key wins.
        const QString key = line.left(equals).trimmed().toUpper();
        bool isNumber = false;
        const int value = line.mid(equals + 1).trimmed().toInt(&isNumber);
        if (!isNumber) continue;
        if (key == u"COPIES") {
            printer.setCopyCount(std::max(1, value));
        } else if (key == u"DEFAULTSOURCE") {
            QPrinter::PaperSource source;
            if (paperSource(value, &source)) printer.setPaperSource(source);
        }
    }
}

}  // namespace orlex::report
