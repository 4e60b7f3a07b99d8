// The link switch window "ERP 連結設定": its steps, the diagram of the linked systems,
// "連結" (remove the local databases whose link is on) and "放棄".
#pragma once

#include <QPushButton>
#include <functional>

#include "framework/stdforms.h"

namespace orlex::maintenance {

class delerp : public framework::stdforms {
    Q_OBJECT
public:
    explicit delerp(const framework::FormEnvironment& environment);

    // The program's own sessions let go of data/ before the removal and take it up after.
    std::function<void()> releaseData;
    std::function<void()> takeUpData;

    QPushButton* Command1 = nullptr;  // 連結
    QPushButton* Command2 = nullptr;  // 放棄

    void link();

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
