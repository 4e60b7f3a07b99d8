// Printing through a print device and the converter's exports of the register fixture.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "ReportFixture.h"
#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/ImageExporter.h"
#include "platform/report/engine/ReportExporter.h"
#include "platform/report/engine/ReportPrinter.h"
#include "platform/report/engine/TextExporter.h"
#include "platform/report/engine/ValueFormatter.h"

using namespace orlex::report;
using namespace orlex::report::testing;

namespace {

// Records the calls a print run makes and lets each succeed. indexes holds the position of a page
// in the document and numbers the number printed on it, which differ once numbering restarts. jobs
// and ended are counted apart, so a test can tell a job that was never begun from one that was
// begun but not closed.
class RecordingPrinter : public PrintDevice {
public:
    ReportResult begin(const ReportDocument&) override { ++jobs; return ReportResult::success(); }
    ReportResult printPage(const ReportPage& page, int index) override {
        indexes.push_back(index);
        numbers.push_back(page.pageNumber);
        return ReportResult::success();
    }
    ReportResult end() override { ++ended; return ReportResult::success(); }
    int jobs = 0, ended = 0;
    std::vector<int> indexes, numbers;
};

// The detail rows as the register prints them: number, name, cost, date.
QStringList expectedRows() {
    // Built from the same rows that feed the fixture, so the expectation follows when the sample
    // data changes. Fields are joined by one blank and the cost is trimmed, to match the collapsed
    // lines that assetLines returns.
    QStringList rows;
    for (const RegisterRow& r : registerRows()) {
        const auto cost = QString::fromStdString(ValueFormatter::format(ReportValue::number(*orlex::text::Decimal::parse(r.cost)), "999,999,999.99")).trimmed();
        rows << QStringList{QString::fromStdString(r.astno), QString::fromStdString(r.astname), cost,
                            QString::fromStdString(dateDisplay(r.getdate))}.join(u' ');
    }
    return rows;
}

// Lines of a text that start with an asset number, blanks collapsed.
QStringList assetLines(const QString& text) {
    QStringList rows;
    for (QString line : text.split(u'\n')) {
        // simplified also strips a leading form feed, so the first line of a page is still
        // recognised when the feed stands directly before it.
        line = line.simplified();
        // The blank in the pattern demands something after the number: as the line is already
        // trimmed, a lone "A001" is not taken for a row.
        if (QRegularExpression(QStringLiteral("^A\\d{3} ")).match(line).hasMatch()) rows << line;
    }
    return rows;
}

// Everything but the path keeps its default; tests then set the one option they are about.
ExportOptions to(const QString& path) {
    ExportOptions options;
    options.outputFile = path;
    return options;
}

// Reads one entry of a zip archive through the unzip tool, whose -p switch writes it to standard
// output. When the tool or the entry is missing the result is empty, and the caller's checks on
// the content fail.
QByteArray unzipEntry(const QString& archive, const QString& entry) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

}  // namespace

