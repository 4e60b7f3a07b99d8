// Reading layouts and laying them out: pagination, page numbers, groups, stretch, labels.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ReportFixture.h"
#include "platform/report/engine/LayoutReader.h"

using namespace orlex::report;
using namespace orlex::report::testing;

// Department A fills the first page up to A008 and ends on the second with A012 and the subtotal.
// Department B then starts a new page and counts from 1 again.
TEST(LayoutPass, RegisterBreaksIntoThreePagesAndRestartsNumberingPerGroup) {
    const ReportDocument document = registerDocument();
    ASSERT_EQ(document.totalPages(), 3);
    // This is the number printed on the last page, not the count of pages: 1 here, with three
    // pages in all.
    EXPECT_EQ(document.lastPageNumber(), 1);
    EXPECT_EQ(document.pages[0].pageNumber, 1);
    EXPECT_EQ(document.pages[1].pageNumber, 2);
    EXPECT_EQ(document.pages[2].pageNumber, 1);

    // The texts come in the order they were laid out, so the first and last entries show what
    // opens and what closes a page.
    const QStringList first = pageTexts(document.pages[0]);
    EXPECT_EQ(first.first(), QStringLiteral("固定資產清冊"));  // the title opens the report
    EXPECT_TRUE(first.contains(QStringLiteral("公司: 寇克公司")));
    EXPECT_TRUE(first.contains(QStringLiteral("列印日期: 2024/06/30")));
    EXPECT_TRUE(first.contains(QStringLiteral("部門: A")));
    EXPECT_TRUE(first.contains(QStringLiteral("1,234.01")));
    EXPECT_TRUE(first.contains(QStringLiteral("A008")));
    EXPECT_FALSE(first.contains(QStringLiteral("A009")));
    EXPECT_EQ(first.last(), QStringLiteral("第 1 頁"));

    const QStringList second = pageTexts(document.pages[1]);
    EXPECT_FALSE(second.contains(QStringLiteral("固定資產清冊")));
    EXPECT_TRUE(second.contains(QStringLiteral("A009")) && second.contains(QStringLiteral("A012")));
    EXPECT_TRUE(second.contains(QStringLiteral("部門小計")));
    EXPECT_EQ(second.last(), QStringLiteral("第 2 頁"));

    const QStringList third = pageTexts(document.pages[2]);
    // The entry right before A013 has to be the new group's header, so the header is laid out
    // ahead of the group's first row.
    EXPECT_EQ(third[third.indexOf(QStringLiteral("A013")) - 1], QStringLiteral("部門: B"));
    // The total is 3 although this page is numbered 1, so it counts the whole report and ignores
    // the restart.
    EXPECT_TRUE(third.contains(QStringLiteral("總頁數 3 頁, 報表結束")));
    EXPECT_EQ(third.last(), QStringLiteral("第 1 頁"));

    // Field items keep their typed values, and the footer sits at the page bottom.
    const auto cost = std::find_if(document.pages[0].items.begin(), document.pages[0].items.end(),
                                   [](const PageItem& i) { return i.text == QStringLiteral("1,234.01"); });
    // The item carries the number itself beside its masked text, without the thousands comma.
    EXPECT_EQ(cost->value, ReportValue::number(*orlex::text::Decimal::parse("1234.01")));
    // The footer is laid out last, so it is the last item; its y works out at 8500.
    EXPECT_EQ(document.pages[0].items.back().y, 10000 - 1000 - 600 + 100);
    // Title picture and box are on the first page only.
    EXPECT_EQ(std::count_if(document.pages[0].items.begin(), document.pages[0].items.end(),
                            [](const PageItem& i) { return i.kind == ItemKind::Picture && !i.image.isEmpty(); }), 1);
}

// With no rows the report still has one page, and its closing line gives the total as 1.
TEST(LayoutPass, EmptySourceStillPrintsOnePage) {
    const ReportDocument document = runFixture(QStringLiteral("rpreg"), *registerSource({}));
    ASSERT_EQ(document.totalPages(), 1);
    EXPECT_TRUE(pageTexts(document.pages[0]).contains(QStringLiteral("總頁數 1 頁, 報表結束")));
}

