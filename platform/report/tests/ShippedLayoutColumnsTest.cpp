// Every shipped layout laid out at its widest: captions as drawn and fields to their box
// edges stay clear of the items beside them on the same line, and a right-aligned value
// keeps a visible gap to a left-aligned one after it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>

#include <cmath>

#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/TextMetrics.h"

using namespace orlex::report;

namespace {

// Space between a right-aligned value and a left-aligned one that follows it, below
// which the two read as one ("30 50").
constexpr int kMinimumGap = 150;

struct Span {
    const LayoutItem* item;
    double left, right;
};

// The widest text an item can draw: a caption's own text, a field's value at most its
// box (the layout sizes each box for the widest value of its column); nothing for a
// stretched item, which wraps inside its box.
std::optional<QString> widestText(const LayoutItem& item) {
    if (item.kind == ItemKind::Text) return item.text;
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

void checkBand(const QString& layout, const LayoutBand& band, QStringList& faults) {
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
}

}  // namespace

TEST(ShippedLayouts, ColumnsStayClearAtTheirWidestValues) {
    const QDir folder(QStringLiteral(ORLEX_SOURCE_DIST_RPT));
    QStringList faults;
    int checked = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.rpx")}, QDir::Files)) {
        Layout layout;
        ASSERT_TRUE(LayoutReader::readFile(folder.filePath(name), layout).ok()) << name.toStdString();
        for (const auto* band : {&layout.title, &layout.pageHeader, &layout.columnHeader, &layout.detail, &layout.pageFooter,
                                 &layout.summary})
            if (*band) checkBand(name, **band, faults);
        for (const LayoutGroup& group : layout.groups) {
            if (group.header) checkBand(name, *group.header, faults);
            if (group.footer) checkBand(name, *group.footer, faults);
        }
        ++checked;
    }
    EXPECT_GE(checked, 30);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