TEST(ReportPrinter, PrintsTheChosenPagesOnly) {
    const ReportDocument document = registerDocument();
    RecordingPrinter printer;
    // Ranges count positions in the document from 1, whereas the device gets indexes from 0: pages
    // 2 to 3 arrive as 1 and 2. Their printed numbers are 2 and 1, because numbering restarts on
    // the third page, so a range never refers to printed numbers.
    ASSERT_TRUE(ReportPrinter::print(document, PageRange::fromBounds(2, 3), printer).ok());
    EXPECT_EQ(printer.indexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(printer.numbers, (std::vector<int>{2, 1}));
    EXPECT_EQ(printer.jobs, 1);
    EXPECT_EQ(printer.ended, 1);

    RecordingPrinter all;
    // A zero bound given to fromBounds means all pages, so 3 and 0 print the whole document. The
    // typed text "5-0" is read differently and gives page 5 alone.
    ASSERT_TRUE(ReportPrinter::print(document, PageRange::fromBounds(3, 0), all).ok());
    EXPECT_EQ(all.indexes, (std::vector<int>{0, 1, 2}));

    RecordingPrinter beyond;
    // The document has three pages, so nothing of 5 to 9 exists. The error has to come before
    // begin, or the printer would receive an empty job.
    EXPECT_EQ(ReportPrinter::print(document, PageRange::fromBounds(5, 9), beyond).code, ReportCode::OutOfRange);
    EXPECT_EQ(beyond.jobs, 0);
}

TEST(PageRange, CorrectsTypedRanges) {
    // The pair 0, 0 stands for all pages. In typed text a zero or blank first page becomes 1, a
    // zero last page becomes the first one, and reversed bounds are swapped: "0-5" gives 1 to 5,
    // "5-0" gives 5 to 5 and "9-3" gives 3 to 9.
    const struct { const char* text; int first, last; } cases[] = {
        {"ALL", 0, 0}, {"", 0, 0}, {"0-0", 1, 1}, {"5-0", 5, 5}, {"0-5", 1, 5}, {"9-3", 3, 9}, {"  -  ", 1, 1}, {"  3-  7", 3, 7},
    };
    for (const auto& c : cases) {
        const PageRange range = PageRange::fromText(QString::fromUtf8(c.text));
        EXPECT_EQ(range.first(), c.first) << c.text;
        EXPECT_EQ(range.last(), c.last) << c.text;
    }
    EXPECT_TRUE(PageRange::fromBounds(0, 5).isAll());
    EXPECT_EQ(PageRange::fromBounds(5, 3).first(), 3);
}

TEST(ReportExporter, PdfTextHoldsTheRows) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("output.pdf"));
    ASSERT_TRUE(ReportExporter::exportDocument(registerDocument(), ExportFormat::Pdf, to(path)).ok());
    QProcess pdftotext;
    // The -layout switch keeps the fields of a row on one line, which assetLines relies on; the
    // final dash sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_EQ(assetLines(text), expectedRows());
    // pdftotext ends every page with a form feed, the last one too, so three pages give three.
    EXPECT_EQ(text.count(u'\f'), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("固定資產清冊")));
}

TEST(ReportExporter, SpreadsheetHasCellsAndRealNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("output.xlsx"));
    ASSERT_TRUE(ReportExporter::exportDocument(registerDocument(), ExportFormat::Spreadsheet, to(path)).ok());
    QStringList shared;
    QXmlStreamReader strings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
    // readNextStartElement also returns false at a closing tag, so the second condition keeps the
    // loop going until the document ends. The list position serves as the shared string index,
    // which holds only while each shared string has a single t element; text split into runs would
    // shift all later indexes.
    while (strings.readNextStartElement() || !strings.atEnd())
        if (strings.isStartElement() && strings.name() == u"t") shared << strings.readElementText();
    // Cells by reference: shared strings resolved, numbers as written.
    QMap<QString, QString> cells;
    // The t attribute by cell reference: "s" marks a shared string, and an absent attribute, read
    // as empty, marks a number.
    QMap<QString, QString> types;
    QXmlStreamReader sheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Remembered from the opening c element, because the v element inside it carries neither
    // reference nor type. A cell without a v leaves no entry.
    QString ref, type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"c") {
            ref = sheet.attributes().value(QStringLiteral("r")).toString();
            type = sheet.attributes().value(QStringLiteral("t")).toString();
        } else if (sheet.isStartElement() && sheet.name() == u"v") {
            const QString v = sheet.readElementText();
            cells[ref] = type == u"s" ? shared.value(v.toInt()) : v;
            types[ref] = type;
        }
    }
    // The row of A001 holds, column by column, number, name, cost and date.
    const QString row = cells.key(QStringLiteral("A001")).mid(1);
    // key returns an empty string when no cell holds A001, and the row number is then empty too.
    // Cutting one character, as in "A7" to "7", works for single-letter columns only.
    ASSERT_FALSE(row.isEmpty());
    QStringList values, kinds;
    // QMap runs through its keys in sorted order, so cells of one row come out from left to right,
    // again as long as columns have one letter.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (it.key().mid(1) == row) { values << it.value(); kinds << types.value(it.key()); }
    // The cost is stored bare, without thousands separators, and 45292 is the spreadsheet day
    // number of 1 January 2024. Formatted text in either cell would fail here.
    EXPECT_EQ(values, (QStringList{QStringLiteral("A001"), QStringLiteral("辦公桌1"), QStringLiteral("1234.01"), QStringLiteral("45292")}));
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("s"), QStringLiteral("s"), QString(), QString()}));  // cost and date are numbers
    // A017 comes after the first page, so this shows that later pages reach the sheet as well.
    EXPECT_TRUE(cells.values().contains(QStringLiteral("A017")));
}

