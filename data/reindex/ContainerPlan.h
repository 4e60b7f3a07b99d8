// The containers and tables that the maintenance runs process, in their processing order,
// and which of them a sibling system's link takes out of this system's hands.
#pragma once

#include <string>
#include <vector>

namespace orlex::data {

// mark2 1 (ledger) and mark2 27 (stock): "1" means the container is the sibling's.
struct LinkMarks {
    bool ledgerLinked = false;  // `ga`
    bool stockLinked = false;   // `st`
};

struct PlannedContainer {
    std::string name;                 // "as", "st", "ga", "sg"
    std::vector<std::string> tables;  // lower case, in processing order
};

class ContainerPlan {
public:
    // The four containers with their 53 tables.
    static ContainerPlan standard();

    explicit ContainerPlan(std::vector<PlannedContainer> containers) : containers_(std::move(containers)) {}

    const std::vector<PlannedContainer>& containers() const { return containers_; }
    // True for `ga` under the ledger link and `st` under the stock link.
    static bool isLinked(const std::string& container, const LinkMarks& links);
    // The containers this system processes, in order.
    std::vector<const PlannedContainer*> processed(const LinkMarks& links) const;
    int tableCount() const;                            // every table, linked or not
    int processedTableCount(const LinkMarks& links) const;

private:
    std::vector<PlannedContainer> containers_;
};

}  // namespace orlex::data
