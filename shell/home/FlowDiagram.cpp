// Geometry follows the widget's size: lanes share the height, columns the width right of
// the lane captions; connectors run as elbows between the nodes' edges.
#include "shell/home/FlowDiagram.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/home/HotZone.h"

namespace orlex::shell::home {
namespace {

// Lays out clickable nodes on a grid of lanes and columns and paints the bands and arrows behind
// them. The constructor creates the zones and counts the columns, each resize places the zones
// again, and painting reads the zones' current geometry, so arrows follow the nodes without a
// layout of their own. Nodes are child widgets and therefore appear on top of what paintEvent
// draws. Links refer to zones by their index in the declaration.
constexpr int kCaptionWidth = 34;
constexpr int kMargin = 10;

void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    // The minimum of 1 avoids dividing by zero when both points coincide. A tip at (100, 50)
    // reached from (60, 50) gets its back corners at (91, 54.5) and (91, 45.5).
    const qreal length = std::max<qreal>(1, std::hypot(d.x(), d.y()));
    const QPointF u = d / length, n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip - u * 9 + n * 4.5 << tip - u * 9 - n * 4.5;
    p.drawPolygon(head);
}

}  // namespace

FlowDiagram::FlowDiagram(const QString& name, const std::vector<const char*>& lanes, const std::vector<HotZoneDef>& zones,
                         const std::vector<FlowLink>& links, Clicked clicked, QWidget* parent)
    : QWidget(parent), lanes_(lanes), links_(links) {
    setObjectName(name);
    for (const HotZoneDef& def : zones) {
        auto* zone = new HotZone(def, this);
        // Starts from 1, so the cell width in placeZones never divides by zero, even without
        // zones.
        columns_ = std::max(columns_, def.column + 1);
        // The definition is captured by copy because the handler outlives the loop variable.
        connect(zone, &QAbstractButton::clicked, this, [clicked, def] {
            if (clicked) clicked(def);
        });
        zones_.append(zone);
    }
    setMinimumSize(kCaptionWidth + columns_ * 96, int(lanes_.size()) * 64);
}

QRectF FlowDiagram::laneRect(int lane) const {
    // At a height of 212 with three lanes, each lane gets (212 - 20) / 3 = 64, and lane 1 begins
    // at 10 + 64 = 74.
    const qreal height = (this->height() - 2.0 * kMargin) / std::max<size_t>(1, lanes_.size());
    return QRectF(kMargin, kMargin + lane * height, width() - 2.0 * kMargin, height);
}

void FlowDiagram::placeZones() {
    const qreal left = kMargin + kCaptionWidth + 12;
    // At a width of 466 with four columns, left is 56 and a cell (466 - 56 - 10) / 4 = 100 wide. A
    // node is then 82 wide, and the one in column 1 starts at 56 + 100 + 9 = 165.
    const qreal cellWidth = (width() - left - kMargin) / columns_;
    for (HotZone* zone : zones_) {
        const QRectF lane = laneRect(zone->zone().lane);
        const qreal w = std::min<qreal>(cellWidth - 18, 168);
        const qreal h = std::min<qreal>(lane.height() - 22, 58);
        const qreal x = left + zone->zone().column * cellWidth + (cellWidth - w) / 2;
        zone->setGeometry(QRectF(x, lane.center().y() - h / 2, w, h).toRect());
    }
}

void FlowDiagram::resizeEvent(QResizeEvent*) { placeZones(); }

void FlowDiagram::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < int(lanes_.size()); ++n) {
        const QRectF lane = laneRect(n).adjusted(0, 3, 0, -3);
        QPainterPath band;
        band.addRoundedRect(lane, 10, 10);
        p.fillPath(band, n % 2 ? QColor(236, 243, 250, 230) : QColor(226, 236, 247, 230));
        p.setPen(QPen(QColor(176, 198, 222), 1));
        p.drawPath(band);
        const QRectF caption(lane.left(), lane.top(), kCaptionWidth, lane.height());
        QPainterPath tag;
        tag.addRoundedRect(caption, 10, 10);
        p.fillPath(tag, QColor(42, 96, 156));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(Qt::white);
        // The caption runs down the tag, one character a line.
        const QString text = QString::fromUtf8(lanes_[size_t(n)]);
        QString vertical;
        for (const QChar c : text) vertical += QString(c) + QLatin1Char('\n');
        // Without the last line break the centred caption would sit half a line too high.
        vertical.chop(1);
        p.drawText(caption, Qt::AlignCenter, vertical);
    }
    p.setPen(QPen(QColor(64, 104, 150), 2));
    p.setBrush(QColor(64, 104, 150));
    for (const FlowLink& link : links_) {
        // A link to an index that no zone has is left out, which also protects the lookups below.
        if (link.from < 0 || link.to < 0 || link.from >= zones_.size() || link.to >= zones_.size()) continue;
        const QRectF a = zones_[link.from]->geometry();
        const QRectF b = zones_[link.to]->geometry();
        QPainterPath path;
        QPointF from, to, beforeTip;
        if (zones_[link.from]->zone().lane == zones_[link.to]->zone().lane) {
            const bool rightwards = a.center().x() < b.center().x();
            from = QPointF(rightwards ? a.right() : a.left(), a.center().y());
            to = QPointF(rightwards ? b.left() : b.right(), b.center().y());
            path.moveTo(from);
            path.lineTo(to);
            beforeTip = from;
        } else {
            const bool downwards = a.center().y() < b.center().y();
            from = QPointF(a.center().x(), downwards ? a.bottom() : a.top());
            to = QPointF(b.center().x(), downwards ? b.top() : b.bottom());
            // The elbow bends halfway between the two edges: from (100, 60) to (200, 100) it runs
            // along y = 80. The arrow head takes its direction from the last bend, (200, 80), and
            // so points straight down.
            const qreal middle = (from.y() + to.y()) / 2;
            path.moveTo(from);
            path.lineTo(from.x(), middle);
            path.lineTo(to.x(), middle);
            path.lineTo(to);
            beforeTip = QPointF(to.x(), middle);
        }
        // With a brush set, drawPath would fill the area enclosed by the elbow; the brush returns
        // for the arrow head.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(QColor(64, 104, 150));
        arrowHead(p, to, beforeTip);
    }
}

}  // namespace orlex::shell::home