TEST(ReportExporter, PlainTextKeepsColumnsAligned) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("output.txt"));
    ASSERT_TRUE(ReportExporter::exportDocument(registerDocument(), ExportFormat::Text, to(path)).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Here the form feed separates pages instead of ending them: three pages give two, one fewer
    // than in the text drawn from the PDF.
    EXPECT_EQ(text.count(u'\f'), 2);
    EXPECT_EQ(assetLines(text), expectedRows());
    // Names start in one column, costs end in one column, dates start in one column.
    std::set<int> nameStarts, costEnds, dateStarts;
    for (const QString& line : text.split(u'\n')) {
        // A feed sits in front of the first line of the next page and would make the startsWith
        // test below miss that row.
        const QString clean = QString(line).remove(u'\f');
        if (!clean.startsWith(u'A') || !clean.contains(QStringLiteral("辦公桌"))) continue;
        const int name = clean.indexOf(QStringLiteral("辦公桌"));
        // Display widths are compared, not character counts, since Chinese characters usually take
        // two columns in fixed-pitch text.
        nameStarts.insert(TextExporter::displayWidth(clean.left(name)));
        const int date = clean.indexOf(QStringLiteral("2024/"));
        dateStarts.insert(TextExporter::displayWidth(clean.left(date)));
        // The line starts with its asset number, so trimming cuts only the blanks before the date
        // and leaves the width up to the last digit of the cost.
        costEnds.insert(TextExporter::displayWidth(clean.left(date).trimmed()));
    }
    // Size one means that all rows agree and also that at least one row was found; an empty set
    // fails too.
    EXPECT_EQ(nameStarts.size(), 1u);
    EXPECT_EQ(costEnds.size(), 1u);
    EXPECT_EQ(dateStarts.size(), 1u);
}

TEST(ReportExporter, SavedDocumentReopensAndRendersTheSamePages) {
    QTemporaryDir dir;
    const ReportDocument original = registerDocument();
    for (const ExportFormat format : {ExportFormat::Document, ExportFormat::DocumentXml}) {
        const QString path = dir.filePath(ReportExporter::defaultFileName(format));
        ASSERT_TRUE(ReportExporter::exportDocument(original, format, to(path)).ok());
        ReportDocument reopened;
        ASSERT_TRUE(DocumentArchive::open(path, reopened).ok()) << path.toStdString();
        EXPECT_EQ(reopened, original) << path.toStdString();
        // This is the number printed on the last page, not the page count: the pages are numbered
        // 1, 2, 1.
        EXPECT_EQ(reopened.lastPageNumber(), 1);
        for (int page = 0; page < original.totalPages(); ++page)
            EXPECT_EQ(ImageExporter::render(reopened, page, 50), ImageExporter::render(original, page, 50));
        RecordingPrinter printer;
        ASSERT_TRUE(ReportPrinter::print(reopened, PageRange::all(), printer).ok());
        EXPECT_EQ(printer.numbers, (std::vector<int>{1, 2, 1}));
    }
    QByteArray damaged = DocumentArchive::toBinary(original);
    // Half an archive starts correctly and breaks off, while "nonsense" is wrong from its first
    // byte. Neither may leave pages behind in the target document.
    damaged.truncate(damaged.size() / 2);
    ReportDocument broken;
    EXPECT_FALSE(DocumentArchive::fromBinary(damaged, broken).ok());
    EXPECT_FALSE(DocumentArchive::fromBinary(QByteArray("nonsense"), broken).ok());
    EXPECT_EQ(broken.totalPages(), 0);
}

