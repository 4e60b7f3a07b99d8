// The processing lists of the maintenance runs.
#include "data/reindex/ContainerPlan.h"

namespace orlex::data {

// Keeps the fixed processing order and filters it by the link marks. The filtered list and its
// table count both rest on isLinked(), so they cannot disagree.
ContainerPlan ContainerPlan::standard() {
    return ContainerPlan({
        {"as",
         {"asdep",     "asdpitem",   "asfseqno1", "asfseqno2",  "asidpri",  "asmitem",  "asmove",   "asno",
          "aspitem",   "asprice",    "asseqno",   "asset",      "astitem",  "astkind",  "astran",   "as_asfix",
          "as_bkiitem", "as_bkin",   "as_broitem", "as_brout",  "as_risk",  "chkaitem", "chkas",    "desset",
          "keeper",    "reason",     "usecond",   "usermark",   "useritem", "deptdrate", "dpditem", "accitem",
          "astacc",    "astaitem",   "seqnoasc",  "cr_pubmsg"}},
        {"st", {"addr", "phmst", "phrase", "sup"}},
        {"ga", {"acc", "accwait", "acitem", "company", "dept", "items", "kind", "seqno", "wacitem"}},
        {"sg", {"dbsource", "model", "modeli", "tseqno"}},
    });
}

// `as` and `sg` are never linked, so with both marks set those two still remain to be processed.
bool ContainerPlan::isLinked(const std::string& container, const LinkMarks& links) {
    return (container == "ga" && links.ledgerLinked) || (container == "st" && links.stockLinked);
}

// The pointers refer into containers_, so the plan must outlive the list; calling this on a
// temporary plan would leave them dangling.
std::vector<const PlannedContainer*> ContainerPlan::processed(const LinkMarks& links) const {
    std::vector<const PlannedContainer*> out;
    for (const PlannedContainer& c : containers_)
        if (!isLinked(c.name, links)) out.push_back(&c);
    return out;
}

int ContainerPlan::tableCount() const {
    int n = 0;
    for (const PlannedContainer& c : containers_) n += static_cast<int>(c.tables.size());
    return n;
}

// For the standard plan of 36 + 4 + 9 + 4 = 53 tables, the ledger link leaves 44 and both links
// leave 40.
int ContainerPlan::processedTableCount(const LinkMarks& links) const {
    int n = 0;
    for (const PlannedContainer* c : processed(links)) n += static_cast<int>(c->tables.size());
    return n;
}

}  // namespace orlex::data
