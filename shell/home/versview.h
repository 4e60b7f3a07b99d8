// The About window versview ("關於寇梵ERP管理系統"): program name and version, links to
// the maker's web site and sales mail, an exit picture, and the adjust button while the
// marker file sysinit.set existed when the window opened. Modal, in its own colours.
#pragma once

#include "framework/adjust/AdjustServices.h"
#include "framework/stdforms.h"

class QPushButton;

namespace orlex::shell::home {

class ClickLabel;

class versview final : public framework::stdforms {
    Q_OBJECT
    Q_PROPERTY(QString pkorvane_url MEMBER pkorvane_url)
    Q_PROPERTY(QString pkorvane_mail MEMBER pkorvane_mail)

public:
    versview(const framework::FormEnvironment& environment, framework::AdjustServices adjust = {});

    QString pkorvane_url;   // the maker's web address; empty: not set
    QString pkorvane_mail;  // the maker's sales mail address; empty: not set

    ClickLabel* webLink() const { return web_; }
    ClickLabel* mailLink() const { return mail_; }
    QString versionText() const;
    ClickLabel* exitPicture() const { return exit_; }
    QPushButton* adjustButton() const { return adjust_; }

    void openWeb();
    void mailMaker();
    void adjustScript();

protected:
    void createMembers() override;
    void initFirstForm() override;

private:
    framework::AdjustServices adjust_services_;
    ClickLabel* web_ = nullptr;
    ClickLabel* mail_ = nullptr;
    ClickLabel* version_ = nullptr;
    ClickLabel* exit_ = nullptr;
    QPushButton* adjust_ = nullptr;
};

}  // namespace orlex::shell::home