TEST(LayoutPass, LabelsFillTheGridAcrossOrDown) {
    auto rows = registerRows();
    // A sheet holds six labels, so the seventh is the smallest case that needs a second page.
    rows.resize(7);
    // Returns the label numbers with page and place in layout order; the filter drops the other
    // items of each label. The page count is checked with EXPECT because the lambda returns a
    // value.
    auto positions = [&](const QString& layout) {
        const ReportDocument document = runFixture(layout, *registerSource(rows));
        std::vector<std::tuple<int, int, int, QString>> out;  // page, x, y, number
        for (int p = 0; p < document.totalPages(); ++p)
            for (const PageItem& item : document.pages[size_t(p)].items)
                if (item.kind == ItemKind::Field && item.text.startsWith(u'A'))
                    out.emplace_back(p, item.x, item.y, item.text);
        EXPECT_EQ(document.totalPages(), 2);
        return out;
    };
    // Gives left 2000, right 11200, top 800 and second row 4800.
    const int left = 1800 + 200, right = 1800 + 9000 + 200 + 200, top = 600 + 200, second = top + 3800 + 200;
    const auto across = positions(QStringLiteral("LPLABEL.LBX"));
    ASSERT_EQ(across.size(), 7u);
    // Across, the second label goes to the right column and the third starts the next row.
    EXPECT_EQ(across[0], std::make_tuple(0, left, top, QStringLiteral("A001")));
    EXPECT_EQ(across[1], std::make_tuple(0, right, top, QStringLiteral("A002")));
    EXPECT_EQ(across[2], std::make_tuple(0, left, second, QStringLiteral("A003")));
    EXPECT_EQ(across[6], std::make_tuple(1, left, top, QStringLiteral("A007")));
    const auto down = positions(QStringLiteral("lplabeld"));
    ASSERT_EQ(down.size(), 7u);
    // Down, the left column is filled first with three labels, so the fourth, A004, opens the
    // right column. The seventh starts a new sheet in both orders.
    EXPECT_EQ(down[1], std::make_tuple(0, left, second, QStringLiteral("A002")));
    EXPECT_EQ(down[3], std::make_tuple(0, right, top, QStringLiteral("A004")));
    EXPECT_EQ(down[6], std::make_tuple(1, left, top, QStringLiteral("A007")));
}

namespace {

// Reads and runs in one step and returns the first failure. When reading fails, the document is
// not touched and stays without pages.
ReportResult runXml(const QByteArray& xml, const ReportSource& source, ReportDocument& document) {
    Layout layout;
    if (ReportResult read = LayoutReader::readXml(xml, layout); !read) return read;
    BuiltinExpressionEvaluator evaluator;
    return LayoutPass(layout, source, evaluator).run(document);
}

}  // namespace

