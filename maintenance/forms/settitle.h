// The company header form "公司抬頭設定": nine labelled boxes over the header texts;
// "確定" writes them and the settings file, "放棄" leaves both as they were.
#pragma once

#include <QPushButton>
#include <array>

#include "framework/getkey.h"
#include "framework/stdforms.h"

namespace orlex::maintenance {

class settitle : public framework::stdforms {
    Q_OBJECT
public:
    explicit settitle(const framework::FormEnvironment& environment);

    std::array<framework::getkey*, 9> Getkeys{};
    QPushButton* Command1 = nullptr;  // 確定
    QPushButton* Command2 = nullptr;  // 放棄

    void confirm();

protected:
    void createMembers() override;
};

}  // namespace orlex::maintenance