TEST(ReportExporter, PicturesAreNumberedPerPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(ReportExporter::exportDocument(registerDocument(), ExportFormat::Jpeg, to(dir.filePath(QStringLiteral("rep.JPG")))).ok());
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("rep1.JPG"), QStringLiteral("rep2.JPG"), QStringLiteral("rep3.JPG")}));
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("rep2.JPG"))).isNull());
    // The number goes before the extension only when that is written ".JPG". A lower-case ".jpg"
    // counts as part of the name, so "rep.jpg" turns into "rep.jpg1.JPG".
    EXPECT_EQ(ImageExporter::pageFileName(QStringLiteral("rep.jpg"), 1), QStringLiteral("rep.jpg1.JPG"));
}

TEST(ReportExporter, WordProcessorAndHtmlHoldTheChosenPages) {
    QTemporaryDir dir;
    const ReportDocument document = registerDocument();
    ExportOptions html = to(dir.filePath(QStringLiteral("output.html")));
    // Selects the third page by position, although the number printed on it is 1. A013 stands on
    // that page and A001 on the first.
    html.pages = PageRange::fromText(QStringLiteral("3-3"));
    ASSERT_TRUE(ReportExporter::exportDocument(document, ExportFormat::Html, html).ok());
    QFile file(html.outputFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<td>A013</td>")));
    EXPECT_FALSE(text.contains(QStringLiteral("A001")));

    const QString odt = dir.filePath(QStringLiteral("output.odt"));
    ASSERT_TRUE(ReportExporter::exportDocument(document, ExportFormat::WordProcessor, to(odt)).ok());
    const QString content = QString::fromUtf8(unzipEntry(odt, QStringLiteral("content.xml")));
    EXPECT_TRUE(content.contains(QStringLiteral("A001")) && content.contains(QStringLiteral("A017")));
}

TEST(ReportExporter, RefusesWhatItCannotHonour) {
    QTemporaryDir dir;
    const ReportDocument document = registerDocument();
    ExportOptions locked = to(dir.filePath(QStringLiteral("output.pdf")));
    // A password is refused outright: the caller gets Unsupported and no file, rather than a PDF
    // that opens without one.
    locked.userPassword = QStringLiteral("secret");
    EXPECT_EQ(ReportExporter::exportDocument(document, ExportFormat::Pdf, locked).code, ReportCode::Unsupported);
    EXPECT_FALSE(QFileInfo::exists(locked.outputFile));
    ExportOptions gbk = to(dir.filePath(QStringLiteral("output.txt")));
    gbk.codePage = QStringLiteral("koi8");
    EXPECT_EQ(ReportExporter::exportDocument(document, ExportFormat::Text, gbk).code, ReportCode::Unsupported);
    ExportOptions beyond = to(dir.filePath(QStringLiteral("output.xlsx")));
    // Reversed or zero bounds are corrected, but a range lying wholly beyond the three pages is an
    // error.
    beyond.pages = PageRange::fromText(QStringLiteral("7-9"));
    EXPECT_EQ(ReportExporter::exportDocument(document, ExportFormat::Spreadsheet, beyond).code, ReportCode::OutOfRange);
    // The export does not create missing folders; it reports them as an I/O error.
    EXPECT_EQ(ReportExporter::exportDocument(document, ExportFormat::Pdf, to(dir.filePath(QStringLiteral("no/such/dir/x.pdf")))).code,
              ReportCode::IoError);
    EXPECT_EQ(ReportExporter::defaultFileName(ExportFormat::Spreadsheet), QStringLiteral("output.xlsx"));
}
