// The reduction slip (desset): one row per slip; its save writes the slip's condition
// into the asset's condno in the same transaction. Its delete is the framework's and
// changes no asset.
#pragma once

#include "slips/SlipSaver.h"

namespace orlex::slips {

class ReductionSlip {
public:
    ReductionSlip(db::DataSession& session, core::DocumentNumbers& numbers, SlipNumbering numbering)
        : session_(session), saver_(session, numbers, kReductionSlip, std::move(numbering)) {}

    SlipResult save(const SlipRows& slip, const std::string& storedNumber);
    SlipSaver& saver() { return saver_; }

private:
    db::DataSession& session_;
    SlipSaver saver_;
};

// The snapshot of the asset a reduction slip takes when its asset number is left:
// name, acquisition date, department, location and the cost figures; nullopt when no
// asset has the number.
std::optional<db::Record> reductionSnapshot(db::DataSession& session, const std::string& astno);

}  // namespace orlex::slips
