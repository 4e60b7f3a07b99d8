// The chart form's range window "請選擇欲查詢之科目代號": a from/to range of account codes
// starting at the lowest and highest code of the chart. Works in its caller's data session.
#pragma once

#include "framework/QueryWindow.h"
#include "framework/pchoice_w.h"

namespace orlex::accounting {

class itemsqry final : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit itemsqry(const framework::FormEnvironment& environment);
    // The first and the last code, each padded or cut to 8; empty when quit.
    static QString ask(const framework::FormEnvironment& environment);

    framework::pchoice_w* Pchoice_w1 = nullptr;
    QString result;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
};

}  // namespace orlex::accounting
