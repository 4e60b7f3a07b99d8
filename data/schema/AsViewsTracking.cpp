// Views of the lending, return and stock-take documents, the insurance and repair pick
// views, the department shares, the depreciation transfer and the bulletin board.
#include "data/schema/AsViews.h"

#include "data/schema/SchemaHelpers.h"
#include "data/schema/ViewBuilder.h"

namespace orlex::data {

// A line view names its header view and the field that links the two, as BROITEM_V does with
// brout_v and broutno. Header views stand before their line views in the list, and ASTACC_V heads
// two of them, ASTAITEM_V and ACCITEM_V. The pick views start from and sort by one and the same
// field.
std::vector<db::ViewDef> asTrackingViews(const std::vector<db::TableDef>& tables) {
    // The first name must be that of the table, prefix included, though its case does not matter:
    // as_brout finds AS_BROUT, while the view is called BROUT_V.
    auto view = [&](const char* table, const char* name) { return ViewBuilder("as", tableNamed(tables, table), name); };
    // Sort order and update fields are set separately. BROITEM_V, BKIITEM_V and CHKAITEM_V sort by
    // line_no but send updates by header number and pkno, and ASTAITEM_V sorts by astno and secno
    // within a transfer but updates by tsecno. A change to one does not carry over to the other.
    return {
        view("as_brout", "BROUT_V").orderBy("broutno").sendsUpdates({"broutno"}).build(),
        view("as_broitem", "BROITEM_V").linesOf("brout_v", "broutno").orderBy("line_no")
            .sendsUpdates({"broutno", "pkno"}).build(),
        view("as_bkin", "BKIN_V").orderBy("bkinno").sendsUpdates({"bkinno"}).build(),
        view("as_bkiitem", "BKIITEM_V").linesOf("bkin_v", "bkinno").orderBy("line_no")
            .sendsUpdates({"bkinno", "pkno"}).build(),
        view("chkas", "CHKAS_V").orderBy("tradeno").sendsUpdates({"tradeno"}).build(),
        view("chkaitem", "CHKAITEM_V").linesOf("chkas_v", "tradeno").orderBy("line_no")
            .sendsUpdates({"tradeno", "pkno"}).build(),
        view("chkas", "CHKAS_SV").fromStartKey("tradeno").orderBy("tradeno").build(),
        view("as_risk", "RISK_SV").fromStartKey("rtradeno").orderBy("rtradeno").build(),
        view("as_brout", "BROUT_SV").fromStartKey("broutno").orderBy("broutno").marksUpdatable().build(),
        view("as_bkin", "BKIN_SV").fromStartKey("bkinno").orderBy("bkinno").build(),
        view("as_asfix", "ASFIX_SV").fromStartKey("tradeno").orderBy("tradeno").build(),
        view("deptdrate", "DEPTDRATE_V").orderBy("astno").sendsUpdates({"astno"}).build(),
        view("dpditem", "DPDITEM_V").linesOf("deptdrate_v", "astno").orderBy("astno, line_no")
            .sendsUpdates({"line_no", "astno"}).build(),
        view("deptdrate", "DEPTDRATE_SV").fromStartKey("astno").orderBy("astno").marksUpdatable().build(),
        view("astacc", "ASTACC_SV").fromStartKey("astaccno").orderBy("astaccno").build(),
        view("astacc", "ASTACC_V").orderBy("astaccno").sendsUpdates({"astaccno"}).build(),
        view("astaitem", "ASTAITEM_V").linesOf("astacc_v", "astaccno").orderBy("astaccno, astno, secno")
            .sendsUpdates({"astaccno", "tsecno"}).build(),
        // Line numbers restart in every voucher, so the vouchers interleave line by line.
        view("accitem", "ACCITEM_V").linesOf("astacc_v", "astaccno").orderBy("astaccno, line_no")
            .sendsUpdates({"astaccno", "accno", "line_no"}).build(),
        view("cr_pubmsg", "PUBMSG_V").sendsUpdates({"pkno"}).build(),
    };
}

}  // namespace orlex::data
