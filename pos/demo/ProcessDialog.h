// The demo's process dialog over the process working table it is handed: the steps with
// their add-on prices, ticked by the cashier. OK accepts one unit of the goods at its own
// price plus the ticked steps' add-on prices.
#pragma once

#include "pos/core/HostDialogs.h"
#include "pos/demo/TickTableDialog.h"

namespace orlex::pos::demo {

class ProcessDialog final : public TickTableDialog {
    Q_OBJECT
public:
    ProcessDialog(db::Cursor& steps, const text::Decimal& goodsPrice, ProcessChoice& choice);

protected:
    void accept() override;

private:
    text::Decimal goodsPrice_;
    ProcessChoice& choice_;
};

}  // namespace orlex::pos::demo
