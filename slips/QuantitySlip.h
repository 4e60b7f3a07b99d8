// The quantity change slip (asmove with its lines asmitem): its save backs the stored
// lines out of their assets' tradeqty and applies the current lines ("+" adds, any
// other kind subtracts), its delete backs the stored lines out. A save refuses more
// than one counterparty, a kind other than "+" or "-", a negative line quantity and any
// asset quantity that would go below zero.
#pragma once

#include "slips/SlipSaver.h"

namespace orlex::slips {

class QuantitySlip {
public:
    QuantitySlip(db::DataSession& session, core::DocumentNumbers& numbers, SlipNumbering numbering)
        : session_(session), saver_(session, numbers, kQuantitySlip, std::move(numbering)) {}

    SlipResult save(SlipRows slip, const std::string& storedNumber);
    SlipResult remove(const std::string& tradeno);
    SlipSaver& saver() { return saver_; }

private:
    db::DataSession& session_;
    SlipSaver saver_;
};

// The change a line makes to its asset's quantity.
text::Decimal quantityEffect(const db::Record& line);

}  // namespace orlex::slips
