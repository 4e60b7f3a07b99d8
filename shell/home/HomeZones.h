// The hot zones as data: the home form's three flow panels (their lanes, zones and the
// connectors between zones) and the picture function map's zones. A zone opens its form
// with the menu bar's (menu, bar) pair and is captioned with the bar's prompt.
#pragma once

#include <vector>

namespace orlex::shell::home {

struct HotZoneDef {
    const char* form;
    int menu;
    int bar;
    const char* function;  // the menu bar's prompt for the pair (the import hub's caption)
    int lane;              // row of the diagram, 0 at the top
    int column;            // place within the lane, 0 at the left
};

struct FlowLink {
    int from;  // indices into the panel's zones
    int to;
};

struct FlowPanelDef {
    const char* name;     // f1, f2, f3
    const char* caption;  // the tab's caption
    std::vector<const char*> lanes;
    std::vector<HotZoneDef> zones;
    std::vector<FlowLink> links;
};

// f1 "基本流程", f2 "異動作業", f3 "攤提流程", in the tab strip's order.
const std::vector<FlowPanelDef>& flowPanels();

// The zones of the picture function map, in their order; lanes group them on the map.
const std::vector<HotZoneDef>& pictureMapZones();
const std::vector<const char*>& pictureMapLanes();

}  // namespace orlex::shell::home
