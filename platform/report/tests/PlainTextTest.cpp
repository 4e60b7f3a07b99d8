// Cells drawn into a PDF from their glyphs land where QPainter::drawText puts them: the
// words pdftotext finds in a page painted by the page painter, and their boxes, against
// the same cells drawn by drawText, for each alignment and for text drawText keeps.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

#include "platform/report/engine/PagePainter.h"
#include "platform/report/engine/TextMetrics.h"

namespace orlex::report {
namespace {

// Paints one page of test cells into two PDFs, once through PagePainter and once through
// QPainter::drawText, then reads both back with the poppler tools and demands the same words, the
// same boxes and matching pixels. The helpers build a cell, translate its alignment for drawText,
// write a PDF and read it back as text or as a picture. Both PDFs use this scale, which turns item
// units of a hundredth of a millimetre into dots at 600 dpi: a cell width of 6000 becomes 6000 *
// 600 / 2540, about 1417 dots.
constexpr double kScale = 600 / 2540.0;

// Cells share the left edge 1000 and the width 6000, so right-aligned text ends at 7000 and
// centred text sits around 4000. The caller moves y by more than the height of 700 to keep
// neighbours from overlapping.
PageItem cell(int y, HorizontalAlign align, VerticalAlign valign, const QString& text, FontSpec font = {}) {
    PageItem item;
    item.x = 1000;
    item.y = y;
    item.width = 6000;
    item.height = 700;
    item.align = align;
    item.valign = valign;
    item.text = text;
    item.font = font;
    return item;
}

// The flags carry neither a wrap flag nor TextDontClip, so drawText keeps a long text on one line
// and cuts it at the cell's edge, and the page painter is held to the same.
int flagsOf(const PageItem& item) {
    const int across = item.align == HorizontalAlign::Center  ? Qt::AlignHCenter
                       : item.align == HorizontalAlign::Right ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    const int down = item.valign == VerticalAlign::Middle   ? Qt::AlignVCenter
                     : item.valign == VerticalAlign::Bottom ? Qt::AlignBottom
                                                            : Qt::AlignTop;
    return across | down;
}

// The words of the PDF's first page with their boxes, as pdftotext reads them.
QStringList wordsOf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A tool that is absent or too slow fails this expectation but does not stop the test; the
    // list is then empty, which is why the caller checks the number of words before comparing.
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The raw string needs its own delimiter because the pattern contains a closing bracket
    // followed by a quote, which would end a plain one.
    static const char* const kWord = R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression word(QString::fromUtf8(kWord));
    QStringList out;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        // One decimal of a point absorbs tiny rounding between the two PDFs: 70.87 and 70.91 both
        // read 70.9.
        const auto at = [&](int n) { return QString::number(w.captured(n).toDouble(), 'f', 1); };
        out << w.captured(5) + u' ' + at(1) + u',' + at(2) + u'-' + at(3) + u',' + at(4);
    }
    return out;
}

// The first page as poppler draws it, in grey at 150 dpi.
QImage pageImage(const QString& pdf) {
    QProcess pdftoppm;
    // Without an output name pdftoppm writes the picture to standard output, where QImage
    // recognises the PGM by its header.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("150"),
                                                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000));
    return QImage::fromData(pdftoppm.readAllStandardOutput());
}

// Pixels whose grey differs by more than a third of the scale: antialiasing of the same
// glyphs at positions a rounding apart stays below it.
int differingPixels(const QImage& a, const QImage& b) {
    // A result of -1 cannot equal the 0 the test asks for, so pages of different size fail before
    // a pixel outside the smaller image is read.
    if (a.size() != b.size()) return -1;
    int differing = 0;
    // Greys of 200 and 120 are 80 apart and pass; 200 and 110 are 90 apart and count as one.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85;
    return differing;
}

void draw(const QString& path, const std::function<void(QPainter&)>& paint) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Declared after the writer, the painter is destroyed before it and ends the painting first,
    // so the PDF is complete when draw returns and the poppler tools can read it.
    QPainter painter(&writer);
    paint(painter);
}

TEST(PlainText, CellsLandWhereDrawTextPutsThem) {
    FontSpec bold;
    bold.bold = true;
    bold.pointSize = 14;
    FontSpec underlined;
    underlined.underline = true;
    ReportPage page;
    int y = 1000;
    for (const HorizontalAlign align : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right})
        for (const VerticalAlign valign : {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom}) {
            page.items.push_back(cell(y, align, valign, QStringLiteral("筆記型電腦A-01 123,456.78")));
            y += 800;
        }
    // The loop leaves y at 8200; adding 800 before use puts this cell at 9000 and the last one at
    // 13800, well within the sheet's 29700.
    page.items.push_back(cell(y += 800, HorizontalAlign::Center, VerticalAlign::Top, QStringLiteral("固定資產明細報表(實存)"), bold));
    page.items.push_back(cell(y += 800, HorizontalAlign::Left, VerticalAlign::Top, QStringLiteral("下劃線 kept"), underlined));
    page.items.push_back(cell(y += 800, HorizontalAlign::Right, VerticalAlign::Top, QStringLiteral("末尾空白 ")));
    page.items.push_back(cell(y += 800, HorizontalAlign::Left, VerticalAlign::Top, QStringLiteral("太長的名稱").repeated(8)));
    FontSpec kerned;  // a proportional font whose pairs close up
    kerned.family = QStringLiteral("DejaVu Sans");
    page.items.push_back(cell(y += 800, HorizontalAlign::Right, VerticalAlign::Top, QStringLiteral("AVAWAY Tory office"), kerned));
    PageItem low = cell(y += 800, HorizontalAlign::Right, VerticalAlign::Middle, QStringLiteral("矮格子 A-9"));
    // At 2.5 mm this cell tests vertical centring and clipping where there is little room for the
    // line.
    low.height = 250;
    page.items.push_back(low);
    page.items.push_back(cell(y += 800, HorizontalAlign::Left, VerticalAlign::Top, QStringLiteral("עברית mixed")));

    QTemporaryDir dir;
    const QString glyphs = dir.filePath(QStringLiteral("glyphs.pdf"));
    const QString shaped = dir.filePath(QStringLiteral("shaped.pdf"));
    draw(glyphs, [&](QPainter& painter) { PagePainter::paint(painter, page, kScale); });
    draw(shaped, [&](QPainter& painter) {
        painter.scale(kScale, kScale);
        for (const PageItem& item : page.items) {
            painter.setFont(TextMetrics::font(item.font));
            painter.drawText(QRectF(item.x, item.y, item.width, item.height), flagsOf(item), item.text);
        }
    });
    const QStringList expected = wordsOf(shaped);
    ASSERT_GE(expected.size(), 15);
    EXPECT_EQ(wordsOf(glyphs), expected);
    const QImage seen = pageImage(glyphs);
    // Two unreadable pictures would have the same empty size and count 0 differences, so a null
    // one has to be ruled out first.
    ASSERT_FALSE(seen.isNull());
    EXPECT_EQ(differingPixels(seen, pageImage(shaped)), 0) << "clipped where drawText clips, nothing else drawn";
}

}  // namespace
}  // namespace orlex::report
