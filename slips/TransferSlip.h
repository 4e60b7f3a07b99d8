// The transfer slip (astran with its lines astitem): its save writes each line's new
// department, custodian, location and condition into the line's asset, later lines
// winning; a blank one leaves that field of the asset as it is. Its delete is the framework's and changes no asset. The batch fill builds the
// lines from the asset register.
#pragma once

#include "slips/SlipSaver.h"

#include "platform/text/Date.h"

namespace orlex::slips {

class TransferSlip {
public:
    TransferSlip(db::DataSession& session, core::DocumentNumbers& numbers, SlipNumbering numbering)
        : session_(session), saver_(session, numbers, kTransferSlip, std::move(numbering)) {}

    SlipResult save(SlipRows slip, const std::string& storedNumber);
    SlipSaver& saver() { return saver_; }

private:
    db::DbResult writeLinesIntoAssets(const std::vector<db::Record>& lines);
    db::DataSession& session_;
    SlipSaver saver_;
};

// The filter of the batch fill: acquisition dates (both included), and, when given, the
// old custodian, old department and company the assets must have; a new custodian and
// a new department for every line.
struct BatchFilter {
    text::Date from, to;
    std::string keeperno, deptno, titleno;
    std::string newKeeperno, newDeptno;
};

// One line per asset that passes the filter, in asset-number order, numbered from 1:
// the asset's department and custodian as the old ones, its location and condition as
// the new ones, the new department and custodian from the filter (blank when not given).
std::vector<db::Record> batchFillLines(db::DataSession& session, const BatchFilter& filter);

}  // namespace orlex::slips
