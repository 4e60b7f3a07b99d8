// Pages handed on as they are laid out: the same pages as the page model, each one gone
// before the rows after it are read, and writers that leave nothing behind when the run
// fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ReportFixture.h"
#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/DocumentArchiveWriter.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/PdfPageWriter.h"

using namespace orlex;
using namespace orlex::report;
using namespace orlex::report::testing;

namespace {

// The rows of another source, remembering the furthest row read.
class WatchedSource final : public ReportSource {
public:
    explicit WatchedSource(const ReportSource& rows) : rows_(rows) {}
    int fieldCount() const override { return rows_.fieldCount(); }
    std::string fieldName(int field) const override { return rows_.fieldName(field); }
    ValueType fieldType(int field) const override { return rows_.fieldType(field); }
    int fieldIndex(std::string_view name) const override { return rows_.fieldIndex(name); }
    long rowCount() const override { return rows_.rowCount(); }
    ReportValue value(long row, int field) const override {
        furthest = std::max(furthest, row);
        return rows_.value(row, field);
    }
    mutable long furthest = -1;

private:
    const ReportSource& rows_;
};

// Keeps what it is given, and how far the rows had been read when each page came.
class RecordingSink final : public PageSink {
public:
    explicit RecordingSink(WatchedSource& source) : source_(source) {}
    ReportResult start(const ReportDocument& frame) override {
        ++starts;
        source_.furthest = -1;  // a pass that counts the pages first has read every row
        layoutName = frame.layoutName;
        return ReportResult::success();
    }
    ReportResult add(ReportPage&& page, int index) override {
        indexes.push_back(index);
        readWhenGiven.push_back(source_.furthest);
        pages.push_back(std::move(page));
        return ReportResult::success();
    }
    ReportResult finish(const ReportResult& outcome) override {
        ++finishes;
        return outcome;
    }
    int starts = 0, finishes = 0;
    QString layoutName;
    std::vector<ReportPage> pages;
    std::vector<int> indexes;
    std::vector<long> readWhenGiven;

private:
    WatchedSource& source_;
};

ReportResult streamFixture(const QString& layoutName, const ReportSource& source, PageSink& sink, PageTally* tally = nullptr) {
    Layout layout;
    EXPECT_TRUE(LayoutFinder({fixtureDir()}).load(layoutName, layout).ok());
    BuiltinExpressionEvaluator evaluator;
    const ReportVariables variables = registerVariables();
    LayoutPass pass(layout, source, evaluator, &variables);
    pass.setPictureFolders({fixtureDir()});
    return pass.stream(sink, tally);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(PageStream, GivesThePagesOfThePageModelEachBeforeTheRowsAfterItAreRead) {
    // The register prints its page total: a first pass counts, the second one hands on.
    const std::unique_ptr<MemoryReportSource> rows = registerSource();
    WatchedSource source(*rows);
    RecordingSink sink(source);
    PageTally tally;
    ASSERT_TRUE(streamFixture(QStringLiteral("rpreg"), source, sink, &tally).ok());
    EXPECT_EQ(sink.pages, registerDocument().pages);
    EXPECT_EQ(sink.indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sink.starts, 1);
    EXPECT_EQ(sink.finishes, 1);
    EXPECT_EQ(sink.layoutName, QStringLiteral("rpreg"));
    EXPECT_EQ(tally.pages, 3);
    EXPECT_EQ(tally.lastPageNumber, 1);
    // Page 1 holds A001..A008: it is handed on once the row that opens page 2 is read,
    // long before the last row.
    ASSERT_EQ(sink.readWhenGiven.size(), 3u);
    EXPECT_LE(sink.readWhenGiven[0], 9);
    EXPECT_LT(sink.readWhenGiven[1], 16);
}

TEST(PageStream, TheArchiveWrittenPageByPageIsTheSavedDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.ord"));
    DocumentArchiveWriter writer(path);
    ASSERT_TRUE(streamFixture(QStringLiteral("rpreg"), *registerSource(), writer).ok());
    EXPECT_EQ(contents(path), DocumentArchive::toBinary(registerDocument()));
}

TEST(PageStream, AFailedRunLeavesNoFileAndAnEarlierOneAsItWas) {
    // The summary names no field: the run fails after its first pages went to the file.
    const char* xml = R"(<layout name="bad"><page width="21000" height="5000"/>
        <band kind="detail" height="1000"><field x="0" y="0" width="3000" height="500" expression="astno"/></band>
        <band kind="summary" height="500"><field x="0" y="0" width="3000" height="500" expression="nosuchfield"/></band></layout>)";
    Layout bad;
    ASSERT_TRUE(LayoutReader::readXml(xml, bad).ok());
    const std::unique_ptr<MemoryReportSource> rows = registerSource();
    BuiltinExpressionEvaluator evaluator;
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    const QString archive = dir.filePath(QStringLiteral("earlier.ord"));
    for (const QString& path : {earlier, archive}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    for (const QString& path : {fresh, earlier}) {
        PdfPageWriter writer(path);
        PageTally tally;
        EXPECT_EQ(LayoutPass(bad, *rows, evaluator).stream(writer, &tally).code, ReportCode::InvalidExpression);
        EXPECT_GE(tally.pages, 3) << "pages were written before the failure";
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(contents(earlier), "kept");
    DocumentArchiveWriter saved(archive);
    EXPECT_EQ(LayoutPass(bad, *rows, evaluator).stream(saved).code, ReportCode::InvalidExpression);
    EXPECT_EQ(contents(archive), "kept");

    // A range beyond the report's pages writes nothing either.
    PdfPageWriter beyond(fresh, PageRange::fromBounds(50, 60));
    EXPECT_EQ(streamFixture(QStringLiteral("rpreg"), *rows, beyond).code, ReportCode::OutOfRange);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
}
