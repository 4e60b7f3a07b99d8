// The extension dialog "屆期延長攤提處理": the residual R (read-only), the new residual R',
// the period kind (a copy: the plan keeps its own until the rule takes the choice) and
// the period count k. Confirm checks R' < R and k > 0 and stays open otherwise.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "depreciation/ScheduleExtension.h"
#include "framework/stdforms.h"

namespace orlex::depreciation {

class paddasp : public framework::stdforms {
    Q_OBJECT
public:
    paddasp(const framework::FormEnvironment& environment, text::Decimal residual, PeriodKind kind);
    // Shows the dialog modally in the caller's session; nullopt when it was cancelled.
    static std::optional<ExtensionChoice> ask(const framework::FormEnvironment& environment, text::Decimal residual,
                                              PeriodKind kind);

    QLineEdit* Restcost = nullptr;     // 預留殘值
    QLineEdit* Restcost2 = nullptr;    // 新預留殘值
    QRadioButton* Year = nullptr;      // 折舊期別 年
    QRadioButton* Month = nullptr;     // 折舊期別 月
    QLineEdit* Periods = nullptr;      // 期數
    QPushButton* Okbtn = nullptr;
    QPushButton* Cancelbtn = nullptr;

    // Confirm: true (and the choice kept) when the entries pass; otherwise the message.
    bool confirm();
    void cancel();
    const std::optional<ExtensionChoice>& choice() const { return choice_; }

protected:
    void createMembers() override;
    void initFormSet(const QVariantList& arguments) override;

private:
    text::Decimal residual_;
    PeriodKind kind_;
    std::optional<ExtensionChoice> choice_;
};

}  // namespace orlex::depreciation
