// The picture function map funas1x7: a full-screen form beneath every other window with
// its background picture, whose zones open the menu bar's forms under the zone rights,
// open three web pages, and close the map to end the run. The home form does this job
// in the running program; the map opens only by its name.
#pragma once

#include <functional>
#include <optional>

#include "framework/stdforms.h"
#include "shell/home/fmenu.h"

namespace orlex::shell::home {

class ClickLabel;
class FlowDiagram;

class funas1x7 final : public framework::stdforms {
    Q_OBJECT
    Q_PROPERTY(QString pgov_url MEMBER pgov_url)
    Q_PROPERTY(QString pkorvane_url MEMBER pkorvane_url)
    Q_PROPERTY(QString pservice_url MEMBER pservice_url)

public:
    funas1x7(const framework::FormEnvironment& environment, HomeLinks links);

    // The web pages of the three browser zones; empty: not set.
    QString pgov_url;      // the government public-service page
    QString pkorvane_url;  // the maker's web site
    QString pservice_url;  // the maker's customer-service page

    FlowDiagram* zones() const { return zones_; }
    ClickLabel* browserZone(int n) const { return browsers_[size_t(n)]; }  // 0 .. 2
    ClickLabel* closingZone() const { return closing_; }
    QWidget* barPicture() const { return bar_; }

protected:
    void createMembers() override;
    void initFirstForm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HomeLinks links_;
    FlowDiagram* zones_ = nullptr;
    std::array<ClickLabel*, 3> browsers_{};
    ClickLabel* closing_ = nullptr;
    QWidget* bar_ = nullptr;
};

}  // namespace orlex::shell::home
