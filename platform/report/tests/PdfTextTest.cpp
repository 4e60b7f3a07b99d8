// The text of a written PDF reads back as drawn: every character of the sample data and
// of the shipped layouts, through pdftotext, and radicals only where they were drawn.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <set>
#include <utility>

#include "platform/report/engine/PdfPageWriter.h"
#include "platform/report/engine/PdfTextMapRepair.h"

using namespace orlex::report;

namespace {

void collect(const QString& text, std::set<char32_t>* into) {
    for (char32_t c : text.toUcs4())
        if (c > 0x20 && !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control) into->insert(c);
}

// Every character of the sample set's files and of the layouts' texts and attributes.
std::set<char32_t> shippedCharacters() {
    std::set<char32_t> characters;
    const QDir rpt(QStringLiteral(ORLEX_SOURCE_DIST_RPT));
    for (QDirIterator it(rpt.filePath(QStringLiteral("../smp")), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) collect(QString::fromUtf8(file.readAll()), &characters);
    }
    for (const QString& name : rpt.entryList({QStringLiteral("*.rpx"), QStringLiteral("*.lbx")}, QDir::Files)) {
        QFile file(rpt.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) collect(xml.text().toString(), &characters);
            for (const QXmlStreamAttribute& attribute : xml.attributes()) collect(attribute.value().toString(), &characters);
        }
    }
    return characters;
}

enum class Weight { Regular, Bold, Alternating };

// One line of text per item, down the pages, in the layouts' font: regular, bold, or the
// two in turns (two fonts, two character maps in one file).
QString writePdf(const QString& path, const QStringList& lines, Weight weight = Weight::Regular) {
    ReportDocument frame;
    frame.layoutName = QStringLiteral("text");
    PdfPageWriter writer(path);
    EXPECT_TRUE(writer.start(frame).ok());
    constexpr int kLinesPerPage = 40;
    for (int first = 0, index = 0; first < lines.size(); first += kLinesPerPage, ++index) {
        ReportPage page;
        for (int i = first; i < std::min<int>(first + kLinesPerPage, lines.size()); ++i) {
            PageItem item;
            item.text = lines.at(i);
            item.x = 1000;
            item.y = 1000 + (i - first) * 600;
            item.width = 19000;
            item.height = 500;
            item.font.bold = weight == Weight::Bold || (weight == Weight::Alternating && i % 2 == 1);
            page.items.push_back(item);
        }
        EXPECT_TRUE(writer.add(std::move(page), index).ok());
    }
    EXPECT_TRUE(writer.finish(ReportResult::success()).ok());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

std::string withoutBlanks(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text.toStdString();
}

TEST(PdfText, EveryCharacterOfTheSampleDataAndTheLayoutsReadsBack) {
    const std::set<char32_t> characters = shippedCharacters();
    ASSERT_GT(characters.size(), 500u);
    ASSERT_TRUE(characters.count(U'車') && characters.count(U'頁'));
    QStringList lines;
    QString line;
    for (char32_t c : characters) {
        line += QString::fromUcs4(&c, 1);
        if (line.size() >= 30) lines << std::exchange(line, QString());
    }
    if (!line.isEmpty()) lines << line;
    QTemporaryDir dir;
    for (const Weight weight : {Weight::Regular, Weight::Bold, Weight::Alternating}) {
        const QString text = writePdf(dir.filePath(QStringLiteral("all.pdf")), lines, weight);
        EXPECT_EQ(withoutBlanks(text), lines.join(QString()).toStdString()) << int(weight);
    }
}

TEST(PdfText, ARadicalReadsBackAsARadicalOnlyWhereOneWasDrawn) {
    const struct {
        QString drawn;
        QString readBack;
    } cases[] = {
        {QStringLiteral("小貨車 人大工日月生至門面頁"), QStringLiteral("小貨車人大工日月生至門面頁")},
        {QStringLiteral("部首⼩⾞"), QStringLiteral("部首⼩⾞")},
    };
    QTemporaryDir dir;
    for (const auto& c : cases)
        EXPECT_EQ(withoutBlanks(writePdf(dir.filePath(QStringLiteral("one.pdf")), {c.drawn})), c.readBack.toStdString());
}

TEST(PdfText, AMapNamesWhatWasDrawnOfTheCodePointsSharingAGlyph) {
    const struct {
        QString drawn;
        char32_t mapped, chosen;
    } cases[] = {
        {QStringLiteral("小"), U'⼩', U'小'},      // the radical the font lists first
        {QStringLiteral("⼩"), U'⼩', U'⼩'},      // a radical drawn as such
        {QStringLiteral("小⼩"), U'⼩', U'小'},    // one glyph for both: the common text
        {QStringLiteral("兀"), U'\uFA0C', U'兀'}, // a compatibility ideograph
        {QStringLiteral("车"), U'\u2ECB', U'车'},  // a radical of the supplement, which has no decomposition
        {QStringLiteral("a b"), U'\t', U' '},     // the space's glyph, listed under tab
        {QStringLiteral("a\tb"), U'\t', U'\t'},
        {QStringLiteral("a"), U'a', U'a'},
    };
    for (const auto& c : cases) {
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        PdfTextMapRepair repair(&sink);
        repair.noteDrawn(c.drawn);
        EXPECT_EQ(repair.chosen(c.mapped), c.chosen) << c.drawn.toStdString();
    }
}

}  // namespace
