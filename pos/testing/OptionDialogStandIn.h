// Stand-ins for the host's option dialogs with the real option classes: tsbomadd1 (the
// size page, the seasoning-group page and the seasoning-item page) and tsbomadd2 (the
// set-meal group and item pages), each with the summary boxes stextbox1 to stextbox4
// and a confirm button. Opened with the dialog's arguments, they fill their first size
// and group pages; tests play clicks on them without a modal loop, then confirm.
#pragma once

#include "pos/testing/StandInFormSet.h"

class QPushButton;

namespace orlex::pos::testing {

class OptionDialogStandIn : public StandInFormSet, public OptionDialogHost {
    Q_OBJECT
public:
    enum class Kind { SizeAndSeasoning, SetMeal };

    OptionDialogStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                        Kind kind, const OptionDialogState& initial, OptionResults& results);

    // The dialog's arguments after 113, 447 (mobile 0, 0): kind, goods row, menu, 1 and,
    // for tsbomadd1, the seasoning source; then the start fills the first pages.
    void open(long kind, long goodsRow, const QString& menu, const QString& seasoningSource = QStringLiteral("0"));

    OptionDialogState& options() override { return state_; }
    OptionResults& results() override { return results_; }

    QPushButton* okbtn = nullptr;

protected:
    bool serverMode() const override { return state_.psqlquery; }
    void createMembers() override;

private:
    Kind kind_;
    OptionDialogState state_;
    OptionResults& results_;
};

}  // namespace orlex::pos::testing
