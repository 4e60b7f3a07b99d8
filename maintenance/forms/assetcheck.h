// The data check hub "資料檢核處理" (9, 5) with its one check, and the check window
// "累折資料檢核處理": an asset-number range, "複　核" and "重置索引", OK and quit. The
// window holds the asset table's lock from opening to closing; when another workstation
// or window holds it, the window says so and does not open.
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

    // Opens the window modally when the asset table can be had; false (after the message)
    // when it cannot.
    static bool run(const framework::FormEnvironment& environment);
    // Takes the asset table's lock; false after the in-use message.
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

    // Opens the check window; replaced by tests.
    std::function<void(const framework::FormEnvironment&)> openCheck = [](const framework::FormEnvironment& e) {
        assetcheck::run(e);
    };

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
