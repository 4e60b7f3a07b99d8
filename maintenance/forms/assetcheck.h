// The data check hub "資料檢核處理" (9, 5) with its one check, and the check window
// "累折資料檢核處理": an asset-number range, "複　核" and "重置索引", OK and quit. The
// window holds the asset container for its exclusive use from opening to closing; when
// another workstation or window has it, the window says so and does not open.
#pragma once

#include <QCheckBox>
#include <QPushButton>

#include "framework/pchoice_w.h"
#include "framework/stdforms.h"
#include "maintenance/AccumulatedCheck.h"

namespace orlex::maintenance {

class assetcheck : public framework::stdforms {
    Q_OBJECT
public:
    explicit assetcheck(const framework::FormEnvironment& environment);
    ~assetcheck() override;

    // Opens the window modally when the asset container can be had; false (after the
    // message) when it cannot.
    static bool run(const framework::FormEnvironment& environment);
    // Takes the container for exclusive use; false after the in-use message.
    bool hold();

    framework::pchoice_w* Range = nullptr;
    QCheckBox* Verify = nullptr;   // 複　核
    QCheckBox* Reindex = nullptr;  // 重置索引
    QPushButton* Okbtn = nullptr;
    QPushButton* Quitbtn = nullptr;

    void check();

protected:
    void createMembers() override;

private:
    bool held_ = false;
};

class chkall : public framework::stdforms {
    Q_OBJECT
public:
    explicit chkall(const framework::FormEnvironment& environment);

    QPushButton* Checkbtn = nullptr;  // 累折檢核處理
    QPushButton* Closebtn = nullptr;

    // Opens the check window with the program's data let go of meanwhile; replaced by tests.
    std::function<void(const framework::FormEnvironment&)> openCheck = [](const framework::FormEnvironment& e) {
        if (e.releaseData) e.releaseData();
        assetcheck::run(e);
        if (e.takeUpData) e.takeUpData();
    };

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
