// A flow panel drawn from its declaration: lanes as bands with their captions, one hot
// zone per node at its lane and column, and the connectors between nodes as arrows.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "shell/home/HomeZones.h"

namespace orlex::shell::home {

class HotZone;

class FlowDiagram final : public QWidget {
    Q_OBJECT
public:
    using Clicked = std::function<void(const HotZoneDef& zone)>;

    FlowDiagram(const QString& name, const std::vector<const char*>& lanes, const std::vector<HotZoneDef>& zones,
                const std::vector<FlowLink>& links, Clicked clicked, QWidget* parent);

    // The zones in the order of the declaration.
    const QList<HotZone*>& zones() const { return zones_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeZones();
    QRectF laneRect(int lane) const;

    std::vector<const char*> lanes_;
    std::vector<FlowLink> links_;
    QList<HotZone*> zones_;
    int columns_ = 1;
};

}  // namespace orlex::shell::home
