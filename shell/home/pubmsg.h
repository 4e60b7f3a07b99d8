// The bulletin editor pubmsg ("布告欄建立系統"): the whole message table in one grid
// over pubmsg_v, edited with the code-table toolbar. Save numbers the new rows inside
// its transaction from the highest number stored, so that two workstations never give
// one number twice, and sets the ticker order of rows outside the ticker to 0.
#pragma once

#include "framework/stdforms.h"

namespace orlex::framework { class cmdmenu2; class fhelp; class xbrowse; }

namespace orlex::shell::home {

class pubmsg final : public framework::stdforms {
    Q_OBJECT
public:
    static inline const QString kView = QStringLiteral("pubmsg_v");

    explicit pubmsg(const framework::FormEnvironment& environment);

    framework::cmdmenu2* toolbar() const { return toolbar_; }
    framework::xbrowse* grid() const { return grid_; }
    framework::fhelp* helpBar() const { return help_; }
    // The "詳細" button of a grid row (0-based); null when there is none.
    QWidget* detailButton(int row) const;
    // Opens the full-text window for a grid row with the editor's edit state.
    void openDetail(int row);

protected:
    void createMembers() override;

private:
    void placeDetailButtons();
    framework::cmdmenu2* toolbar_ = nullptr;
    framework::xbrowse* grid_ = nullptr;
    framework::fhelp* help_ = nullptr;
};

}  // namespace orlex::shell::home
