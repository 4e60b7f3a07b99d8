// Every shipped layout laid out at its widest: captions as drawn, masked numbers at the
// full length of their mask with the most amount decimals the setting allows, dates in
// their longer form, other fields to their box edges. Each widest text fits its box (a
// value wider than its box is cut), stays clear of the items beside it on the same
// line, and a right-aligned value keeps a visible gap to a left-aligned one after it;
// no item reaches beyond the paper's margins.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <cmath>

#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/TextMetrics.h"
#include "platform/report/engine/ValueFormatter.h"

using namespace orlex::report;

namespace {

// Space between a right-aligned value and a left-aligned one that follows it, below
// which the two read as one ("30 50").
constexpr int kMinimumGap = 150;

struct Span {
    const LayoutItem* item;
    double left, right;
};

// The most amount decimals the amount-decimals setting allows.
constexpr int kWidestDecimals = 4;

// A field that shows a date by itself: a date field or dtoc() of one.
bool showsDate(const std::string& expression) {
    static const QRegularExpression date(QStringLiteral("^(dtoc\\(\\s*\\w+\\s*\\)|\\w*date)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return date.match(QString::fromStdString(expression).trimmed()).hasMatch();
}

// The widest text an item can draw: a caption's own text; a masked number with every
// digit place of its mask filled; a date in the longer of its two forms ("2015/03/01");
// nothing for other fields, which the box bounds, and for a stretched item, which wraps
// inside its box.
std::optional<QString> widestText(const LayoutItem& item) {
    if (item.kind == ItemKind::Text) return item.text;
    if (!item.mask.empty()) {
        std::string mask = item.mask;
        if (mask.front() == '@') mask.erase(0, mask.find(' ') == std::string::npos ? mask.size() : mask.find(' ') + 1);
        if (!item.decimals.empty()) mask = ValueFormatter::withDecimals(mask, kWidestDecimals);
        QString widest = QString::fromStdString(mask);
        widest.replace(u'#', u'9');
        return widest.isEmpty() ? std::nullopt : std::optional<QString>(widest);
    }
    if (showsDate(item.expression)) return QStringLiteral("2015/03/01");
    return std::nullopt;
}

Span spanOf(const LayoutItem& item) {
    const std::optional<QString> text = widestText(item);
    if (!text || item.stretch) return {&item, double(item.x), double(item.x + item.width)};
    const double w = QFontMetricsF(TextMetrics::font(item.font)).horizontalAdvance(*text);
    switch (item.align) {
    case HorizontalAlign::Right: return {&item, item.x + item.width - w, double(item.x + item.width)};
    case HorizontalAlign::Center: return {&item, item.x + (item.width - w) / 2, item.x + (item.width + w) / 2};
    case HorizontalAlign::Left: break;
    }
    return {&item, double(item.x), item.x + w};
}

QString describe(const LayoutItem& item) {
    return item.kind == ItemKind::Text ? item.text : QString::fromStdString(item.expression);
}

void checkBand(const QString& layout, int width, const LayoutBand& band, QStringList& faults) {
    for (const LayoutItem& item : band.items)
        if (item.x + item.width > width)
            faults << QStringLiteral("%1: %2 beyond the paper (%3 > %4)").arg(layout, describe(item)).arg(item.x + item.width).arg(width);
    std::vector<Span> spans;
    for (const LayoutItem& item : band.items)
        if (item.isTextual()) spans.push_back(spanOf(item));
    for (size_t a = 0; a < spans.size(); ++a)
        for (size_t b = 0; b < spans.size(); ++b) {
            const LayoutItem& l = *spans[a].item;
            const LayoutItem& r = *spans[b].item;
            if (a == b || l.x > r.x || (l.x == r.x && a > b)) continue;
            if (l.y >= r.y + r.height || r.y >= l.y + l.height) continue;  // not on one line
            const bool runTogether = l.align == HorizontalAlign::Right && r.align == HorizontalAlign::Left;
            const double gap = spans[b].left - spans[a].right;
            if (gap < 0 || (runTogether && gap < kMinimumGap))
                faults << QStringLiteral("%1: %2 | %3 (%4)").arg(layout, describe(l), describe(r)).arg(int(gap));
        }
    for (const Span& span : spans)
        if (!span.item->stretch && span.right - span.left > span.item->width + 1)
            faults << QStringLiteral("%1: %2 cut (%3 wide in %4)")
                          .arg(layout, describe(*span.item))
                          .arg(int(span.right - span.left))
                          .arg(span.item->width);
}

}  // namespace

TEST(ShippedLayouts, ColumnsStayClearAtTheirWidestValues) {
    const QDir folder(QStringLiteral(ORLEX_SOURCE_DIST_RPT));
    QStringList faults;
    int checked = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.rpx"), QStringLiteral("*.lbx")}, QDir::Files)) {
        Layout layout;
        ASSERT_TRUE(LayoutReader::readFile(folder.filePath(name), layout).ok()) << name.toStdString();
        // Items stay within the paper inside its margins, or within the label.
        const int width = layout.labels ? layout.labels->labelWidth : layout.contentWidth();
        for (const auto* band : {&layout.title, &layout.pageHeader, &layout.columnHeader, &layout.detail, &layout.pageFooter,
                                 &layout.summary})
            if (*band) checkBand(name, width, **band, faults);
        for (const LayoutGroup& group : layout.groups) {
            if (group.header) checkBand(name, width, *group.header, faults);
            if (group.footer) checkBand(name, width, *group.footer, faults);
        }
        ++checked;
    }
    EXPECT_GE(checked, 30);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