TEST(LayoutPass, StretchedTextGrowsItsBandAndPushesTheNextRowDown) {
    MemoryReportSource source({{"note", ValueType::Text}});
    // Three words of 60 letters each are too wide to share a line in this field, so the text has
    // to wrap.
    source.addRow({ReportValue::text(std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z'))});
    source.addRow({ReportValue::text("short")});
    ReportDocument document;
    ASSERT_TRUE(runXml(R"(<layout><page width="10000" height="20000" marginTop="0" marginBottom="0"/>
        <band kind="detail" height="500"><field x="0" y="0" width="3000" height="500" stretch="true" expression="note"/></band>
        </layout>)", source, document).ok());
    ASSERT_EQ(document.pages[0].items.size(), 2u);
    const PageItem& tall = document.pages[0].items[0];
    // The exact height depends on the font, so the check asks only for more than twice the 500 the
    // layout gives.
    EXPECT_GT(tall.height, 1000);
    // With no top margin the first row starts at 0, so the next one begins exactly at the height
    // of the stretched item.
    EXPECT_EQ(document.pages[0].items[1].y, tall.height);
}

TEST(LayoutPass, DatesFollowTheDateSettingAndAmountsTheirDecimals) {
    using orlex::text::DateFormat;
    MemoryReportSource source({{"getdate", ValueType::Date}, {"cost", ValueType::Number}, {"nodate", ValueType::Date}});
    source.addRow({ReportValue::date(*orlex::text::Date::make(2015, 3, 1)), ReportValue::number(*orlex::text::Decimal::parse("1234.5")),
                   ReportValue::date({})});
    source.addRow({ReportValue::date(*orlex::text::Date::make(2015, 3, 2)), ReportValue::number(0), ReportValue::date({})});
    Layout layout;
    // The raw string needs its own delimiter x because the text contains a closing bracket
    // followed by a quote, after dtoc(getdate), which would end a plain one.
    ASSERT_TRUE(LayoutReader::readXml(R"x(<layout><page width="20000" height="20000" marginTop="0" marginBottom="0"/>
        <band kind="detail" height="500">
          <field x="0" y="0" width="2000" height="500" expression="getdate"/>
          <field x="2000" y="0" width="2000" height="500" expression="dtoc(getdate)"/>
          <field x="4000" y="0" width="2000" height="500" expression="nodate"/>
          <field x="6000" y="0" width="3000" height="500" mask="999,999,999.99" decimals="cAmodec" expression="cost"/>
          <field x="9000" y="0" width="3000" height="500" mask="@Z 999,999.99" decimals="cAmodec" expression="cost"/>
        </band></layout>)x", layout).ok());
    // The year 2015 becomes 104 in the first format. The decimals variable overrides the mask: "0"
    // rounds 1234.5 to 1,235 and drops the point, while an empty text leaves the mask's two
    // places.
    const struct { DateFormat format; const char* decimals; const char* date; const char* amount; const char* zero; } cases[] = {
        {DateFormat::Roc, "2", "104.03.01", "1,234.50", "0.00"},
        {DateFormat::YearMonthDay, "0", "2015/03/01", "1,235", "0"},
        {DateFormat::MonthDayYear, "", "03/01/2015", "1,234.50", "0.00"},
    };
    for (const auto& c : cases) {
        ReportVariables variables;
        variables.set("cAmodec", ReportValue::text(c.decimals));
        BuiltinExpressionEvaluator evaluator;
        LayoutPass pass(layout, source, evaluator, &variables);
        // Set before the run, as the pass turns dates into text while it lays out the rows.
        pass.setDateFormat(c.format);
        ReportDocument document;
        ASSERT_TRUE(pass.run(document).ok());
        const std::vector<PageItem>& items = document.pages[0].items;
        // Two rows of five fields make ten, less one empty date in each row. A zero blanked by @Z
        // still gives an item, with empty text, which is why items[7] exists.
        ASSERT_EQ(items.size(), 8u) << c.date;  // the empty dates print nothing
        EXPECT_EQ(items[0].text, QString::fromUtf8(c.date));
        EXPECT_EQ(items[1].text, QString::fromUtf8(c.date));
        EXPECT_EQ(items[2].text, QString::fromUtf8(c.amount));
        EXPECT_EQ(items[3].text, QString::fromUtf8(c.amount));
        EXPECT_EQ(items[6].text, QString::fromUtf8(c.zero));
        EXPECT_EQ(items[7].text, QString());
    }
}

TEST(LayoutPass, RefusesBadLayoutsWithTheReason) {
    MemoryReportSource source({{"a", ValueType::Text}});
    source.addRow({ReportValue::text("x")});
    // The first five layouts fail while they are read. In the last two the structure is fine: "a
    // +" cannot be parsed, and nofield parses but is no field of the source. Each message has to
    // name the part at fault.
    const struct { const char* xml; ReportCode code; const char* says; } cases[] = {
        {"<report/>", ReportCode::InvalidLayout, "<layout>"},
        {"<layout><band kind=\"middle\" height=\"1\"/></layout>", ReportCode::InvalidLayout, "middle"},
        {"<layout><band kind=\"detail\"/></layout>", ReportCode::InvalidLayout, "height"},
        {"<layout><band kind=\"detail\" height=\"5\"><field x=\"0\" width=\"5\" height=\"5\"/></band></layout>", ReportCode::InvalidLayout, "expression"},
        {"<layout><band kind=\"detail\" height=\"5\"><barcode width=\"5\" height=\"5\" expression=\"a\" symbology=\"morse\"/></band></layout>", ReportCode::InvalidLayout, "morse"},
        {"<layout><band kind=\"detail\" height=\"5\"><field width=\"5\" height=\"5\" expression=\"a +\"/></band></layout>", ReportCode::InvalidExpression, "a +"},
        {"<layout><band kind=\"detail\" height=\"5\"><field width=\"5\" height=\"5\" expression=\"nofield\"/></band></layout>", ReportCode::InvalidExpression, "nofield"},
    };
    for (const auto& c : cases) {
        ReportDocument document;
        const ReportResult result = runXml(c.xml, source, document);
        EXPECT_EQ(result.code, c.code) << c.xml;
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.says))) << result.message.toStdString();
        // No half-built page may be left behind, whichever step refused the layout.
        EXPECT_EQ(document.totalPages(), 0);
    }
}

TEST(LayoutFinder, FindsByNameWithoutCaseAndStaysInsideItsFolders) {
    // The first folder does not exist and is passed over without an error, so the search goes on
    // to the second.
    const LayoutFinder finder({QStringLiteral("/nonexistent"), fixtureDir()});
    EXPECT_TRUE(finder.find(QStringLiteral("rpreg")).endsWith(QStringLiteral("RPREG.rpx")));
    // Blanks around the name are dropped and the extension is found by the finder.
    EXPECT_TRUE(finder.find(QStringLiteral(" LPLABEL ")).endsWith(QStringLiteral("lplabel.lbx")));
    // A name that climbs out of the folder is not followed and gives an empty result.
    EXPECT_TRUE(finder.find(QStringLiteral("../fixtures/rpreg")).isEmpty());
    Layout layout;
    EXPECT_EQ(finder.load(QStringLiteral("missing"), layout).code, ReportCode::NotFound);
}
